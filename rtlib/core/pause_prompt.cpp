// PAUSE and the end-of-program prompt.
#include "rtlib/core.h"
#include "rtlib/terminal.h"
#include "rtlib/text.h"

#include "core/syscall.h"

namespace {

constinit char key_byte = 0;
constexpr char kPrompt[] = "Press a key to continue...";

// A terminal that answers a read with nothing can still deliver a key,
// unless it has hung up; any other input that answers nothing has ended.
bool keyboard_can_deliver() {
    if (!rt::sys::is_terminal(stdin_handle)) return false;
    rt::sys::PollFd fd{stdin_handle, rt::sys::kPollIn, 0};
    if (rt::sys::poll(&fd, 1, 0) < 0) return true;
    constexpr int16_t kHangUpOrError = 0x08 | 0x10 | 0x20;  // POLLERR, POLLHUP, POLLNVAL
    return (fd.revents & kHangUpOrError) == 0;
}

// Sleeps the poll interval, then reads at most one byte. Returns 1 for a
// byte, 0 for none yet, and -1 when no byte can ever come: standard input
// is not a terminal and has reached its end, or reads fail for good.
int poll_once() {
    sleep_seconds(0.15L);
    long got = rt::sys::read(stdin_handle, &key_byte, 1);
    if (got >= 1) return 1;
    if (got == 0) return keyboard_can_deliver() ? 0 : -1;
    constexpr long kInterrupted = -4, kTryAgain = -11;
    return (got == kInterrupted || got == kTryAgain) ? 0 : -1;
}

}  // namespace

void pause_prompt(void) {
    int32_t found = TtyMode;
    if (found != 0) set_tty_mode(0);
    while (poll_once() == 1) {
    }
    print_text(StrView{kPrompt, sizeof(kPrompt) - 1});
    while (poll_once() == 0) {
    }
    print_newline();
    if (found != 0) set_tty_mode(found);
}
