// INPUT's line read: from a file or pipe exactly one line, nothing beyond
// it taken; on a terminal one read of at most 128 bytes, the last byte
// dropped, the rest of a longer line discarded.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "rtlib/rtlib.h"
#include "support/child_process.h"
#include "support/terminal_child.h"

namespace {

// What INPUT does after its prompt: the line, then the text before its
// first comma.
std::string input_statement() {
    line_input(&scratch_string);
    StrView field = text_field(1, comma_text, StrView{scratch_string.data, scratch_string.length});
    return std::string(field.data, static_cast<size_t>(field.length));
}

void put(int fd, const std::string& text) { (void)!write(fd, text.data(), text.size()); }

// ---- Standard input that is not a terminal -----------------------------------

struct LineCase {
    std::string input;
    std::string line;      // the buffer after line_input
    std::string variable;  // what INPUT assigns
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << testing::PrintToString(c.input); }

class LineInputFromPipe : public testing::TestWithParam<LineCase> {};

// Standard input as a pipe, or as a regular file holding the input.
enum class Source { kPipe, kFile };

rt_test::ChildResult run_with(Source source, const std::string& input, const std::function<int()>& body) {
    if (source == Source::kPipe) return rt_test::run_with_input(input, body);
    return rt_test::run_in_child([&] {
        FILE* file = tmpfile();
        fwrite(input.data(), 1, input.size(), file);
        fflush(file);
        lseek(fileno(file), 0, SEEK_SET);
        dup2(fileno(file), 0);
        return body();
    });
}

TEST_P(LineInputFromPipe, TakesExactlyOneLineWithoutItsLineEnd) {
    const LineCase& c = GetParam();
    for (Source source : {Source::kPipe, Source::kFile}) {
        SCOPED_TRACE(source == Source::kPipe ? "pipe" : "file");
        auto result = run_with(source, c.input, [] {
            line_input(&scratch_string);
            std::string line(scratch_string.data, static_cast<size_t>(scratch_string.length));
            bool consistent = scratch_string.cursor == scratch_string.length &&
                              scratch_string.data[scratch_string.length] == '\0' && TtyMode == 7;
            StrView field = text_field(1, comma_text, StrView{scratch_string.data, scratch_string.length});
            put(1, line + '|' + std::string(field.data, static_cast<size_t>(field.length)));
            return consistent ? 0 : 1;
        });
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.output, c.line + '|' + c.variable);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineInputFromPipe,
    testing::Values(LineCase{"abc,def\n", "abc,def", "abc"}, LineCase{"abc\n", "abc", "abc"},
                    LineCase{",x\n", ",x", ""}, LineCase{"\n", "", ""}, LineCase{"", "", ""},
                    LineCase{" a b ,c\n", " a b ,c", " a b "},  // blanks are kept
                    LineCase{"no line end", "no line end", "no line end"},
                    LineCase{"dos\r\nnext\r\n", "dos", "dos"},  // the carriage return is part of the line end
                    LineCase{"a\rb\n", "a\rb", "a\rb"},         // only before the line feed
                    // One line, however many a single read would bring.
                    LineCase{"one\ntwo\n", "one", "one"},
                    LineCase{std::string(2000, 'x') + "\nnext\n", std::string(2000, 'x'), std::string(2000, 'x')}));

// Whatever reads standard input next (another INPUT, GET$, a program that
// inherits the file) starts right behind the line.
TEST(LineInputReads, NothingBeyondTheLine) {
    for (Source source : {Source::kPipe, Source::kFile}) {
        SCOPED_TRACE(source == Source::kPipe ? "pipe" : "file");
        auto result = run_with(source, "first\n" + std::string(700, 'b') + "\nthird", [] {
            std::string lines;
            for (int i = 0; i < 4; ++i) {
                int32_t got = read_input_line(&scratch_string);
                lines += std::to_string(got) + ':' + std::to_string(scratch_string.length) + ' ';
            }
            put(1, lines);
            return 0;
        });
        EXPECT_EQ(result.output, "1:5 1:700 1:5 0:0 ");
        auto rest = run_with(source, "one\ntwo\nthree\n", [] {
            line_input(&scratch_string);
            char buffer[64];
            ssize_t got = read(0, buffer, sizeof buffer);
            put(1, std::string(buffer, got > 0 ? static_cast<size_t>(got) : 0));
            return 0;
        });
        EXPECT_EQ(rest.output, "two\nthree\n");
    }
}

// ---- Standard input that is a terminal ----------------------------------------

TEST(LineInputOnATerminal, TheTerminalEchoesTheLineAndInputKeepsTheTextBeforeTheComma) {
    rt_test::TerminalChild child([] { return input_statement() + '|' + std::to_string(TtyMode); });
    ASSERT_TRUE(child.wait_until_reading_input());
    child.type("abc,def\r");
    EXPECT_EQ(child.report(), "abc|7");
    EXPECT_EQ(child.screen(), "abc,def\r\n");
}

TEST(LineInputOnATerminal, KeysTypedBeforeTheInputAreDiscarded) {
    rt_test::TerminalChild child([] {
        // Busy while the user types ahead.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return input_statement();
    });
    child.type("early\r");
    ASSERT_TRUE(child.wait_until_reading_input());
    child.type("late\r");
    EXPECT_EQ(child.report(), "late");
}

TEST(LineInputOnATerminal, TheRestOfALineLongerThan128BytesIsDiscarded) {
    rt_test::TerminalChild child([] {
        std::string variable = input_statement();
        pollfd fd{0, POLLIN, 0};
        bool rest_pending = poll(&fd, 1, 200) > 0;  // a whole line would be readable
        return variable + (rest_pending ? "|rest pending" : "|nothing pending");
    });
    ASSERT_TRUE(child.wait_until_reading_input());
    child.type(std::string(200, 'y') + "\r");
    EXPECT_EQ(child.report(), std::string(127, 'y') + "|nothing pending");
}

TEST(LineInputOnATerminal, InRawModeTheLineIsStillEditedAndEchoedAndRawModeReturns) {
    rt_test::TerminalChild child([] {
        set_tty_mode(0);
        std::string variable = input_statement();
        termios now{};
        tcgetattr(0, &now);
        return variable + '|' + std::to_string(TtyMode) + '|' + (now.c_lflag == 0 ? "raw" : "cooked");
    });
    ASSERT_TRUE(child.wait_until_reading_input());
    child.type("abx\x7f" "c\r");  // the terminal's own erase key corrects the line
    EXPECT_EQ(child.report(), "abc|0|raw");
    EXPECT_NE(child.screen().find("ab"), std::string::npos);
}

}  // namespace
