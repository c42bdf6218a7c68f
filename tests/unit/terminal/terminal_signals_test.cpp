// A program that holds the terminal in raw mode gives it back when a signal
// ends or stops it, and takes it again when continued; outside raw mode, and
// in a program whose standard input is no terminal, every signal keeps the
// action it had.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "rtlib/rtlib.h"
#include "support/child_process.h"
#include "support/pty_pair.h"

namespace {

bool is_raw(const termios& t) { return t.c_lflag == 0 && t.c_iflag == 0 && t.c_oflag == 0; }

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag;
}

// A child in a process group of its own (so that stop signals stop it) that
// puts its terminal into raw mode and then idles until a signal comes.
class RawModeChild {
public:
    RawModeChild() {
        initial_ = pty_.settings();
        int ready[2];
        if (pipe(ready) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            rlimit no_core{0, 0};
            setrlimit(RLIMIT_CORE, &no_core);  // SIGQUIT leaves no core file
            dup2(pty_.slave, 0);
            dup2(pty_.slave, 1);
            set_tty_mode(0);
            (void)!write(ready[1], "R", 1);
            for (;;) pause();
        }
        close(ready[1]);
        char mark;
        started_ = read(ready[0], &mark, 1) == 1;
        close(ready[0]);
    }
    ~RawModeChild() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    RawModeChild(const RawModeChild&) = delete;
    RawModeChild& operator=(const RawModeChild&) = delete;

    bool started() const { return started_; }
    void send(int signal) const { kill(pid_, signal); }
    termios settings() const { return pty_.settings(); }
    const termios& initial() const { return initial_; }

    // The status of the child's next end or stop; -1 when none comes in time.
    int next_change() {
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            pid_t changed = waitpid(pid_, &status, WNOHANG | WUNTRACED);
            if (changed == pid_) {
                if (!WIFSTOPPED(status)) pid_ = -1;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    // Waits until the terminal is in raw mode again.
    bool raw_again() const {
        for (int i = 0; i < 500 && !is_raw(settings()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return is_raw(settings());
    }

private:
    rt_test::PtyPair pty_;
    termios initial_{};
    pid_t pid_ = -1;
    bool started_ = false;
};

class EndingSignal : public ::testing::TestWithParam<int> {};

TEST_P(EndingSignal, RestoresTheTerminalThenEndsTheProgramBySameSignal) {
    RawModeChild child;
    const termios before = child.initial();
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(is_raw(child.settings()));
    child.send(GetParam());
    int status = child.next_change();
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), GetParam());
    EXPECT_TRUE(same_settings(child.settings(), before)) << "the terminal was left raw";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGQUIT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

class StopSignal : public ::testing::TestWithParam<int> {};

TEST_P(StopSignal, RestoresTheTerminalBeforeStoppingAndContinuingTakesRawModeAgain) {
    RawModeChild child;
    const termios before = child.initial();
    ASSERT_TRUE(child.started());
    child.send(GetParam());
    int status = child.next_change();
    ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
    EXPECT_EQ(WSTOPSIG(status), GetParam());
    EXPECT_TRUE(same_settings(child.settings(), before)) << "stopped with the terminal raw";
    child.send(SIGCONT);
    EXPECT_TRUE(child.raw_again()) << "continued in the saved settings";
    // Once more: the stop signal is still handled after the first round.
    child.send(GetParam());
    ASSERT_TRUE(WIFSTOPPED(child.next_change()));
    EXPECT_TRUE(same_settings(child.settings(), before));
    child.send(SIGCONT);
    EXPECT_TRUE(child.raw_again());
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGTSTP, SIGTTIN, SIGTTOU),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

sighandler_t handler_of(int signal) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

void own_handler(int) {}

TEST(SignalActions, AreTakenOnlyWhileRawModeIsInForceAndGivenBackAsTheyWere) {
    rt_test::PtyPair pty;
    auto result = rt_test::run_in_child(
        [] {
            signal(SIGINT, SIG_IGN);  // as a shell starts a background job
            signal(SIGHUP, own_handler);
            if (handler_of(SIGTERM) != SIG_DFL) return 1;
            set_tty_mode(5);  // the saved settings: nothing is taken
            if (handler_of(SIGTERM) != SIG_DFL) return 2;
            set_tty_mode(0);
            if (handler_of(SIGTERM) == SIG_DFL || handler_of(SIGTSTP) == SIG_DFL) return 3;
            if (handler_of(SIGINT) != SIG_IGN) return 4;  // ignored stays ignored
            set_tty_mode(7);
            if (handler_of(SIGTERM) != SIG_DFL || handler_of(SIGCONT) != SIG_DFL) return 5;
            if (handler_of(SIGINT) != SIG_IGN || handler_of(SIGHUP) != own_handler) return 6;
            return 0;
        },
        pty.slave);
    EXPECT_EQ(result.exit_status, 0);
}

TEST(SignalActions, AreNeverTakenWhenStandardInputIsNoTerminal) {
    auto result = rt_test::run_in_child([] {
        set_tty_mode(0);
        return handler_of(SIGTERM) == SIG_DFL && handler_of(SIGTSTP) == SIG_DFL ? 0 : 1;
    });
    EXPECT_EQ(result.exit_status, 0);
}

}  // namespace
