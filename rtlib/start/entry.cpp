// From the kernel's initial stack to the program's main body and back out.
#include "core/stack_overflow.h"
#include "rtlib/core.h"

// Bounds of the constructor tables, placed by the static linker.
extern "C" {
extern void (*__preinit_array_start[])(int, char**, char**) __attribute__((visibility("hidden")));
extern void (*__preinit_array_end[])(int, char**, char**) __attribute__((visibility("hidden")));
extern void (*__init_array_start[])(int, char**, char**) __attribute__((visibility("hidden")));
extern void (*__init_array_end[])(int, char**, char**) __attribute__((visibility("hidden")));
}

namespace {

// The program's static constructors, in link order, as a C runtime's
// start-up runs them; they may already use the process record.
void run_constructors(int argc, char** argv, char** envp) {
    for (auto* entry = __preinit_array_start; entry != __preinit_array_end; ++entry) {
        (*entry)(argc, argv, envp);
    }
    for (auto* entry = __init_array_start; entry != __init_array_end; ++entry) {
        (*entry)(argc, argv, envp);
    }
}

}  // namespace

extern "C" [[noreturn]] void start_program(long* initial_stack) {
    int32_t argc = static_cast<int32_t>(initial_stack[0]);
    char** argv = reinterpret_cast<char**>(initial_stack + 1);
    char** envp = argv + argc + 1;
    runtime_init(argc, argv, envp);
    rt::core::catch_stack_overflow();
    run_constructors(argc, argv, envp);
    exit_process(program_main());
}
