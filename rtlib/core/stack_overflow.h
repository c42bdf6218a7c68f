// Running out of stack: nested calls that pass the stack's limit end the
// program with a runtime error instead of a bare SIGSEGV.
#ifndef RTLIB_CORE_STACK_OVERFLOW_H
#define RTLIB_CORE_STACK_OVERFLOW_H

namespace rt::core {

// Installs a SIGSEGV handler that runs on a stack of its own: a fault at the
// stack pointer (where the next call or frame would go) ends the program
// with runtime error 6, "Stack overflow"; any other fault keeps the default
// action, so it ends the program by SIGSEGV as before. start calls it once.
void catch_stack_overflow();

}  // namespace rt::core

#endif
