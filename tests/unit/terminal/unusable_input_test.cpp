// Every wait on the keyboard ends when standard input can never deliver a
// key: closed, the write end of a pipe (as in "prog 0<&1 | cat"), or a
// terminal opened for writing only. Such input counts as ended, as end of
// file already does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "rtlib/rtlib.h"
#include "support/child_process.h"
#include "support/pty_pair.h"

namespace {

enum class Input { kClosed, kPipeWriteEnd, kTerminalWriteOnly };

struct Wait {
    const char* name;
    void (*run)();
};

void PrintTo(const Wait& wait, std::ostream* out) { *out << wait.name; }

void pause_wait() { pause_prompt(); }
void get_chars_wait() { get_chars(3); }
void input_wait() {
    static DynString line;
    line_input(&line);
}
void cursor_query_wait() { cursor_row(); }

void nap() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

// The loops of the CONSOLE example and of the key polling example.
void console_loop() {
    for (;;) {
        console_event();
        if (console_input_ended()) return;
        nap();
    }
}
void poll_key_loop() {
    set_tty_mode(0);
    for (;;) {
        if (poll_key().length != 0) return;
        if (key_input_ended()) return;
        nap();
    }
}

constexpr Wait kWaits[] = {
    {"ConsoleReader", console_loop}, {"PollKeyLoop", poll_key_loop}, {"Pause", pause_wait},
    {"GetChars", get_chars_wait},    {"Input", input_wait},          {"CursorQuery", cursor_query_wait},
};

// In the child: makes standard input the unusable descriptor.
void make_standard_input(Input input, const rt_test::PtyPair& pty) {
    switch (input) {
        case Input::kClosed:
            close(0);
            break;
        case Input::kPipeWriteEnd: {
            int ends[2];
            if (pipe(ends) != 0) _exit(90);
            dup2(ends[1], 0);  // the read end stays open: a reader exists
            break;
        }
        case Input::kTerminalWriteOnly: {
            int fd = open(ptsname(pty.master), O_WRONLY | O_NOCTTY);
            if (fd < 0) _exit(91);
            dup2(fd, 0);
            break;
        }
    }
}

class UnusableInput : public ::testing::TestWithParam<std::tuple<Wait, Input>> {};

TEST_P(UnusableInput, EndsTheWait) {
    const auto [wait, input] = GetParam();
    rt_test::PtyPair pty;
    // A hang guard: every wait here ends within half a second.
    auto result = rt_test::run_in_child(
        [&] {
            make_standard_input(input, pty);
            wait.run();
            return 0;
        },
        -1, std::chrono::seconds(5));
    ASSERT_EQ(result.signal, 0) << wait.name << " kept waiting";
    EXPECT_EQ(result.exit_status, 0);
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<Wait, Input>>& info) {
    static constexpr const char* kInputs[] = {"Closed", "PipeWriteEnd", "TerminalWriteOnly"};
    return std::string(std::get<0>(info.param).name) + "_" +
           kInputs[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryWait, UnusableInput,
                         ::testing::Combine(::testing::ValuesIn(kWaits),
                                            ::testing::Values(Input::kClosed, Input::kPipeWriteEnd,
                                                              Input::kTerminalWriteOnly)),
                         case_name);

}  // namespace
