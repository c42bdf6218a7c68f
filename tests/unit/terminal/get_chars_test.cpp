// GET$(n): n raw bytes from the keyboard, without echo.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "rtlib/rtlib.h"
#include "support/child_process.h"
#include "support/pty_pair.h"

namespace {

std::string str(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }
void put(int fd, const std::string& text) { (void)!write(fd, text.data(), text.size()); }

// Runs body with standard input a pipe holding input and then its end.
rt_test::ChildResult with_piped_input(const std::string& input, const std::function<int()>& body) {
    int in[2];
    if (pipe(in) != 0) return {};
    put(in[1], input);
    close(in[1]);
    auto result = rt_test::run_in_child(body, in[0], std::chrono::seconds(5));
    close(in[0]);
    return result;
}

// ---- Standard input that is not a terminal -----------------------------------

TEST(GetCharsFromAPipe, TakesExactlyNBytesPerCall) {
    auto result = with_piped_input("abcdefg", [] {
        std::string a = str(get_chars(3));
        std::string b = str(get_chars(3));
        put(1, a + '|' + b);
        return 0;
    });
    EXPECT_EQ(result.output, "abc|def");
}

TEST(GetCharsFromAPipe, ReturnsWhatCameWhenTheInputEndsEarly) {
    auto result = with_piped_input("ab", [] {
        StrView got = get_chars(5);
        bool nul = got.data[got.length] == '\0';
        std::string after = str(get_chars(2));
        put(1, str(got) + '|' + after);
        return nul ? 0 : 1;
    });
    ASSERT_EQ(result.signal, 0) << "get_chars kept waiting at the end of its input";
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "ab|");
}

TEST(GetCharsFromAPipe, ZeroOrANegativeCountReadsNothing) {
    auto result = with_piped_input("xyz", [] {
        std::string none = str(get_chars(0));
        std::string negative = str(get_chars(-4));
        std::string next = str(get_chars(1));
        put(1, none + '|' + negative + '|' + next);
        return 0;
    });
    EXPECT_EQ(result.output, "||x");
}

TEST(GetCharsFromAPipe, ALongCountGrowsItsTemporary) {
    std::string input(1000, 'q');
    auto result = with_piped_input(input, [] {
        put(1, str(get_chars(1000)));
        return 0;
    });
    EXPECT_EQ(result.output, input);
}

// ---- Standard input that is a terminal ----------------------------------------

class GetCharsOnATerminal : public testing::Test {
protected:
    ~GetCharsOnATerminal() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The child reports "<bytes>|<TtyMode>" on its standard error, kept
    // apart from the terminal.
    void start(int32_t n, bool raw_first = false, const std::string& typed_in_raw_mode = {}) {
        ASSERT_EQ(pipe(report_), 0);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pty_.slave, 0);
            dup2(pty_.slave, 1);
            close(pty_.master);  // the terminal hangs up when the test closes its side
            close(report_[0]);
            if (raw_first) {
                set_tty_mode(0);
                put(report_[1], "R");  // raw mode is in force: the test types now
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            std::string got = str(get_chars(n));
            put(report_[1], got + '|' + std::to_string(TtyMode));
            _exit(0);
        }
        close(report_[1]);
        if (raw_first) {
            char mark;
            ASSERT_EQ(read(report_[0], &mark, 1), 1);
            pty_.type(typed_in_raw_mode);
        }
    }

    // Waits until the child has put the terminal into raw mode and past its
    // discarding of earlier keys.
    void wait_for_raw_mode() {
        for (int i = 0; i < 500 && pty_.settings().c_lflag != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    std::string report() {
        std::string text;
        char buffer[256];
        ssize_t got;
        while ((got = read(report_[0], buffer, sizeof buffer)) > 0) text.append(buffer, got);
        close(report_[0]);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return text;
    }

    std::string screen() {
        std::string text;
        char buffer[256];
        pollfd fd{pty_.master, POLLIN, 0};
        while (poll(&fd, 1, 100) > 0) {
            ssize_t got = read(pty_.master, buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, got);
        }
        return text;
    }

    rt_test::PtyPair pty_;
    int report_[2] = {-1, -1};
    pid_t pid_ = -1;
};

TEST_F(GetCharsOnATerminal, AnArrowKeyGivesItsThreeBytesUnechoedAndTheModeComesBack) {
    termios before = pty_.settings();
    start(3);
    wait_for_raw_mode();
    pty_.type("\x1b[A");
    EXPECT_EQ(report(), "\x1b[A|7");
    EXPECT_EQ(screen(), "");
    EXPECT_EQ(pty_.settings().c_lflag, before.c_lflag);
}

TEST_F(GetCharsOnATerminal, EnterArrivesAsCarriageReturnAndBytesMayComeInPieces) {
    start(4);
    wait_for_raw_mode();
    pty_.type("a");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pty_.type("b\r");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pty_.type("c");
    EXPECT_EQ(report(), "ab\rc|7");
}

TEST_F(GetCharsOnATerminal, InRawModeKeysTypedBeforeTheCallCount) {
    start(2, /*raw_first=*/true, "xy");
    EXPECT_EQ(report(), "xy|0");
}

TEST_F(GetCharsOnATerminal, EndsWhenTheTerminalHangsUp) {
    start(3);
    wait_for_raw_mode();
    pty_.type("z");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    close(pty_.master);
    pty_.master = -1;
    pollfd fd{report_[0], POLLIN, 0};
    ASSERT_GT(poll(&fd, 1, 3000), 0) << "get_chars kept polling a terminal that hung up";
    EXPECT_EQ(report().substr(0, 2), "z|");
}

}  // namespace
