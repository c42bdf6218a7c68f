// The system tour once in a real terminal emulator: tmux with a fixed 80 x 24
// window, keys sent with send-keys, the screen read with capture-pane. No
// one but tmux itself answers the cursor queries here. Skipped when tmux is
// not installed; every wait is bounded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness/command_run.h"
#include "harness/prompted_example.h"
#include "harness/temp_dir.h"
#include "zedlinux_tour_rows.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

struct Output {
    int status = -1;
    std::string text;
};

// Runs a shell command line, bounded by coreutils' timeout.
Output shell(const std::string& command) {
    Output out;
    FILE* pipe = ::popen(("timeout 10 " + command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
    int status = ::pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

bool tmux_installed() { return shell("tmux -V").status == 0; }

// A tmux server of its own, on a socket in a temporary directory, without
// any user configuration; killed at the end.
class TmuxServer {
public:
    explicit TmuxServer(const std::string& socket) : prefix_("tmux -S " + socket + " -f /dev/null ") {}
    ~TmuxServer() { run("kill-server"); }
    Output run(const std::string& arguments) const { return shell(prefix_ + arguments); }

    // The visible screen of the pane, one string per row.
    std::vector<std::string> screen() const {
        std::vector<std::string> rows;
        std::istringstream lines(run("capture-pane -p -t tour").text);
        for (std::string line; std::getline(lines, line);) rows.push_back(line);
        return rows;
    }
    bool screen_shows(const std::string& text) const {
        return run("capture-pane -p -t tour").text.find(text) != std::string::npos;
    }
    std::string format(const std::string& variable) const {
        std::string value = run("display-message -p -t tour '" + variable + "'").text;
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }

private:
    std::string prefix_;
};

template <typename Condition>
bool wait_until(Condition condition, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(Millis{50});
    }
    return condition();
}

// True when the pane's terminal has line editing off: GET$ is reading.
bool pane_in_raw_mode(const std::string& pane_tty) {
    int fd = ::open(pane_tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    termios settings{};
    bool raw = ::tcgetattr(fd, &settings) == 0 && (settings.c_lflag & ICANON) == 0;
    ::close(fd);
    return raw;
}

TEST(ZedlinuxInTmux, ScreenAfterTheTourWithQueriesAnsweredByTmux) {
    if (!tmux_installed()) GTEST_SKIP() << "tmux is not installed";
    e2e::TempDir directory;
    fs::copy_file(e2e::example_program("zedlinux"), directory.file("zedlinux"));
    const std::string cwd = fs::canonical(directory.path()).string();

    TmuxServer tmux(directory.file("tmux.socket"));
    // No status line: the pane is the whole 80 x 24 window. The shell of the
    // pane starts the program as ./zedlinux and keeps its exit status in a
    // file; the pane stays after the end, so the screen can still be read.
    const std::string status_file = directory.file("exit_status");
    Output started = tmux.run(
        "start-server \\; set-option -g status off \\; set-option -g remain-on-exit on \\; "
        "new-session -d -s tour -x 80 -y 24 -c " + cwd +
        " -e USER=tmuxuser './zedlinux; echo $? > " + status_file + "'");
    ASSERT_EQ(started.status, 0) << started.text;
    ASSERT_EQ(tmux.format("#{pane_width}x#{pane_height}"), "80x24");

    ASSERT_TRUE(wait_until([&] { return tmux.screen_shows("(Type 8 characters)"); }, Millis{15000}))
        << tmux.run("capture-pane -p -t tour").text;
    const std::string pane_tty = tmux.format("#{pane_tty}");
    ASSERT_TRUE(wait_until([&] { return pane_in_raw_mode(pane_tty); }, Millis{5000}));
    std::this_thread::sleep_for(Millis{200});  // past the discard that follows the switch
    ASSERT_EQ(tmux.run("send-keys -t tour -l tmuxKEYS").status, 0);
    ASSERT_TRUE(wait_until([&] { return tmux.screen_shows("Press a key to continue..."); }, Millis{5000}))
        << tmux.run("capture-pane -p -t tour").text;
    // Read before the last key, while the prompt is the last thing shown.
    const std::vector<std::string> rows = tmux.screen();
    ASSERT_EQ(tmux.run("send-keys -t tour x").status, 0);
    ASSERT_TRUE(wait_until([&] { return e2e::read_file(status_file).find('\n') != std::string::npos; },
                           Millis{5000}))
        << tmux.run("capture-pane -p -t tour").text;
    EXPECT_EQ(e2e::read_file(status_file), "0\n");

    const std::vector<std::string> expected = zedlinux_tour::screen_rows(cwd, "tmuxKEYS", "tmuxuser");
    ASSERT_GE(rows.size(), expected.size());
    static const std::regex reading("^UPTIME = [0-9]+(\\.[0-9]+)?$");
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        std::string row = rows[i];
        while (!row.empty() && row.back() == ' ') row.pop_back();
        EXPECT_EQ(std::regex_replace(row, reading, "UPTIME = <reading>"), expected[i]);
    }
}

}  // namespace
