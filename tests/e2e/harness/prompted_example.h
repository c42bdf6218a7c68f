// Checks shared by the tests of example programs that print their output and
// end with the end-of-program prompt ("Press a key to continue...").
#ifndef E2E_HARNESS_PROMPTED_EXAMPLE_H
#define E2E_HARNESS_PROMPTED_EXAMPLE_H

#include <chrono>
#include <initializer_list>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "harness/command_run.h"
#include "harness/transcript.h"

namespace e2e {

struct PromptedExample {
    std::string program;  // path of the built executable
    std::string output;   // every byte the program writes before its prompt
};

// Output of whole lines: each text followed by the line end PRINT writes.
inline std::string output_lines(std::initializer_list<const char*> texts) {
    std::string joined;
    for (const char* text : texts) joined += std::string(text) + std::string(kLineEnd);
    return joined;
}

// The output followed by the end-of-program prompt and the line end written
// after the key.
inline std::string with_prompt(const std::string& output) {
    return output + std::string(kPausePrompt) + std::string(kLineEnd);
}

inline void PrintTo(const PromptedExample& example, std::ostream* out) {
    *out << example.program.substr(example.program.find_last_of('/') + 1);
}

// Names each parametrised test after its program.
struct ProgramName {
    std::string operator()(const testing::TestParamInfo<PromptedExample>& info) const {
        return info.param.program.substr(info.param.program.find_last_of('/') + 1);
    }
};

// The program in a terminal: the prompt appears, one key ends it with status
// 0, the transcript is exactly its output (line feeds as a cooked terminal
// shows them), the prompt and the line end written in raw mode, and the
// terminal settings are as they were before.
void expect_run_in_terminal(const PromptedExample& example);

// "./prog > file" typed in a terminal: the file receives exactly the bytes
// the program writes, the terminal sees none of them, one key ends it.
void expect_output_to_file(const PromptedExample& example);

// The program started as "./<name>" from its own directory with the fixed
// test environment, standard input not a terminal (after the given input,
// if any, it is at its end).
CommandResult run_without_terminal(const std::string& program,
                                   CommandOptions::Input input = CommandOptions::Input::kDevNull,
                                   const std::string& input_data = {},
                                   std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Standard input not a terminal and at its end (after the given input, if
// any): the program writes its output, the prompt and the line end, and ends
// with status 0 without waiting for a key.
void expect_finish_at_end_of_input(const PromptedExample& example, CommandOptions::Input input,
                                   const std::string& input_data = {});

}  // namespace e2e

// Where the example programs are built; defined for every end-to-end test.
#ifdef RTLIB_EXAMPLES_DIR
namespace e2e {
inline std::string example_program(const std::string& name) {
    return std::string(RTLIB_EXAMPLES_DIR) + "/" + name;
}
}  // namespace e2e
#endif

#endif
