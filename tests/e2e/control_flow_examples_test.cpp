// The loop, declaration, constant and IF NOT examples, run as a user runs
// them: in a terminal, with output sent to a file, and with standard input
// at its end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/prompted_example.h"

namespace e2e {
namespace {

std::string zedwhile_output() {
    std::string output =
        "\x1b[1;1H\x1b[2J"
        "\x1b[1;37;44mQuelbrix test of nested WHILE code blocks\x1b[0;37;40m\r\n";
    for (char digit = '0'; digit <= '9'; ++digit) {
        output += std::string(1, digit) + " ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n";
    }
    return output;
}

const std::vector<PromptedExample>& examples() {
    static const std::vector<PromptedExample> table = {
        {example_program("zedwhile"), zedwhile_output()},
        {example_program("zeddef"),
         output_lines({"nip       =0", "me_too    =1", "big_guy   =3.141592653589793",
                       "da_word   =4", "i1        =4", "i2        =4", "the_short =2",
                       "single_guy=4", "yoyo      =I have a string", "the_word  =2"})},
        {example_program("zedconst"),
         output_lines({"me_too    =1", "big_guy   =3.141592653589793", "da_word   =4",
                       "i1        =4", "i2        =4", "the_short =2",
                       "yoyo$     =I have a string"})},
        {example_program("zedifnot"),
         output_lines({"false", "false", "false", "false", "",
                       "true", "true", "true", "true", "",
                       "false", "false", "false", "false", "",
                       "true", "true", "true", "true"})},
    };
    return table;
}

class ControlFlowExample : public testing::TestWithParam<PromptedExample> {};

TEST_P(ControlFlowExample, PrintsItsOutputAndEndsAfterOneKey) {
    expect_run_in_terminal(GetParam());
}

TEST_P(ControlFlowExample, SendsTheSameBytesToAFile) {
    expect_output_to_file(GetParam());
}

TEST_P(ControlFlowExample, EndsWhenStandardInputIsEmpty) {
    expect_finish_at_end_of_input(GetParam(), CommandOptions::Input::kDevNull);
}

TEST_P(ControlFlowExample, EndsWhenPipedInputRunsOut) {
    // Typed-ahead input is drained byte by byte; then the input has ended.
    expect_finish_at_end_of_input(GetParam(), CommandOptions::Input::kPipe, "y\n");
}

INSTANTIATE_TEST_SUITE_P(Programs, ControlFlowExample, testing::ValuesIn(examples()),
                         ProgramName());

}  // namespace
}  // namespace e2e
