#include "harness/command_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "harness/program_start.h"

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

// An unlinked temporary file: the child writes into it, the parent reads it
// back through the same descriptor.
int anonymous_file() {
    const char* base = std::getenv("TMPDIR");
    std::string name = std::string(base && *base ? base : "/tmp") + "/e2e-output-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(std::string("mkostemp failed: ") + std::strerror(errno));
    ::unlink(name.c_str());
    return fd;
}

std::string read_back(int fd) {
    std::string content;
    char buffer[4096];
    ssize_t n;
    for (off_t at = 0; (n = ::pread(fd, buffer, sizeof buffer, at)) > 0; at += n) {
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

int decode_status(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

CommandResult run_command(const CommandOptions& options) {
    if (options.argv.empty()) throw std::invalid_argument("run_command needs argv[0]");

    int input_fd = -1;
    int pipe_write_fd = -1;
    switch (options.input) {
    case CommandOptions::Input::kDevNull:
        input_fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        break;
    case CommandOptions::Input::kFile:
        input_fd = ::open(options.input_data.c_str(), O_RDONLY | O_CLOEXEC);
        break;
    case CommandOptions::Input::kPipe: {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            input_fd = ends[0];
            pipe_write_fd = ends[1];
            ::fcntl(pipe_write_fd, F_SETFL, O_NONBLOCK);
        }
        break;
    }
    }
    if (input_fd < 0) throw std::runtime_error("cannot open the standard input of the program");
    const int output_fd = anonymous_file();
    const int errors_fd = anonymous_file();

    std::vector<std::string> argv_texts = options.argv;
    std::vector<std::string> env_texts;
    if (options.environment) {
        env_texts = *options.environment;
    } else {
        for (char** e = environ; *e; ++e) env_texts.emplace_back(*e);
    }
    std::vector<char*> argv = pointers_to(argv_texts);
    std::vector<char*> envp = pointers_to(env_texts);
    const char* directory = options.working_directory.empty() ? nullptr
                                                              : options.working_directory.c_str();

    // A program that ends before taking all its input must not take the test
    // down with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);

    const auto started = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    if (pid == 0) {
        // The program gets a session of its own: no controlling terminal.
        ::setsid();
        ::dup2(input_fd, 0);
        ::dup2(output_fd, 1);
        ::dup2(errors_fd, 2);
        clear_inherited_state();
        if (directory && ::chdir(directory) != 0) ::_exit(126);
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(input_fd);

    CommandResult result;
    std::string_view pending_input = options.input_data;
    const auto deadline = started + options.timeout;
    int status = 0;
    for (;;) {
        if (pipe_write_fd >= 0) {
            if (!pending_input.empty()) {
                const ssize_t n = ::write(pipe_write_fd, pending_input.data(), pending_input.size());
                if (n > 0) pending_input.remove_prefix(static_cast<std::size_t>(n));
                else if (n < 0 && errno != EAGAIN && errno != EINTR) pending_input = {};
            }
            if (pending_input.empty()) {
                ::close(pipe_write_fd);  // the program now sees the end of its input
                pipe_write_fd = -1;
            }
        }
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            result.finished = true;
            result.exit_status = decode_status(status);
            break;
        }
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(Millis{2});
    }
    result.elapsed = std::chrono::duration_cast<Millis>(Clock::now() - started);
    if (pipe_write_fd >= 0) ::close(pipe_write_fd);
    result.output = read_back(output_fd);
    result.errors = read_back(errors_fd);
    ::close(output_fd);
    ::close(errors_fd);
    return result;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool wait_for_file_text(const std::string& path, const std::string& text, Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (read_file(path).find(text) != std::string::npos) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(Millis{10});
    }
}

}  // namespace e2e
