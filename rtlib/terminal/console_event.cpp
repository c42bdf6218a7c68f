// The CONSOLE event reader: one key from standard input, if one is pending,
// plus the modifier keys the Linux console reports.
#include "rtlib/console_event.h"
#include "rtlib/core.h"
#include "rtlib/terminal.h"

#include "core/syscall.h"
#include "terminal/console_event_decoder.h"
#include "terminal/standard_input.h"

extern "C" {
ConsoleKeyRecord console_key_record;
ConsoleMouseRecord console_mouse_record;
}

namespace {

constinit bool input_ended = false;

constexpr int16_t kHangUp = 0x10;  // POLLHUP
constexpr uint8_t kGetShiftState = 6;  // TIOCLINUX sub-request

// Standard input as the reader's byte source. Each byte is looked for with
// a poll that does not wait and then read alone, so the reader never waits
// for a byte and never takes more than it decodes, on a terminal in raw
// mode and on a pipe or file alike.
struct StandardInput {
    bool next_byte(uint8_t& byte) {
        rt::sys::PollFd fd{stdin_handle, rt::sys::kPollIn, 0};
        long ready = rt::sys::poll(&fd, 1, 0);
        if (ready == 0) {
            // Nothing pending; on a closed or write-only descriptor nothing
            // ever will be.
            if (rt::term::standard_input_unusable()) input_ended = true;
            return false;
        }
        if (ready == rt::sys::kInterrupted) return false;
        if (ready < 0) return read_without_poll(byte);
        if ((fd.revents & (rt::sys::kPollIn | kHangUp)) == 0) {
            input_ended = true;  // POLLNVAL or POLLERR: closed or broken
            return false;
        }
        long got = rt::sys::read(stdin_handle, &byte, 1);
        if (got == 1) return true;
        // Ready, yet nothing to read: the input has ended for good.
        if (got != rt::sys::kInterrupted && got != rt::sys::kTryAgain) input_ended = true;
        return false;
    }

    // No poll can be made at all (under a descriptor limit of 0). A terminal
    // in raw mode can still be read without waiting; anything else cannot.
    bool read_without_poll(uint8_t& byte) {
        if (!rt::sys::is_terminal(stdin_handle)) {
            input_ended = true;
            return false;
        }
        long got = rt::sys::read(stdin_handle, &byte, 1);
        if (got == 1) return true;
        if (got < 0 && got != rt::sys::kInterrupted && got != rt::sys::kTryAgain) input_ended = true;
        return false;
    }

    bool shift_state(uint8_t& bits) {
        uint32_t state = kGetShiftState;  // the kernel overwrites the low byte
        if (rt::sys::ioctl(stdin_handle, rt::sys::kTIOCLINUX, &state) != 0) return false;
        bits = static_cast<uint8_t>(state);
        return true;
    }
};

}  // namespace

uint8_t console_event(void) {
    if (TtyMode != 0) set_tty_mode(0);
    StandardInput input;
    rt::console::KeyEvent event = rt::console::read_key_event(input);
    console_key_record.pressed = event.pressed;
    console_key_record.RepeatCount = static_cast<uint16_t>(event.pressed);
    console_key_record.KeyCode = event.key_code;
    console_key_record.Char = event.character;
    // Only the low 16 bits are ever written.
    console_key_record.CtrlKeys = (console_key_record.CtrlKeys & 0xFFFF0000u) | (event.modifiers & 0xFFFFu);
    return static_cast<uint8_t>(event.pressed);
}

int32_t console_input_ended(void) {
    return input_ended ? 1 : 0;
}
