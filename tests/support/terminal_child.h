// Runs a piece of runtime code in a forked child whose standard input and
// output are the slave side of a pseudo-terminal. The test types at the
// keyboard, reads what the terminal has shown, and gets the child's
// findings through a report pipe of its own, kept apart from the terminal.
#ifndef RTLIB_TESTS_TERMINAL_CHILD_H
#define RTLIB_TESTS_TERMINAL_CHILD_H

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/pty_pair.h"

namespace rt_test {

class TerminalChild {
public:
    // The terminal is opened at once; the child starts with start(), so that
    // the test can look at the terminal before the child changes it.
    TerminalChild() = default;
    explicit TerminalChild(const std::function<std::string()>& body) { start(body); }

    ~TerminalChild() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (report_[0] >= 0) close(report_[0]);
    }
    TerminalChild(const TerminalChild&) = delete;
    TerminalChild& operator=(const TerminalChild&) = delete;

    // Forks the child; what body returns becomes its report.
    void start(const std::function<std::string()>& body) {
        if (pipe(report_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(report_[0]);
            close(pty_.master);  // the terminal hangs up when the test closes its side
            dup2(pty_.slave, 0);
            dup2(pty_.slave, 1);
            put(report_[1], body());
            _exit(0);
        }
        close(report_[1]);
        report_[1] = -1;
    }

    // In the child: tells the test that the body has reached a point it
    // waits for (see wait_for_mark). The mark goes ahead of the report.
    void mark() const { put(report_[1], "M"); }
    bool wait_for_mark() const {
        char mark;
        return read(report_[0], &mark, 1) == 1;
    }

    // True once the child waits in a read of its standard input: a blocking
    // read on the terminal, after any discarding of earlier keys.
    bool wait_until_reading_input() const {
        for (int i = 0; i < 500; ++i) {
            std::ifstream syscall("/proc/" + std::to_string(pid_) + "/syscall");
            std::string number, first_argument;
            syscall >> number >> first_argument;
            if (number == "0" && first_argument == "0x0") return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Waits until the child has put the terminal into raw mode and past its
    // discarding of earlier keys.
    void wait_for_raw_mode() const {
        for (int i = 0; i < 500 && settings().c_lflag != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    void type(const std::string& keys) const { pty_.type(keys); }
    termios settings() const { return pty_.settings(); }

    // Closes the test's side of the terminal: the child sees a hang-up.
    void hang_up() {
        close(pty_.master);
        pty_.master = -1;
    }

    // True when the child's report (or its end) arrives within timeout.
    bool report_arrives_within(std::chrono::milliseconds timeout) const {
        pollfd fd{report_[0], POLLIN, 0};
        return poll(&fd, 1, static_cast<int>(timeout.count())) > 0;
    }

    // The child's report, once it has ended.
    std::string report() {
        std::string text;
        char buffer[512];
        ssize_t got;
        while ((got = read(report_[0], buffer, sizeof buffer)) > 0) text.append(buffer, got);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return text;
    }

    // What the terminal has shown since the last look.
    std::string screen() const {
        std::string text;
        char buffer[512];
        pollfd fd{pty_.master, POLLIN, 0};
        while (poll(&fd, 1, 100) > 0) {
            ssize_t got = read(pty_.master, buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, got);
        }
        return text;
    }

private:
    static void put(int fd, const std::string& text) {
        (void)!write(fd, text.data(), text.size());
    }

    PtyPair pty_;
    int report_[2] = {-1, -1};
    pid_t pid_ = -1;
};

}  // namespace rt_test

#endif
