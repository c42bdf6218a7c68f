// Runs a program in a pseudo-terminal as a user meets it: an 80 x 24 window
// with a normal terminal's settings, the program started as "./<name>" from
// its working directory. Everything the program writes is kept as a byte
// transcript and fed through a small screen model, so that cursor position
// requests are answered in order, as a terminal would answer them.
//
// The session does its reading only inside its own calls (type, wait_for_text,
// wait_exit); every wait has a time-out, and a program still running when the
// session ends is killed.
#ifndef E2E_HARNESS_PTY_SESSION_H
#define E2E_HARNESS_PTY_SESSION_H

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/screen_model.h"
#include "harness/terminal_settings.h"

namespace e2e {

using Millis = std::chrono::milliseconds;

// TERM, USER, HOME, PATH and LANG with fixed values.
std::vector<std::string> default_environment();

class PtySession {
public:
    struct Options {
        std::string program;            // path of the executable
        // Where the program runs. Empty: the program's own directory.
        // Another directory gets a copy of the executable, so that the
        // program can still be started as "./<name>".
        std::string working_directory;
        std::vector<std::string> environment = default_environment();  // "NAME=value"
        bool answer_cursor_queries = true;  // false: stay silent, like a dumb terminal
        int rows = 24;
        int columns = 80;
        // Non-empty: standard output goes to this file (created or emptied,
        // relative to the working directory) while standard input and error
        // stay on the terminal, as with "./prog > file".
        std::string stdout_path;
    };

    // Starts the program; throws std::runtime_error when it cannot.
    explicit PtySession(Options options);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Types keys: the bytes go to the terminal's input as if typed.
    void type(std::string_view keys);

    // Waits until the transcript holds text at or after offset from. Returns
    // the offset just behind the match, or nothing at the time-out.
    std::optional<std::size_t> wait_for_text(std::string_view text, Millis timeout,
                                             std::size_t from = 0);

    // Waits for the program to end and collects the rest of its output.
    // Returns the exit status (128 + signal number when a signal ended it), or
    // nothing at the time-out, when the program is still running.
    std::optional<int> wait_exit(Millis timeout);

    // Reads whatever output is there for at most this long (answering
    // queries); for tests that need the program to get on without waiting
    // for a particular text.
    void pump_for(Millis duration);

    // Waits until the program has turned line editing off (raw mode, as
    // GET$ and the CONSOLE object's reads set it), then reads output a little
    // longer, past the discarding of typed keys that follows the switch, so
    // that keys typed next reach the program. False at the time-out or when
    // the program has ended.
    bool wait_for_raw_mode(Millis timeout);

    bool running() const { return !exit_status_; }
    std::optional<int> exit_status() const { return exit_status_; }
    pid_t pid() const { return pid_; }

    // Every byte the terminal received, in order (after output processing,
    // so a line feed written in cooked mode arrives as CR LF).
    const std::string& transcript() const { return transcript_; }
    const ScreenModel& screen() const { return screen_; }
    int cursor_queries_seen() const { return queries_seen_; }
    int cursor_queries_answered() const { return queries_answered_; }

    // The settings the terminal started with, its settings now, and those
    // the program left behind (valid once it has ended).
    const termios& initial_settings() const { return initial_settings_; }
    termios current_settings() const;
    const termios& settings_at_exit() const { return settings_at_exit_; }

private:
    void start(const Options& options);
    // Reads output for at most max_wait, then notices an exit.
    void pump(Millis max_wait);
    void take_output(const char* bytes, std::size_t count);
    void write_to_terminal(std::string_view bytes);
    void notice_exit();
    void collect_remaining_output();

    int master_fd_ = -1;
    // Kept open so that the terminal and its settings outlive the program;
    // closed once the program has ended, after its settings were read.
    int slave_fd_ = -1;
    pid_t pid_ = -1;
    std::optional<int> exit_status_;
    bool answer_queries_;
    std::string transcript_;
    ScreenModel screen_;
    int queries_seen_ = 0;
    int queries_answered_ = 0;
    termios initial_settings_{};
    termios settings_at_exit_{};
};

}  // namespace e2e

#endif
