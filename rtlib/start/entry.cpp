// From the kernel's initial stack to the program's main body and back out.
#include "rtlib/core.h"

extern "C" [[noreturn]] void start_program(long* initial_stack) {
    int32_t argc = static_cast<int32_t>(initial_stack[0]);
    char** argv = reinterpret_cast<char**>(initial_stack + 1);
    char** envp = argv + argc + 1;
    runtime_init(argc, argv, envp);
    exit_process(program_main());
}
