// The system tour zedlinux: in a pseudo-terminal as a user runs it, and with
// standard input and output redirected, started by its bare name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "harness/command_run.h"
#include "harness/prompted_example.h"
#include "harness/pty_session.h"
#include "harness/temp_dir.h"
#include "harness/transcript.h"
#include "zedlinux_tour_rows.h"

namespace {

namespace fs = std::filesystem;
using e2e::Millis;
using e2e::visible;

constexpr Millis kUntilTyping{15000};  // the tour sleeps three seconds on the way
constexpr Millis kUntilPrompt{5000};
constexpr Millis kAfterKey{5000};

const std::string kEsc = "\x1b";
std::string color(const char* digits) { return kEsc + "[" + digits + "m"; }
const std::string kWhiteOnBlack = color("0;37;40");
using zedlinux_tour::kUptimeMark;

// What the tour differs in from run to run.
struct Tour {
    std::string start_path_line;  // "File ./zedlinux Exists!\r\n", or empty
    std::string directory;
    std::string cursor_rows[2];
    std::string width, height;
    std::string typed;
    std::string user;
};

// Every byte the tour writes before its prompt, the two uptime readings
// replaced by kUptimeMark.
std::string tour_output(const Tour& t) {
    const std::string cursor_query = kEsc + "[6n";
    return kEsc + "[1;1H" + kEsc + "[2J" + "\x07" + color("1;37;41") +
           " Quelbrix(tm) Hello to Linux! \r\n" + kWhiteOnBlack + kUptimeMark + "\r\n" +
           kEsc + "[4;30H" + color("0;30;47") + " Sleep for 3 seconds" + kWhiteOnBlack +
           kEsc + "[4;30H" + std::string(20, ' ') + kEsc + "[5;1H" + kUptimeMark + "\r\n" +
           "App.ExeName = zedlinux\r\n" + color("1;33;40") + t.start_path_line +
           "Directory /dev Exists!\r\n" + "Current Directory: " + t.directory + "\r\n" +
           kWhiteOnBlack + "Cursor Line   = " + cursor_query + t.cursor_rows[0] + "\r\n" +
           color("1;32;40") + "SCREEN.Width  = " + t.width + "\r\n" +
           "SCREEN.Height = " + t.height + "\r\n" +
           kWhiteOnBlack + "Cursor Line   = " + cursor_query + t.cursor_rows[1] + "\r\n" +
           color("1;36;40") + "Use GET$(n) to get n = 8 characters as in CGI:\r\n" +
           "(Type 8 characters)\r\n" + kWhiteOnBlack + t.typed + "\r\n" +
           color("1;31;40") + "Environ$ for USER: " + kWhiteOnBlack + t.user + "\r\n";
}

// Replaces both uptime readings by kUptimeMark and checks them: decimal
// numbers, the second about three seconds after the first.
std::string with_uptimes_checked(const std::string& output) {
    static const std::regex reading("UPTIME = ([0-9]+(\\.[0-9]+)?)");
    std::vector<double> readings;
    for (std::sregex_iterator it(output.begin(), output.end(), reading), end; it != end; ++it) {
        readings.push_back(std::stod((*it)[1].str()));
    }
    EXPECT_EQ(readings.size(), 2u) << visible(output);
    if (readings.size() == 2) {
        EXPECT_GT(readings[0], 0.0);
        // The sleep is three seconds; the reading's whole seconds and its
        // fraction come from clocks that may disagree by up to a second.
        EXPECT_GE(readings[1] - readings[0], 2.0);
        EXPECT_LT(readings[1] - readings[0], 10.0);
    }
    return std::regex_replace(output, reading, kUptimeMark);
}

TEST(Zedlinux, TourInAnEightyByTwentyFourTerminal) {
    e2e::TempDir directory;  // a short current directory, so that no row wraps
    std::vector<std::string> environment = e2e::default_environment();
    for (std::string& entry : environment) {
        if (entry.rfind("USER=", 0) == 0) entry = "USER=tourist";
    }
    e2e::PtySession session({.program = e2e::example_program("zedlinux"),
                             .working_directory = directory.path(),
                             .environment = environment});
    ASSERT_TRUE(session.wait_for_text("(Type 8 characters)", kUntilTyping))
        << visible(session.transcript());
    ASSERT_TRUE(session.wait_for_raw_mode(kUntilPrompt)) << visible(session.transcript());
    // Enter arrives as byte 13 and is printed back unchanged.
    const std::string typed = "Go\rLinux";
    session.type(typed);
    ASSERT_TRUE(session.wait_for_text(e2e::kPausePrompt, kUntilPrompt)) << visible(session.transcript());
    session.type("k");
    const auto status = session.wait_exit(kAfterKey);
    ASSERT_TRUE(status) << "still running after the key";
    EXPECT_EQ(*status, 0);

    const std::string cwd = fs::canonical(directory.path()).string();
    ASSERT_LT(cwd.size(), 60u);
    Tour tour{"File ./zedlinux Exists!\r\n", cwd, {"10", "13"}, "80", "24", typed, "tourist"};
    // The pause prompt and its line end are written in raw mode, the rest
    // with the terminal's own output processing.
    const std::string expected = e2e::with_prompt(e2e::as_cooked_terminal_shows(tour_output(tour)));
    EXPECT_EQ(visible(with_uptimes_checked(session.transcript())), visible(expected));
    EXPECT_EQ(session.cursor_queries_answered(), 2);
    EXPECT_TRUE(e2e::same_terminal_settings(session.settings_at_exit(), session.initial_settings()))
        << e2e::describe(session.settings_at_exit());

    // "Go", then the carriage return, then "Linux" over it.
    const std::vector<std::string> rows = zedlinux_tour::screen_rows(cwd, "Linux", "tourist");
    static const std::regex reading("UPTIME = [0-9.]+");
    for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(std::regex_replace(session.screen().row_text(row), reading, kUptimeMark),
                  rows[row - 1]);
    }
}

TEST(Zedlinux, StartedByBareNameWithoutATerminal) {
    // Found through PATH, the start path names no file in the current
    // directory, so the "File ... Exists!" line is missing. No terminal:
    // both cursor queries and the screen size give 0, GET$ takes the first
    // eight bytes of the input, and the end of the input ends the prompt.
    const fs::path program = e2e::example_program("zedlinux");
    const std::string search_path = "PATH=" + program.parent_path().string();
    e2e::TempDir directory;
    // The search for the bare name follows this process's own PATH.
    const std::string saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", program.parent_path().c_str(), 1);
    const e2e::CommandResult result = e2e::run_command({
        .argv = {"zedlinux"},
        .working_directory = directory.path(),
        .environment = std::vector<std::string>{"USER=piped", search_path},
        .input = e2e::CommandOptions::Input::kPipe,
        .input_data = "12345678",
        .timeout = Millis{15000},
    });
    ::setenv("PATH", saved_path.c_str(), 1);
    ASSERT_TRUE(result.finished) << visible(result.output);
    EXPECT_EQ(result.exit_status, 0);
    Tour tour{"", fs::canonical(directory.path()).string(), {"0", "0"}, "0", "0", "12345678", "piped"};
    const std::string expected = e2e::with_prompt(tour_output(tour));
    EXPECT_EQ(visible(with_uptimes_checked(result.output)), visible(expected));
    EXPECT_EQ(visible(result.errors), "");
}

}  // namespace
