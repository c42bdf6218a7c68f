// The keyboard examples: zedpause (PAUSE and INPUT) and keypoll (a dot per
// half second until a key), in a terminal and with standard input at its end.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "harness/command_run.h"
#include "harness/prompted_example.h"
#include "harness/pty_session.h"
#include "harness/transcript.h"

namespace e2e {
namespace {

constexpr Millis kPatience{10000};  // only keeps a hung program from hanging the test
const std::string kPrompt = std::string(kPausePrompt) + std::string(kLineEnd);

// True once the program waits in a blocking read of its standard input, as
// INPUT does once it has discarded keys typed before it; keys typed from then
// on reach the line.
bool wait_until_reading_input(PtySession& session) {
    const std::string path = "/proc/" + std::to_string(session.pid()) + "/syscall";
    for (auto deadline = std::chrono::steady_clock::now() + kPatience;
         std::chrono::steady_clock::now() < deadline;) {
        std::ifstream syscall(path);
        std::string number, descriptor;
        syscall >> number >> descriptor;
        if (number == "0" && descriptor == "0x0") return true;  // read(0, ...)
        session.pump_for(Millis{10});
    }
    return false;
}

// Output written while the saved (cooked) settings are in force.
std::string cooked(const std::string& output) { return as_cooked_terminal_shows(output); }

// ---- zedpause ---------------------------------------------------------------------

class Zedpause : public testing::Test {
protected:
    PtySession session{{.program = example_program("zedpause")}};
    std::size_t seen = 0;  // transcript offset up to which steps have been matched

    void expect_text(const std::string& text) {
        auto end = session.wait_for_text(text, kPatience, seen);
        ASSERT_TRUE(end) << "no " << visible(text) << "; the terminal got:\n"
                         << visible(session.transcript());
        seen = *end;
    }
    // At a PAUSE: the prompt is shown, then one key.
    void press_key_at_pause() {
        expect_text(std::string(kPausePrompt));
        session.type("k");
    }
    void type_line_at_input(const std::string& prompt, const std::string& line) {
        expect_text(prompt);
        ASSERT_TRUE(wait_until_reading_input(session));
        session.type(line + "\r");
    }
    // The program keeps waiting: text does not appear for a while.
    void expect_still_waiting_instead_of(const std::string& text) {
        session.pump_for(Millis{800});
        EXPECT_EQ(session.transcript().find(text, seen), std::string::npos)
            << "the PAUSE ended without a key";
    }
};

TEST_F(Zedpause, TranscriptWithAbcAtEachInputAndAKeyAtEachPause) {
    press_key_at_pause();
    type_line_at_input("INPUT Something ", "abc");
    press_key_at_pause();
    type_line_at_input("PROMPT ", "abc");
    press_key_at_pause();
    press_key_at_pause();
    auto status = session.wait_exit(kPatience);
    ASSERT_TRUE(status) << visible(session.transcript());
    EXPECT_EQ(*status, 0);

    // The terminal echoes each typed line, Enter as a line end; the prompt
    // and its line end are written in raw mode.
    const std::string expected =
        cooked("Quelbrix(tm) PAUSE instruction\r\nhello world \r\n") + kPrompt +
        cooked("Now we test PAUSE after INPUT without prompt:\r\nINPUT Something ") + "abc\r\n" +
        kPrompt + cooked("Now we test PAUSE after INPUT with prompt:\r\nPROMPT ") + "abc\r\n" +
        kPrompt + cooked("It works on a w2k AND w98 machine!\r\n") + kPrompt;
    EXPECT_EQ(visible(session.transcript()), visible(expected));
    EXPECT_TRUE(same_terminal_settings(session.settings_at_exit(), session.initial_settings()))
        << "left " << describe(session.settings_at_exit());
}

TEST_F(Zedpause, KeysTypedBeforeThePromptDoNotCountAsTheKey) {
    expect_text("hello world ");
    session.type("xyz");
    expect_text(std::string(kPausePrompt));
    expect_still_waiting_instead_of("Now we test");
    session.type("k");
    expect_text("Now we test PAUSE after INPUT without prompt:");
}

TEST_F(Zedpause, AnInputLineLongerThan128BytesDoesNotSpillIntoThePause) {
    press_key_at_pause();
    const std::string long_line(200, 'x');
    type_line_at_input("INPUT Something ", long_line);
    expect_text(long_line + "\r\n");  // the terminal's echo
    expect_text(std::string(kPausePrompt));
    expect_still_waiting_instead_of("Now we test");
    session.type("k");
    type_line_at_input("Now we test PAUSE after INPUT with prompt:\r\r\nPROMPT ", "abc");
    press_key_at_pause();
    press_key_at_pause();
    auto status = session.wait_exit(kPatience);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);
}

TEST(ZedpauseWithoutATerminal, EndsWhenStandardInputIsEmpty) {
    // Nothing is typed, so nothing is echoed: every INPUT reads an empty line.
    const std::string output =
        "Quelbrix(tm) PAUSE instruction\r\nhello world \r\n" + kPrompt +
        "Now we test PAUSE after INPUT without prompt:\r\nINPUT Something " + kPrompt +
        "Now we test PAUSE after INPUT with prompt:\r\nPROMPT " + kPrompt +
        "It works on a w2k AND w98 machine!\r\n";
    const PromptedExample example{example_program("zedpause"), output};
    expect_finish_at_end_of_input(example, CommandOptions::Input::kDevNull);
    // Piped lines are drained by the first PAUSE; then the input has ended.
    expect_finish_at_end_of_input(example, CommandOptions::Input::kPipe, "abc\nabc\n");
}

// ---- keypoll ----------------------------------------------------------------------

TEST(Keypoll, PrintsDotsUntilAKeyAndLeavesTheTerminalRaw) {
    PtySession session({.program = example_program("keypoll")});
    const std::string heading = cooked("press a key to exit\r\n");
    ASSERT_TRUE(session.wait_for_text(heading + ".", kPatience))
        << "no first dot; the terminal got:\n" << visible(session.transcript());
    session.pump_for(Millis{500});  // about a second after the start
    session.type("k");
    auto status = session.wait_exit(Millis{3000});
    ASSERT_TRUE(status) << "still polling after the key";
    EXPECT_EQ(*status, 0);

    const std::string& transcript = session.transcript();
    ASSERT_EQ(transcript.substr(0, heading.size()), heading);
    const std::string dots = transcript.substr(heading.size());
    EXPECT_EQ(dots.find_first_not_of('.'), std::string::npos)
        << "only dots follow the heading, the key is not shown: " << visible(dots);
    EXPECT_GE(dots.size(), 1u);
    EXPECT_LE(dots.size(), 4u) << "one dot per half second";

    // Raw mode stays in force: no echo, no line editing, no output processing,
    // reads that return at once.
    const termios& left = session.settings_at_exit();
    EXPECT_EQ(left.c_iflag, 0u);
    EXPECT_EQ(left.c_oflag, 0u);
    EXPECT_EQ(left.c_lflag, 0u);
    EXPECT_EQ(left.c_cc[VMIN], 0);
    EXPECT_EQ(left.c_cc[VTIME], 0);
    // The line's control settings stay, so that "stty sane" gives a working
    // terminal back.
    EXPECT_EQ(left.c_cflag, session.initial_settings().c_cflag);
}

struct EndedInput {
    const char* name;
    CommandOptions::Input input;
    const char* data;
};

class KeypollWithoutATerminal : public testing::TestWithParam<EndedInput> {};

TEST_P(KeypollWithoutATerminal, EndsAtOnceWithStatusZero) {
    // A byte of input is the key; input that has ended can never deliver
    // one, so the program ends before its first dot.
    const EndedInput& c = GetParam();
    const CommandResult result = run_without_terminal(example_program("keypoll"), c.input, c.data);
    ASSERT_TRUE(result.finished) << "still polling; output so far:\n" << visible(result.output);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(visible(result.output), visible("press a key to exit\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, KeypollWithoutATerminal,
    testing::Values(EndedInput{"DevNull", CommandOptions::Input::kDevNull, ""},
                    EndedInput{"EmptyPipe", CommandOptions::Input::kPipe, ""},
                    EndedInput{"PipedKey", CommandOptions::Input::kPipe, "x"}),
    [](const testing::TestParamInfo<EndedInput>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
