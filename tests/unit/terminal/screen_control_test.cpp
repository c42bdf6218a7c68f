// Screen control writes whole escape sequences; the screen size comes from
// the terminal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rtlib/rtlib.h"
#include "support/child_process.h"
#include "support/pty_pair.h"

namespace {

using rt_test::run_in_child;

// The body runs in a child, so its output can be captured whole and whatever it changes in the
// runtime's state does not reach the next case.
std::string output_of(const std::function<void()>& body) {
    return run_in_child([&] {
               body();
               return 0;
           })
        .output;
}

// The name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in the table.
struct SequenceCase {
    const char* name;
    std::function<void()> call;
    std::string bytes;
};

class ScreenSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ScreenSequence, WritesExactlyTheseBytes) {
    EXPECT_EQ(output_of(GetParam().call), GetParam().bytes);
}

// A colour's low three bits select the ANSI colour with red and blue exchanged: 4 gives 1 and 1
// gives 4, so set_color(15, 4) ends in 37;41. Bit 3 of the foreground becomes the leading 1: 14 is
// 8 + 6, giving 1;33, while 16 has no low bits left and gives 0;30. In the background bit 3 is
// dropped, so 9 acts as 1 and gives 44. Cursor positions are held to 0 to 43 for rows and 0 to 80
// for columns.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenSequence,
    ::testing::Values(
        SequenceCase{"Clear", [] { clear_screen(); }, "\x1b[1;1H\x1b[2J"},
        SequenceCase{"BrightWhiteOnRed", [] { set_color(15, 4); }, "\x1b[1;37;41m"},
        SequenceCase{"WhiteOnBlack", [] { set_color(7, 0); }, "\x1b[0;37;40m"},
        SequenceCase{"BrightYellowOnBlack", [] { set_color(14, 0); }, "\x1b[1;33;40m"},
        SequenceCase{"BrightWhiteOnBlue", [] { set_color(15, 1); }, "\x1b[1;37;44m"},
        SequenceCase{"BrightBlackBackgroundLowBits", [] { set_color(8, 9); }, "\x1b[1;30;44m"},
        SequenceCase{"OnlyLowFourForegroundBits", [] { set_color(16, 0); }, "\x1b[0;30;40m"},
        SequenceCase{"NegativeForegroundIsBrightWhite", [] { set_color(-1, 0); }, "\x1b[1;37;40m"},
        SequenceCase{"ColourTemplateFullyRewritten",
                     [] {
                         set_color(15, 4);
                         // All three fields differ from those of the first call, so a digit left
                         // over from it would show.
                         set_color(1, 2);
                     },
                     "\x1b[1;37;41m\x1b[0;34;42m"},
        SequenceCase{"Locate", [] { locate_cursor(4, 30); }, "\x1b[4;30H"},
        SequenceCase{"LocateOneDigits", [] { locate_cursor(5, 1); }, "\x1b[5;1H"},
        SequenceCase{"LocateTwoThenOne", [] { locate_cursor(10, 9); }, "\x1b[10;9H"},
        SequenceCase{"LocateZero", [] { locate_cursor(0, 0); }, "\x1b[0;0H"},
        SequenceCase{"LocateClamped", [] { locate_cursor(50, 99); }, "\x1b[43;80H"},
        SequenceCase{"LocateNegativeClampedToZero", [] { locate_cursor(-3, -200); }, "\x1b[0;0H"},
        SequenceCase{"Bell", [] { beep(); }, "\a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenSize, ComesFromTheTerminalWindow) {
    // The second size has 300 rows, more than one byte can hold (it would be cut to 44) and more
    // than the 43 that locate_cursor allows.
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{300, 132}}) {
        rt_test::PtyPair pty(static_cast<unsigned short>(rows), static_cast<unsigned short>(cols));
        // This test exchanges standard output in the test process itself. It is put back before
        // the expectations, so that a failure message does not go to the pseudo-terminal.
        int saved = dup(1);
        dup2(pty.slave, 1);
        uint32_t width = screen_width(), height = screen_height();
        dup2(saved, 1);
        close(saved);
        EXPECT_EQ(width, static_cast<uint32_t>(cols));
        EXPECT_EQ(height, static_cast<uint32_t>(rows));
    }
}

TEST(ScreenSize, IsZeroWhenStandardOutputIsNotATerminal) {
    // Adding the sizes lets one exit status report on both calls.
    auto result = run_in_child([] { return static_cast<int>(screen_width() + screen_height()); });
    EXPECT_EQ(result.exit_status, 0);
}

TEST(ConsoleTone, FailsQuietlyOffTheLinuxConsole) {
    // Nothing at all may be written, not even the "\a" that beep sends.
    EXPECT_EQ(output_of([] { console_tone(800, 500); }), "");
}

}  // namespace
