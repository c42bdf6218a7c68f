// The end-to-end harness itself: its screen model answers cursor queries
// where a terminal would, and its sessions and command runs behave as a
// terminal and a shell redirection do, with every wait bounded.
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/command_run.h"
#include "harness/pty_session.h"
#include "harness/screen_model.h"
#include "harness/temp_dir.h"
#include "harness/transcript.h"

namespace e2e {
namespace {

// Output to feed to a fresh 24 x 80 screen and the 1-based cursor position expected after it. The
// name becomes part of the test's name, so it must be unique and made of letters and digits.
struct CursorCase {
    const char* name;
    std::string output;
    int row;
    int column;
};

class ScreenModelCursor : public testing::TestWithParam<CursorCase> {};

TEST_P(ScreenModelCursor, EndsWhereATerminalPutsTheCursor) {
    ScreenModel screen(24, 80);
    for (char byte : GetParam().output) screen.put(byte);
    EXPECT_EQ(screen.row(), GetParam().row);
    EXPECT_EQ(screen.column(), GetParam().column);
}

// The numbers depend on the 24 x 80 screen. Thirty line feeds stop at row 24 and "z" leaves column
// 2. In "ab\ncd" no carriage return comes, so "c" lands in column 3 and the cursor ends in column
// 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenModelCursor,
    testing::Values(
        CursorCase{"Text", "abc", 1, 4},
        CursorCase{"FullLineWaitsInLastColumn", std::string(80, 'x'), 1, 80},
        CursorCase{"NextCharacterWraps", std::string(81, 'x'), 2, 2},
        CursorCase{"CarriageReturnAfterFullLine", std::string(80, 'x') + "\r\n", 2, 1},
        CursorCase{"LineEnd", "ab\r\ncd", 2, 3},
        CursorCase{"LineFeedKeepsColumn", "ab\ncd", 2, 5},
        CursorCase{"ScrollsAtBottom", std::string(30, '\n') + "z", 24, 2},
        CursorCase{"Placement", "\x1b[5;10H", 5, 10},
        CursorCase{"PlacementDefaultsToHome", "abc\x1b[H", 1, 1},
        CursorCase{"PlacementClampedToScreen", "\x1b[43;99H", 24, 80},
        CursorCase{"ClearKeepsCursor", "\x1b[3;4H\x1b[2J", 3, 4},
        CursorCase{"ClearScreenSequence", "abc\x1b[1;1H\x1b[2J", 1, 1},
        CursorCase{"ColoursDoNotMove", "\x1b[1;37;44mab\x1b[0;37;40m", 1, 3},
        CursorCase{"BackspaceAndBell", "abc\b\a", 1, 3},
        CursorCase{"Tab", "a\t", 1, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenModel, SignalsOnlyTheCursorPositionRequest) {
    ScreenModel screen(24, 80);
    std::string output = "ab\x1b[5n\x1b[6n";
    std::vector<std::size_t> signalled;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (screen.put(output[i])) signalled.push_back(i);
    }
    // Only the last byte, the "n" of ESC [ 6 n, may signal; the "n" of ESC [ 5 n must not. Neither
    // sequence moves the cursor, so it is still at column 3 behind "ab".
    EXPECT_EQ(signalled, std::vector<std::size_t>{output.size() - 1});
    EXPECT_EQ(screen.cursor_report(), "\x1b[1;3R");
}

TEST(ScreenModel, KeepsTheTextOfEachRow) {
    ScreenModel screen(24, 80);
    for (char byte : std::string("\x1b[1;1H\x1b[2Jtitle\r\n\x1b[3;5Hx")) screen.put(byte);
    EXPECT_EQ(screen.row_text(1), "title");
    EXPECT_EQ(screen.row_text(2), "");
    // Only trailing blanks are removed, so the four cells before column 5 remain.
    EXPECT_EQ(screen.row_text(3), "    x");
}

// A shell script started through a session, as "./probe" in a fresh
// directory.
class ScriptSession : public testing::Test {
protected:
    PtySession::Options script(const std::string& body) {
        const std::string path = dir_.file("probe");
        // The temporary stream is closed at the end of this statement. A script still open for
        // writing could not be executed.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        ::chmod(path.c_str(), 0755);
        return {.program = path};
    }

    // A session is a local of the test body, so it ends before this directory is removed.
    TempDir dir_;
};

// Only a failing test takes this long, since the waits return as soon as their condition holds.
constexpr Millis kBound{5000};

// After "ab" the cursor is at column 3, so the answer is ESC [ 1 ; 3 R, exactly the six bytes dd
// waits for. Echo is off, so the answer appears once, through tr.
TEST_F(ScriptSession, AnswersCursorQueriesInOrderWithTheOutput) {
    // The script reads the six bytes of the answer and shows them with ESC as E.
    PtySession session(script(
        "stty raw -echo; printf 'ab\\033[6n'; dd bs=1 count=6 2>/dev/null | tr '\\033' E"));
    // At a time-out wait_exit() returns no value, which also differs from 0, so this one check
    // covers a hang and a wrong status.
    ASSERT_EQ(session.wait_exit(kBound), 0);
    EXPECT_EQ(visible(session.transcript()), visible("ab\x1b[6nE[1;3R"));
    EXPECT_EQ(session.cursor_queries_seen(), 1);
    EXPECT_EQ(session.cursor_queries_answered(), 1);
}

TEST_F(ScriptSession, CanStaySilentOnCursorQueries) {
    // The sleep keeps the program alive while its query is read, so the missing answer comes from
    // the option and not from an exit.
    auto options = script("stty raw -echo; printf '\\033[6n'; sleep 0.2; printf done");
    options.answer_cursor_queries = false;
    PtySession session(options);
    ASSERT_EQ(session.wait_exit(kBound), 0);
    EXPECT_EQ(visible(session.transcript()), visible("\x1b[6ndone"));
    EXPECT_EQ(session.cursor_queries_seen(), 1);
    EXPECT_EQ(session.cursor_queries_answered(), 0);
}

TEST_F(ScriptSession, TypedLineIsEchoedAndReadInCookedMode) {
    PtySession session(script("read line; echo \"got $line\""));
    // This works even before the script reaches its read, because the line waits in the terminal's
    // input. The echo of the new line arrives as CR LF.
    session.type("hello\r");  // Enter sends CR; the terminal turns it into NL
    ASSERT_EQ(session.wait_exit(kBound), 0);
    EXPECT_EQ(visible(session.transcript()), visible("hello\r\ngot hello\r\n"));
    EXPECT_TRUE(same_terminal_settings(session.settings_at_exit(), session.initial_settings()));
}

TEST_F(ScriptSession, RunsAsUserTypesItWithChosenEnvironmentAndWindow) {
    auto options = script("echo \"$0 $USER $(pwd -P) $(stty size)\"");
    // Replaces the whole default environment, so PATH has to be given again for the script to find
    // stty.
    options.environment = {"USER=somebody", "PATH=/usr/bin:/bin"};
    PtySession session(options);
    ASSERT_EQ(session.wait_exit(kBound), 0);
    // The directory for temporary files may be reached through a symbolic link; canonical() and
    // pwd -P both resolve it, so the two texts can be compared.
    const std::string real_dir = std::filesystem::canonical(dir_.path()).string();
    EXPECT_EQ(session.transcript(), "./probe somebody " + real_dir + " 24 80\r\n");
}

TEST_F(ScriptSession, ReportsExitStatusAndSettingsLeftBehind) {
    PtySession session(script("stty raw -echo; exit 3"));
    ASSERT_EQ(session.wait_exit(kBound), 3);
    const termios left = session.settings_at_exit();
    // stty raw turns off line editing and signal keys, and -echo the echo; all three must still be
    // off after the exit.
    EXPECT_EQ(left.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_FALSE(same_terminal_settings(left, session.initial_settings()));
}

TEST_F(ScriptSession, WaitForTextFindsLaterOccurrences) {
    PtySession session(script("echo one; read x; echo one"));
    const auto first = session.wait_for_text("one", kBound);
    ASSERT_TRUE(first);
    session.type("\r");
    // Searching from behind the first match makes the second echo necessary; from offset 0 the
    // first "one" would match again.
    EXPECT_TRUE(session.wait_for_text("one", kBound, *first));
    EXPECT_EQ(session.wait_exit(kBound), 0);
}

TEST_F(ScriptSession, HungProgramTimesOutAndIsKilled) {
    // Declared outside the block so that the number can be checked after the session's destructor
    // has run.
    pid_t pid;
    {
        PtySession session(script("sleep 30"));
        pid = session.pid();
        EXPECT_FALSE(session.wait_exit(Millis{200}));
        EXPECT_FALSE(session.wait_for_text("never", Millis{100}));
        EXPECT_TRUE(session.running());
    }
    // Signal 0 only asks whether the process exists. A zombie would still count, so this needs the
    // destructor to reap the program as well as kill it.
    EXPECT_NE(::kill(pid, 0), 0) << "the session left its program running";
}

TEST_F(ScriptSession, StandardOutputCanGoToAFile) {
    auto options = script("echo to-file; echo to-terminal >&2");
    options.stdout_path = dir_.file("out");
    PtySession session(options);
    ASSERT_EQ(session.wait_exit(kBound), 0);
    // The file holds a bare line feed because its bytes do not pass through the terminal, while
    // the error line below arrives with CR LF.
    EXPECT_EQ(read_file(dir_.file("out")), "to-file\n");
    EXPECT_EQ(session.transcript(), "to-terminal\r\n");
}

TEST(CommandRun, PipedInputReachesItsEnd) {
    // 100000 bytes are more than the 65536 a Linux pipe holds by default, so they cannot pass in
    // one go. cat ends only at the end of its input, so finishing also shows that the pipe was
    // closed.
    const auto result = run_command({.argv = {"cat"},
                                     .input = CommandOptions::Input::kPipe,
                                     .input_data = std::string(100000, 'q')});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, std::string(100000, 'q'));
}

TEST(CommandRun, DevNullAndFileInput) {
    TempDir dir;
    std::ofstream(dir.file("in")) << "from a file";
    const auto empty = run_command({.argv = {"cat"}});
    EXPECT_EQ(empty.output, "");
    // For file input, input_data is the path of the file, not its contents.
    const auto file = run_command(
        {.argv = {"cat"}, .input = CommandOptions::Input::kFile, .input_data = dir.file("in")});
    EXPECT_EQ(file.output, "from a file");
}

TEST(CommandRun, SeparatesErrorsAndReportsStatus) {
    // The three results differ from each other, so swapped streams or a lost status would show.
    const auto result = run_command({.argv = {"sh", "-c", "echo out; echo err >&2; exit 4"}});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_status, 4);
    EXPECT_EQ(result.output, "out\n");
    EXPECT_EQ(result.errors, "err\n");
}

TEST(CommandRun, HungProgramIsKilledAtTheTimeOut) {
    const auto result = run_command({.argv = {"sleep", "30"}, .timeout = Millis{200}});
    EXPECT_FALSE(result.finished);
    // Far below the 30 seconds of the sleep, yet far above the 200 ms limit, so a slow machine
    // still passes.
    EXPECT_LT(result.elapsed, Millis{5000});
}

}  // namespace
}  // namespace e2e
