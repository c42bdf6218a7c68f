// The process-wide terminal input mode: raw and non-blocking (0), or the
// settings saved at the first switch (any other value).
#include "rtlib/core.h"
#include "rtlib/terminal.h"
#include "rtlib/text.h"

#include "core/syscall.h"
#include "terminal/terminal_signals.h"
#include "terminal/tty_settings.h"

extern "C" {
int32_t TtyMode = 7;
}

namespace {

constinit rt::sys::Termios saved_settings{};
constinit rt::sys::Termios raw_settings{};
constinit char key_buffer = 0;

constexpr int kVTIME = 5;
constexpr int kVMIN = 6;
constexpr long kFlushInput = 0;

// No line editing, no echo, no signals, no translation, and reads that
// return at once with whatever is pending. The line's own control settings
// (speed, character size) stay as saved: zero there would ask a serial line
// to hang up and leave 5-bit characters that stty sane cannot undo.
void build_raw_settings() {
    raw_settings = rt::sys::Termios{};
    raw_settings.c_cflag = saved_settings.c_cflag;
    for (uint8_t& c : raw_settings.c_cc) c = 0xFF;
    raw_settings.c_cc[kVTIME] = 0;
    raw_settings.c_cc[kVMIN] = 0;
}

}  // namespace

namespace rt::term {

void apply_saved_settings() { rt::sys::ioctl(stdin_handle, rt::sys::kTCSETS, &saved_settings); }

void apply_mode_in_force() {
    rt::sys::ioctl(stdin_handle, rt::sys::kTCSETS, TtyMode == 0 ? &raw_settings : &saved_settings);
}

}  // namespace rt::term

void set_tty_mode(int32_t mode) {
    // The record counts as empty while its input flags are zero.
    if (saved_settings.c_iflag == 0) rt::sys::ioctl(stdin_handle, rt::sys::kTCGETS, &saved_settings);
    if (mode != TtyMode) {
        TtyMode = mode;
        if (mode == 0) {
            build_raw_settings();
            // Only a terminal that was really switched needs giving back
            // when a signal ends or stops the program.
            if (rt::sys::ioctl(stdin_handle, rt::sys::kTCSETS, &raw_settings) == 0) rt::term::hold_terminal();
        } else {
            rt::sys::ioctl(stdin_handle, rt::sys::kTCSETS, &saved_settings);
            rt::term::release_terminal();
        }
    }
    rt::sys::ioctl(stdin_handle, rt::sys::kTCFLSH, kFlushInput);
}

StrView poll_key(void) {
    int32_t found = TtyMode;
    if (found != 0) set_tty_mode(0);
    long got = rt::sys::read(stdin_handle, &key_buffer, 1);
    if (found != 0) set_tty_mode(found);
    if (got >= 1) return StrView{&key_buffer, 1};
    return empty_text;
}
