// GET$(n): n raw bytes from the keyboard, without echo.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "rtlib/rtlib.h"
#include "support/child_process.h"
#include "support/terminal_child.h"

namespace {

// Copies the bytes at once, so the string stays good whatever a later get_chars call does with the
// storage behind the view. The length bounds the copy, so a NUL among the bytes is kept.
std::string str(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }
// Goes straight to write, so no byte waits in a stdio buffer when the child ends. The "!" makes
// the discarded result count as used; a cast to void alone does not quiet GCC for such functions.
void put(int fd, const std::string& text) { (void)!write(fd, text.data(), text.size()); }

// Runs body with standard input a pipe holding input and then its end.
rt_test::ChildResult with_piped_input(const std::string& input, const std::function<int()>& body) {
    return rt_test::run_with_input(input, body, std::chrono::seconds(5));
}

// ---- Standard input that is not a terminal -----------------------------------

TEST(GetCharsFromAPipe, TakesExactlyNBytesPerCall) {
    auto result = with_piped_input("abcdefg", [] {
        std::string a = str(get_chars(3));
        std::string b = str(get_chars(3));
        // Seven bytes went in and two calls took three each, so "g" stays unread; a call that took
        // more than its count would shift the second part.
        put(1, a + '|' + b);
        return 0;
    });
    EXPECT_EQ(result.output, "abc|def");
}

TEST(GetCharsFromAPipe, ReturnsWhatCameWhenTheInputEndsEarly) {
    auto result = with_piped_input("ab", [] {
        StrView got = get_chars(5);
        // The byte just behind the counted ones has to be NUL as well. It is looked at before the
        // second call, which may reuse the storage.
        bool nul = got.data[got.length] == '\0';
        // The input is already at its end here, so this call has to come back empty instead of
        // waiting; that gives the nothing after the "|".
        std::string after = str(get_chars(2));
        put(1, str(got) + '|' + after);
        return nul ? 0 : 1;
    });
    ASSERT_EQ(result.signal, 0) << "get_chars kept waiting at the end of its input";
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "ab|");
}

TEST(GetCharsFromAPipe, ZeroOrANegativeCountReadsNothing) {
    auto result = with_piped_input("xyz", [] {
        std::string none = str(get_chars(0));
        std::string negative = str(get_chars(-4));
        // Shows that the two calls before it consumed nothing: "x" is still the first byte.
        std::string next = str(get_chars(1));
        put(1, none + '|' + negative + '|' + next);
        return 0;
    });
    EXPECT_EQ(result.output, "||x");
}

TEST(GetCharsFromAPipe, ALongCountGrowsItsTemporary) {
    std::string input(1000, 'q');
    auto result = with_piped_input(input, [] {
        put(1, str(get_chars(1000)));
        return 0;
    });
    EXPECT_EQ(result.output, input);
}

// ---- Standard input that is a terminal ----------------------------------------

// What the child reports: "<bytes>|<TtyMode>".
std::string read_and_describe(int32_t n) {
    // A statement of its own, so that TtyMode is read after get_chars has returned; the operands
    // of a single "+" chain may be evaluated in either order.
    std::string got = str(get_chars(n));
    return got + '|' + std::to_string(TtyMode);
}

TEST(GetCharsOnATerminal, AnArrowKeyGivesItsThreeBytesUnechoedAndTheModeComesBack) {
    rt_test::TerminalChild child;
    // Taken before the child starts, so this is the state from before any switch to raw mode.
    termios before = child.settings();
    child.start([] { return read_and_describe(3); });
    // Typing any earlier would fail the test: the switch to raw mode discards pending input, and
    // the terminal could still echo the keys onto the screen.
    child.wait_for_raw_mode();
    child.type("\x1b[A");
    EXPECT_EQ(child.report(), "\x1b[A|7");
    EXPECT_EQ(child.screen(), "");
    EXPECT_EQ(child.settings().c_lflag, before.c_lflag);
}

TEST(GetCharsOnATerminal, EnterArrivesAsCarriageReturnAndBytesMayComeInPieces) {
    // Four bytes come in three pieces, "a", "b\r" and "c", so the call has to go on collecting
    // across the pauses. Raw mode clears the input flags, which is why "\r" is not turned into
    // "\n".
    rt_test::TerminalChild child([] { return read_and_describe(4); });
    child.wait_for_raw_mode();
    child.type("a");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    child.type("b\r");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    child.type("c");
    EXPECT_EQ(child.report(), "ab\rc|7");
}

TEST(GetCharsOnATerminal, InRawModeKeysTypedBeforeTheCallCount) {
    rt_test::TerminalChild child;
    child.start([&child] {
        set_tty_mode(0);
        child.mark();  // raw mode is in force: the test types now
        // Leaves the test time to type, so that "xy" is already pending when get_chars starts.
        // Since raw mode is in force by then, the call must not make a switch that would flush the
        // keys, and the mode stays 0 afterwards.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return read_and_describe(2);
    });
    ASSERT_TRUE(child.wait_for_mark());
    child.type("xy");
    EXPECT_EQ(child.report(), "xy|0");
}

TEST(GetCharsOnATerminal, EndsWhenTheTerminalHangsUp) {
    rt_test::TerminalChild child([] { return read_and_describe(3); });
    child.wait_for_raw_mode();
    // One byte of the three asked for; after the hang-up the call has to return this short result.
    child.type("z");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    child.hang_up();
    ASSERT_TRUE(child.report_arrives_within(std::chrono::seconds(3)))
        << "get_chars kept polling a terminal that hung up";
    // Compares only the byte and the separator, leaving the mode after a hang-up open.
    EXPECT_EQ(child.report().substr(0, 2), "z|");
}

}  // namespace
