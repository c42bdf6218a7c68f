# The restorer of the runtime's signal handlers: a handler returns here, and
# rt_sigreturn puts back the registers and signal mask of the code it
# interrupted.
    .text
    .globl rtlib_signal_return
    .type rtlib_signal_return, @function
rtlib_signal_return:
    mov $15, %eax
    syscall
    hlt
    .size rtlib_signal_return, .-rtlib_signal_return
    .section .note.GNU-stack,"",@progbits
