// Runs a program without a terminal: standard input from /dev/null, a file or
// a pipe that reaches its end, standard output and error into files. A program
// still running at the time-out is killed and reported as not finished.
#ifndef E2E_HARNESS_COMMAND_RUN_H
#define E2E_HARNESS_COMMAND_RUN_H

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct CommandOptions {
    // argv[0] is both what the program sees and where it is found: with a
    // slash it is a path (relative to working_directory), without one it is
    // looked up in PATH.
    std::vector<std::string> argv;
    std::string working_directory;  // empty: the test's own
    std::optional<std::vector<std::string>> environment;  // empty: the test's own
    enum class Input { kDevNull, kFile, kPipe };
    Input input = Input::kDevNull;
    // kFile: the path of the file; kPipe: the bytes written into the pipe
    // before it is closed.
    std::string input_data;
    std::chrono::milliseconds timeout{10000};
};

struct CommandResult {
    bool finished = false;  // false: still running at the time-out, killed
    int exit_status = -1;   // 128 + signal number when a signal ended it
    std::string output;     // what standard output (a regular file) received
    std::string errors;     // what standard error (a regular file) received
    std::chrono::milliseconds elapsed{0};
};

CommandResult run_command(const CommandOptions& options);

// The whole content of a file; empty when it cannot be read.
std::string read_file(const std::string& path);

// Waits until the file holds text; false at the time-out.
bool wait_for_file_text(const std::string& path, const std::string& text,
                        std::chrono::milliseconds timeout);

}  // namespace e2e

#endif
