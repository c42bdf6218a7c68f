// PAUSE and the end-of-program prompt, on a terminal and on input that has
// ended.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "rtlib/rtlib.h"
#include "support/child_process.h"
#include "support/pty_pair.h"

namespace {

const std::string kPrompt = "Press a key to continue...\r\n";

TEST(PausePrompt, EndsItsWaitWhenStandardInputHasEnded) {
    auto result = rt_test::run_in_child([] {
        pause_prompt();
        return TtyMode == 7 ? 0 : 1;
    });
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, kPrompt);
}

TEST(PausePrompt, DrainsPipedInputBeforeGivingUp) {
    auto result = rt_test::run_with_input("abc", [] {
        pause_prompt();
        char rest;
        return read(0, &rest, 1) == 0 ? 0 : 1;  // everything was consumed
    });
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, kPrompt);
}

TEST(PausePrompt, TypedAheadKeysDoNotCountAndOneKeyEndsTheWait) {
    rt_test::PtyPair pty;
    pty.type("early");
    rt_test::settle();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pty.slave, 0);
        dup2(pty.slave, 1);
        pause_prompt();
        _exit(TtyMode == 7 ? 0 : 1);
    }
    std::string seen;
    char buffer[256];
    while (seen.find("continue...") == std::string::npos) {
        pollfd fd{pty.master, POLLIN, 0};
        ASSERT_GT(poll(&fd, 1, 5000), 0) << "no prompt";
        ssize_t got = read(pty.master, buffer, sizeof buffer);
        ASSERT_GT(got, 0);
        seen.append(buffer, static_cast<size_t>(got));
    }
    pty.type("k");
    int status = 0;
    waitpid(pid, &status, 0);
    ssize_t got = read(pty.master, buffer, sizeof buffer);
    if (got > 0) seen.append(buffer, static_cast<size_t>(got));
    // The terminal itself echoed the early keys; the key that ends the wait
    // is not echoed.
    EXPECT_EQ(seen, "early" + kPrompt);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
