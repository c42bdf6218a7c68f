// Whether a key can still come, asked after a read of standard input
// delivered nothing: every wait for a key ends when none can.
#include "rtlib/core.h"
#include "rtlib/input.h"

#include "core/syscall.h"

int32_t key_input_ended(void) {
    // A file or pipe that answers a read with nothing has reached its end.
    if (!rt::sys::is_terminal(stdin_handle)) return 1;
    rt::sys::PollFd fd{stdin_handle, rt::sys::kPollIn, 0};
    if (rt::sys::poll(&fd, 1, 0) < 0) return 0;
    return (fd.revents & rt::sys::kPollHangUpOrError) != 0 ? 1 : 0;
}
