// The DATA examples zeddata and zeddata1, byte for byte: in a terminal, with
// output sent to a file, and with standard input at its end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/prompted_example.h"

namespace e2e {
namespace {

std::string title(const std::string& text) {
    return "\x1b[1;1H\x1b[2J\x1b[1;37;44m" + text + "\x1b[0;37;40m\r\n";
}

std::string zeddata_output() {
    std::string output = title("Quelbrix(tm) tests of DATA,READ,RESTORE") +
                         output_lines({"Quelbrix test of nested WHILE code blocks",
                                       "where we READ and RESTORE a list ten times"});
    // Every pass reads the same letters: RESTORE rewinds after each.
    for (char pass = '0'; pass <= '9'; ++pass) {
        output += std::string(1, pass) + " abcdefghijklmnopqrstuvwxyz\r\n";
    }
    output += output_lines({"Now we switch to reading DATA block 2", "i=10", "j=20", "k=30",
                            "Now we switch to reading DATA block 3", "i=222", "Jimmy", "J",
                            "i=12220", "d=1.5"});
    return output;
}

std::string zeddata1_output() {
    return title("Quelbrix(tm) Data RESTORE Test") +
           output_lines({"1 2 3 4 5 6 7 8 9 ", "1 2 3 4 5 6 7 8 9 ", "7 8 9 "});
}

const std::vector<PromptedExample>& examples() {
    static const std::vector<PromptedExample> table = {
        {example_program("zeddata"), zeddata_output()},
        {example_program("zeddata1"), zeddata1_output()},
    };
    return table;
}

class DataExample : public testing::TestWithParam<PromptedExample> {};

TEST_P(DataExample, PrintsItsOutputAndEndsAfterOneKey) {
    expect_run_in_terminal(GetParam());
}

TEST_P(DataExample, SendsTheSameBytesToAFile) {
    expect_output_to_file(GetParam());
}

TEST_P(DataExample, EndsWhenStandardInputIsEmpty) {
    expect_finish_at_end_of_input(GetParam(), CommandOptions::Input::kDevNull);
}

TEST_P(DataExample, EndsWhenPipedInputRunsOut) {
    expect_finish_at_end_of_input(GetParam(), CommandOptions::Input::kPipe, "y\n");
}

INSTANTIATE_TEST_SUITE_P(Programs, DataExample, testing::ValuesIn(examples()), ProgramName());

}  // namespace
}  // namespace e2e
