// SIGINT, SIGTERM and SIGHUP sent to qxc: while it waits for `as`, the
// assembler is stopped and the temporaries removed before qxc ends by the
// signal; under `qxc run`, the program gets the signal and qxc removes the
// executable once the program has ended, passing on its status.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "qxc_process.h"

namespace {

using qxc_test::QxcCommand;
using qxc_test::QxcOutcome;
using qxc_test::QxcProcess;
using qxc_test::ScratchDir;

class EndingSignal : public testing::TestWithParam<int> {};

// Waits until the file has text, for up to 20 seconds.
std::string text_when_written(const ScratchDir& dir, const std::string& name) {
    for (int i = 0; i < 400; ++i) {
        std::string text = dir.read(name);
        if (!text.empty()) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return "";
}

TEST_P(EndingSignal, DuringTheAssemblerRemovesTheTemporaries) {
    ScratchDir dir;
    dir.write("p.bas", "PRINT 1\n");
    mkdir((dir.path() + "/tmp").c_str(), 0700);
    mkdir((dir.path() + "/tools").c_str(), 0700);
    // An assembler that says it has started, then takes its time.
    dir.write("tools/as", "#!/bin/sh\necho $$ > \"$AS_STARTED\"\nexec sleep 30\n", true);
    QxcCommand command{{"p.bas"},
                       dir.path(),
                       {{"PATH", dir.path() + "/tools:" + std::getenv("PATH")},
                        {"TMPDIR", dir.path() + "/tmp"},
                        {"AS_STARTED", dir.path() + "/as.pid"}}};
    QxcProcess qxc = qxc_test::start_qxc(command);
    std::string started = text_when_written(dir, "as.pid");
    ASSERT_FALSE(started.empty());
    pid_t assembler = std::atoi(started.c_str());
    kill(qxc.pid, GetParam());
    QxcOutcome out = qxc_test::finish_qxc(qxc, std::chrono::seconds(20));
    bool assembler_left = kill(assembler, 0) == 0;
    if (assembler_left) kill(assembler, SIGKILL);
    EXPECT_FALSE(out.timed_out);
    EXPECT_EQ(out.signal, GetParam());
    EXPECT_FALSE(assembler_left);
    EXPECT_EQ(dir.contents(), (std::vector<std::string>{"as.pid", "p.bas", "tmp", "tools", "tools/as"}));
}

TEST_P(EndingSignal, UnderQxcRunReachesTheProgram) {
    ScratchDir dir;
    dir.write("p.bas", "PRINT \"ready\"\nSLEEP 30\nPRINT \"too late\"\n");
    mkdir((dir.path() + "/tmp").c_str(), 0700);
    QxcCommand command{{"run", "p.bas"}, dir.path(), {{"TMPDIR", dir.path() + "/tmp"}}};
    QxcProcess qxc = qxc_test::start_qxc(command);
    std::string seen;
    char buffer[256];
    while (seen.find("ready\r\n") == std::string::npos) {
        ssize_t n = read(qxc.output, buffer, sizeof buffer);
        ASSERT_GT(n, 0);
        seen.append(buffer, static_cast<size_t>(n));
    }
    kill(qxc.pid, GetParam());
    // The program holds the output open: it ends only when the program has.
    QxcOutcome out = qxc_test::finish_qxc(qxc, std::chrono::seconds(10));
    EXPECT_FALSE(out.timed_out);
    EXPECT_EQ(out.signal, 0);
    EXPECT_EQ(out.status, 128 + GetParam());
    EXPECT_EQ(out.output, "");
    EXPECT_EQ(dir.contents(), (std::vector<std::string>{"p.bas", "tmp"}));
}

INSTANTIATE_TEST_SUITE_P(Driver, EndingSignal, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
