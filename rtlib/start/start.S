# The process entry. The kernel leaves the argument count, the argument
# vector and the environment vector on the stack; hand that stack pointer to
# start_program, with the stack aligned to 16 bytes as the ABI wants.
    .text
    .globl start
    .type start, @function
start:
    xor %ebp, %ebp
    mov %rsp, %rdi
    and $-16, %rsp
    call start_program
    hlt
    .size start, .-start
    .section .note.GNU-stack,"",@progbits
