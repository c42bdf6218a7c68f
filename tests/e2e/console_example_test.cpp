// The CONSOLE example zedcon: in a terminal, keys typed one after the other
// until Ctrl-C; and with standard input that is not a terminal, where the
// program ends at Ctrl-C or at the end of the input.
#include <signal.h>

#include <string>

#include <gtest/gtest.h>

#include "harness/command_run.h"
#include "harness/prompted_example.h"
#include "harness/pty_session.h"
#include "harness/transcript.h"

namespace e2e {
namespace {

constexpr Millis kStep{5000};

std::string header(int width, int height) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "Quelbrix CONSOLE Object Fun and Games\r\n"
           "\r\n"
           "Screen.Width       = " + w + "\r\n" +
           "Screen.Height      = " + h + "\r\n" +
           "Console.Width      = " + w + "\r\n" +
           "Console.Height     = " + h + "\r\n";
}

std::string report(int key_code, int character) {
    return ".RepeatCount = 1 .KeyCode  = " + std::to_string(key_code) +
           " .ScanCode = 0 .Char = " + std::to_string(character) + " .CtrlKeys = 0000\r\n";
}

TEST(Zedcon, ReportsEachKeyAndEndsOnCtrlC) {
    PtySession session({.program = example_program("zedcon")});
    ASSERT_TRUE(session.wait_for_text("Console.Height     = 24", kStep))
        << visible(session.transcript());
    // The program reads keys once its first event call has put the terminal
    // into raw mode; keys typed before that are discarded by the switch.
    ASSERT_TRUE(session.wait_for_raw_mode(kStep));

    struct Key {
        const char* bytes;
        int key_code, character;
    };
    // a, Enter, the up-arrow key (one report for its three bytes), Ctrl-C.
    const Key keys[] = {{"a", 65, 97}, {"\r", 13, 13}, {"\x1b[A", 38, 0}, {"\x03", 3, 3}};
    std::size_t seen = 0;
    for (const Key& key : keys) {
        session.type(key.bytes);
        auto end = session.wait_for_text(report(key.key_code, key.character), kStep, seen);
        ASSERT_TRUE(end) << "no report for " << visible(key.bytes) << "; the terminal got:\n"
                         << visible(session.transcript());
        seen = *end;
    }

    const auto status = session.wait_exit(kStep);
    ASSERT_TRUE(status) << "still running after Ctrl-C";
    EXPECT_EQ(*status, 0);
    // The header is written while the terminal still maps line feeds; the
    // reports are written in raw mode, where nothing is mapped.
    EXPECT_EQ(visible(session.transcript()),
              visible(as_cooked_terminal_shows(header(80, 24)) + report(65, 97) +
                      report(13, 13) + report(38, 0) + report(3, 3)));
    EXPECT_TRUE(same_terminal_settings(session.settings_at_exit(), session.initial_settings()))
        << "left " << describe(session.settings_at_exit()) << "\nfound "
        << describe(session.initial_settings());
}

TEST(Zedcon, KilledInRawModeGivesTheTerminalBackAndEndsByTheSignal) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        PtySession session({.program = example_program("zedcon")});
        ASSERT_TRUE(session.wait_for_raw_mode(kStep));
        kill(session.pid(), signal);
        const auto status = session.wait_exit(kStep);
        ASSERT_TRUE(status) << "still running";
        EXPECT_EQ(*status, 128 + signal);
        EXPECT_TRUE(same_terminal_settings(session.settings_at_exit(), session.initial_settings()))
            << "left " << describe(session.settings_at_exit());
    }
}

CommandResult run_zedcon_without_terminal(CommandOptions::Input input, const std::string& bytes) {
    return run_without_terminal(example_program("zedcon"), input, bytes, kStep);
}

// Without a terminal the window size reads 0.
TEST(ZedconWithoutTerminal, EndsAtOnceOnEmptyInput) {
    const CommandResult result = run_zedcon_without_terminal(CommandOptions::Input::kDevNull, "");
    ASSERT_TRUE(result.finished) << "still polling; output so far:\n" << visible(result.output);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(visible(result.output), visible(header(0, 0)));
}

TEST(ZedconWithoutTerminal, ReportsPipedKeysThenEndsAtEndOfInput) {
    const CommandResult result = run_zedcon_without_terminal(CommandOptions::Input::kPipe, "ab\x1b[A");
    ASSERT_TRUE(result.finished) << "still polling; output so far:\n" << visible(result.output);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(visible(result.output),
              visible(header(0, 0) + report(65, 97) + report(66, 98) + report(38, 0)));
}

TEST(ZedconWithoutTerminal, NothingIsReportedAfterCtrlC) {
    const CommandResult result = run_zedcon_without_terminal(CommandOptions::Input::kPipe, "x\x03y");
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(visible(result.output), visible(header(0, 0) + report(88, 120) + report(3, 3)));
}

TEST(ZedconWithoutTerminal, EndsWhenStandardInputIsClosedOrTheWriteEndOfAPipe) {
    // Neither can ever deliver Ctrl-C: both count as ended input.
    for (const char* command : {"./zedcon <&-", "./zedcon 0<&1 | cat"}) {
        const CommandResult result = run_command({.argv = {"/bin/sh", "-c", command},
                                                  .working_directory = RTLIB_EXAMPLES_DIR,
                                                  .timeout = kStep});
        ASSERT_TRUE(result.finished) << command << " kept polling";
        EXPECT_EQ(result.exit_status, 0) << command;
        EXPECT_EQ(visible(result.output), visible(header(0, 0))) << command;
    }
}

}  // namespace
}  // namespace e2e
