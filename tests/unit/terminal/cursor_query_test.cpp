// Cursor row and column queries against a terminal that answers, one that
// stays silent, and standard input that is no terminal at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "rtlib/rtlib.h"
#include "support/child_process.h"
#include "support/pty_pair.h"

namespace {

struct QueryOutcome {
    int value = -1;
    bool asked = false;
    std::chrono::milliseconds took{};
};

// Runs query in a child whose standard input and output are the terminal;
// each time the child asks, the test answers with reply (unless empty).
QueryOutcome run_query(int32_t (*query)(), const std::string& reply) {
    rt_test::PtyPair pty;
    auto started = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pty.slave, 0);
        dup2(pty.slave, 1);
        int32_t value = query();
        _exit(TtyMode == 7 ? value : 255);
    }
    QueryOutcome outcome;
    std::string seen;
    char buffer[256];
    for (;;) {
        pollfd fd{pty.master, POLLIN, 0};
        if (poll(&fd, 1, 3000) <= 0) break;
        ssize_t got = read(pty.master, buffer, sizeof buffer);
        if (got <= 0) break;
        seen.append(buffer, static_cast<size_t>(got));
        if (!outcome.asked && seen.find("\x1b[6n") != std::string::npos) {
            outcome.asked = true;
            if (!reply.empty()) pty.type(reply);
            break;
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    outcome.value = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

struct ReplyCase {
    const char* reply;
    int row;
    int column;
};

class CursorReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(CursorReply, RowAndColumnAreReadFromTheReport) {
    EXPECT_EQ(run_query(cursor_row, GetParam().reply).value, GetParam().row);
    EXPECT_EQ(run_query(cursor_column, GetParam().reply).value, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(Table, CursorReply,
                         ::testing::Values(ReplyCase{"\x1b[12;5R", 12, 5}, ReplyCase{"\x1b[7;80R", 7, 80},
                                           ReplyCase{"\x1b[1;1R", 1, 1},
                                           // Only two digits of larger numbers are read.
                                           ReplyCase{"\x1b[123;456R", 12, 45}));

TEST(CursorQuery, ASilentTerminalGivesZeroAfterABoundedWait) {
    QueryOutcome outcome = run_query(cursor_row, "");
    EXPECT_TRUE(outcome.asked);
    EXPECT_EQ(outcome.value, 0);
}

TEST(CursorQuery, ASilentTerminalIsRememberedSoLaterQueriesDoNotWaitTheFullBound) {
    // 30 queries waiting the full bound each would take 9 seconds.
    rt_test::PtyPair pty;
    auto result = rt_test::run_in_child(
        [] {
            int32_t sum = 0;
            for (int i = 0; i < 30; ++i) sum += cursor_row();
            return sum;
        },
        pty.slave, std::chrono::seconds(4));
    ASSERT_EQ(result.signal, 0) << "every query on the silent terminal waited the full bound";
    EXPECT_EQ(result.exit_status, 0);
}

TEST(CursorQuery, AnAnswerAfterASilenceIsReadAgain) {
    // The first request goes unanswered; every later one is answered at
    // once. The child asks until it gets a row, which a terminal that
    // answers promptly gives within a few tries.
    rt_test::PtyPair pty;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pty.slave, 0);
        dup2(pty.slave, 1);
        if (cursor_row() != 0) _exit(1);
        for (int i = 0; i < 100; ++i) {
            if (cursor_row() == 12) _exit(0);
        }
        _exit(2);
    }
    std::string seen;
    std::size_t requests = 0;
    char buffer[256];
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        pollfd fd{pty.master, POLLIN, 0};
        if (poll(&fd, 1, 50) <= 0) continue;
        ssize_t got = read(pty.master, buffer, sizeof buffer);
        if (got > 0) seen.append(buffer, static_cast<size_t>(got));
        for (std::size_t at = seen.find("\x1b[6n"); at != std::string::npos; at = seen.find("\x1b[6n")) {
            seen.erase(0, at + 4);
            if (++requests > 1) pty.type("\x1b[12;5R");
        }
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(CursorQuery, EndsWhenPollItselfFails) {
    // Under a descriptor limit of 0 every poll fails; the query gives 0
    // instead of trying again for ever.
    rt_test::PtyPair pty;
    auto result = rt_test::run_in_child(
        [] {
            rlimit none{0, 0};
            setrlimit(RLIMIT_NOFILE, &none);
            return cursor_row() + cursor_column();
        },
        pty.slave, std::chrono::seconds(5));
    ASSERT_EQ(result.signal, 0) << "the query kept polling";
    EXPECT_EQ(result.exit_status, 0);
}

TEST(CursorQuery, AReplyThatFillsTheBufferEndsTheWait) {
    QueryOutcome outcome = run_query(cursor_column, "\x1b[" + std::string(40, '1'));
    EXPECT_TRUE(outcome.asked);
    EXPECT_EQ(outcome.value, 0);  // no ";" in what arrived
}

TEST(CursorQuery, WithoutATerminalReturnsZeroButStillWritesTheRequest) {
    auto result = rt_test::run_in_child([] { return cursor_row() + cursor_column(); });
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "\x1b[6n\x1b[6n");
}

}  // namespace
