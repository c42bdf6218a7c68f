// The process record and the standard handles, filled in once at start-up.
#include "rtlib/core.h"

#include "core/exit_hook.h"
#include "core/syscall.h"

extern "C" {
int32_t arg_count;
char** arg_vector;
char** env_vector;
int32_t process_id;
// Set again by runtime_init; the initial values let test programs print
// without calling it.
int32_t stdin_handle = 0;
int32_t stdout_handle = 1;
int32_t stderr_handle = 2;
}

namespace {

// A standard descriptor left closed by whoever started the program would be
// handed to the next file opened, and console output would land in it; the
// null device holds the place instead.
void hold_standard_descriptors() {
    constexpr int kReadWrite = 2;
    for (int fd = 0; fd <= 2; ++fd) {
        if (rt::sys::fcntl(fd, rt::sys::kGetDescriptorFlags, 0) >= 0) continue;
        long opened = rt::sys::open("/dev/null", kReadWrite, 0);
        if (opened < 0) return;
        // The lowest free descriptor is fd itself, as the lower ones are open.
        if (opened != fd) rt::sys::close(static_cast<int>(opened));
    }
}

}  // namespace

void runtime_init(int32_t argc, char** argv, char** envp) {
    arg_count = argc;
    arg_vector = argv;
    env_vector = envp;
    hold_standard_descriptors();
    process_id = static_cast<int32_t>(rt::sys::getpid());
    asm volatile("fwait\n\tfninit" ::: "memory");
    stdin_handle = 0;
    stdout_handle = 1;
    stderr_handle = 2;
}

namespace rt::core {
void (*before_exit)(int32_t status) = nullptr;
}

void exit_process(int32_t status) {
    // Taken before the call, so that an exit from inside it cannot call it again.
    void (*hook)(int32_t) = rt::core::before_exit;
    rt::core::before_exit = nullptr;
    if (hook != nullptr) hook(status);
    rt::sys::exit_group(status);
}
