// Whether a key can still come, asked after a read of standard input
// delivered nothing: every wait for a key ends when none can.
#include "rtlib/core.h"
#include "rtlib/input.h"

#include "core/syscall.h"
#include "terminal/standard_input.h"

int32_t key_input_ended(void) {
    // A closed or write-only descriptor (even one on a terminal) never
    // delivers a key; a file or pipe that answers a read with nothing has
    // reached its end.
    if (rt::term::standard_input_unusable()) return 1;
    if (!rt::sys::is_terminal(stdin_handle)) return 1;
    rt::sys::PollFd fd{stdin_handle, rt::sys::kPollIn, 0};
    if (rt::sys::poll(&fd, 1, 0) < 0) return 0;
    return (fd.revents & rt::sys::kPollHangUpOrError) != 0 ? 1 : 0;
}
