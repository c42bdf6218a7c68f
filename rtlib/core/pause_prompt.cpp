// PAUSE and the end-of-program prompt.
#include "rtlib/core.h"
#include "rtlib/input.h"
#include "rtlib/terminal.h"
#include "rtlib/text.h"

#include "core/syscall.h"

namespace {

constinit char key_byte = 0;
constexpr char kPrompt[] = "Press a key to continue...";

// Sleeps the poll interval, then reads at most one byte. Returns 1 for a
// byte, 0 for none yet, and -1 when no byte can ever come: standard input
// has ended (key_input_ended), or reads fail for good.
int poll_once() {
    sleep_seconds(0.15L);
    long got = rt::sys::read(stdin_handle, &key_byte, 1);
    if (got >= 1) return 1;
    if (got == 0) return key_input_ended() ? -1 : 0;
    return (got == rt::sys::kInterrupted || got == rt::sys::kTryAgain) ? 0 : -1;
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
