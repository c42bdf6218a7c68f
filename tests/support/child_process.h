// Runs a piece of runtime code in a forked child, so that process-wide
// state (heap, temporaries, terminal mode) starts fresh and exits and
// runtime errors can be observed: the child's standard output is captured
// and its exit status reported.
#ifndef RTLIB_TESTS_CHILD_PROCESS_H
#define RTLIB_TESTS_CHILD_PROCESS_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

namespace rt_test {

struct ChildResult {
    int exit_status = -1;  // -1 when the child did not exit normally
    int signal = 0;
    std::string output;    // everything written to standard output
};

// stdin_fd: descriptor to become the child's standard input (-1: /dev/null).
inline ChildResult run_in_child(const std::function<int()>& body, int stdin_fd = -1,
                                std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    int out[2];
    if (pipe(out) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        int in = stdin_fd >= 0 ? stdin_fd : open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out[1], 1);
        _exit(body());
    }
    close(out[1]);
    ChildResult result;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        pollfd fd{out[0], POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        result.output.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

// Runs body with standard input a pipe that holds input and then ends. The
// input is written before the child starts: it must fit the pipe (64 KiB).
inline ChildResult run_with_input(const std::string& input, const std::function<int()>& body,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    int in[2];
    if (pipe(in) != 0) return {};
    (void)!write(in[1], input.data(), input.size());
    close(in[1]);
    ChildResult result = run_in_child(body, in[0], timeout);
    close(in[0]);
    return result;
}

}  // namespace rt_test

#endif
