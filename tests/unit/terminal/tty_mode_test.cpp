// The terminal mode switch on a real pseudo-terminal.
#include <gtest/gtest.h>

#include <cstring>

#include "rtlib/rtlib.h"
#include "support/child_process.h"
#include "support/pty_pair.h"

namespace {

using rt_test::PtyPair;
using rt_test::run_in_child;

// Leaves out c_cflag, which has a test of its own below. The control characters are compared in
// full because raw mode changes some of them, VMIN and VTIME among them.
bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// With VMIN and VTIME both 0 a read returns at once, with what is pending or with nothing, so a
// key poll does not block.
bool is_raw(const termios& t) {
    return t.c_iflag == 0 && t.c_oflag == 0 && t.c_lflag == 0 && t.c_cc[VMIN] == 0 &&
           t.c_cc[VTIME] == 0 && t.c_cc[VINTR] == 0xFF;
}

TEST(TtyMode, RawModeIsAppliedAndTheSavedSettingsComeBack) {
    PtyPair pty;
    termios before = pty.settings();
    // Each step that fails returns its own number, so the exit status tells which one it was.
    auto result = run_in_child(
        [&] {
            set_tty_mode(0);
            termios now{};
            tcgetattr(0, &now);
            if (!is_raw(now) || TtyMode != 0) return 1;
            // Modes 5 and 7 both bring the saved settings back, but TtyMode keeps the number that
            // was asked for.
            set_tty_mode(5);
            tcgetattr(0, &now);
            if (!same_settings(now, before) || TtyMode != 5) return 2;
            // Raw once more, so that mode 7 has something to restore; after mode 5 the saved
            // settings were already in force.
            set_tty_mode(0);
            set_tty_mode(7);
            tcgetattr(0, &now);
            return same_settings(now, before) && TtyMode == 7 ? 0 : 3;
        },
        pty.slave);
    EXPECT_EQ(result.exit_status, 0);
    // Looks again from the test's side, after the child has ended.
    EXPECT_TRUE(same_settings(pty.settings(), before));
}

TEST(TtyMode, RawModeKeepsTheLinesControlSettings) {
    // Speed and character size belong to the line: zero there would leave
    // "speed 0 baud" and 5-bit characters behind a raw-mode program.
    PtyPair pty;
    termios before = pty.settings();
    auto result = run_in_child(
        [&] {
            set_tty_mode(0);
            termios now{};
            tcgetattr(0, &now);
            return now.c_cflag == before.c_cflag ? 0 : 1;
        },
        pty.slave);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(pty.settings().c_cflag, before.c_cflag);
}

TEST(TtyMode, EverySwitchDiscardsPendingInputEvenWithoutAChange) {
    PtyPair pty;
    auto result = run_in_child(
        [&] {
            set_tty_mode(0);
            // Typed after the switch, since the switch itself would have discarded it.
            pty.type("ab");
            rt_test::settle();
            // Takes "a" and leaves "b" behind. This proves that the input arrived, so the empty
            // poll further down can only come from the flush.
            if (poll_key().length != 1) return 1;  // 'a' is pending
            set_tty_mode(0);                       // same mode: still flushes
            return poll_key().length == 0 ? 0 : 2;
        },
        pty.slave);
    EXPECT_EQ(result.exit_status, 0);
}

TEST(PollKey, ReturnsPendingBytesOneByOneAndEmptyWhenNone) {
    PtyPair pty;
    auto result = run_in_child(
        [&] {
            set_tty_mode(0);
            if (poll_key().length != 0) return 1;
            pty.type("xy");
            rt_test::settle();
            // The byte is checked before the next poll, so the test does not rely on the first
            // view outliving the second call.
            StrView first = poll_key();
            if (first.length != 1 || first.data[0] != 'x') return 2;
            StrView second = poll_key();
            if (second.length != 1 || second.data[0] != 'y') return 3;
            return poll_key().length == 0 ? 0 : 4;
        },
        pty.slave);
    EXPECT_EQ(result.exit_status, 0);
}

// In mode 7 a poll enters raw mode only for its own duration. Entering it flushes the input, so
// the "q" is lost, and afterwards both TtyMode and the terminal's settings are as before.
TEST(PollKey, OutsideRawModeSwitchesThereAndBack) {
    PtyPair pty;
    termios before = pty.settings();
    auto result = run_in_child(
        [&] {
            pty.type("q");  // typed before the poll: discarded by its switch
            rt_test::settle();
            if (poll_key().length != 0) return 1;
            return TtyMode == 7 ? 0 : 2;
        },
        pty.slave);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_TRUE(same_settings(pty.settings(), before));
}

TEST(RuntimeErrorExit, RestoresTheSavedTerminalSettings) {
    PtyPair pty;
    termios before = pty.settings();
    auto result = run_in_child(
        [&] {
            set_tty_mode(0);
            runtime_error(3, nullptr);
            // Reached only if runtime_error came back; the status 0 would then fail the check for
            // 4.
            return 0;
        },
        pty.slave);
    EXPECT_EQ(result.exit_status, 4);
    EXPECT_EQ(result.output, "Array index error  \r\n");
    EXPECT_TRUE(same_settings(pty.settings(), before));
}

// The mode value follows each call even though there are no terminal settings to change, and a
// poll then finds no key instead of waiting.
TEST(TtyMode, WithoutATerminalSwitchesChangeOnlyTheModeValue) {
    auto result = run_in_child([] {
        set_tty_mode(0);
        if (TtyMode != 0) return 1;
        set_tty_mode(7);
        return poll_key().length == 0 ? 0 : 2;  // /dev/null: nothing to read
    });
    EXPECT_EQ(result.exit_status, 0);
}

}  // namespace
