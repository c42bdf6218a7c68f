// Compile-and-run cases for INPUT, INKEY$, INPUTENDED and TTYMODE, with
// standard input a pipe that holds the given bytes.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

using Case = qxc_test::OutputCase;

class InputPrograms : public testing::TestWithParam<Case> {};

// The expected status is 0 for the whole table, so a program that prints the right text but then
// fails does not pass.
TEST_P(InputPrograms, PrintExactly) {
    const Case& c = GetParam();
    qxc_test::expect_program_output(c.source, c.input, c.output, 0);
}

// Input lines end in \n but printed ones in \r\n, and piped input is not echoed: "Ann" shows up
// only inside the brackets. For numbers, "2.5,9" is first cut at the comma, and 2.5 is then stored
// in an INTEGER as 2. The variables set to 7 and "old" beforehand show that INPUT overwrites them
// even when it finds no number or no input. In the last case two polls take x and y, the third
// gives an empty text of length 0, and INPUTENDED is then true, hence "01".
const Case kCases[] = {
    {"input_keeps_the_text_before_the_first_comma",
     "DIM s AS STRING\n"
     "INPUT s\n"
     "PRINT \"[\"; s; \"]\"\n",
     "abc,def\n", "[abc]\r\n"},
    {"input_prompt_is_printed_unchanged",
     "DIM s AS STRING\n"
     "INPUT \"Name? \"; s\n"
     "PRINT \"[\"; s; \"]\"\n",
     "Ann\n", "Name? [Ann]\r\n"},
    {"input_from_a_pipe_keeps_a_last_line_without_its_line_end_whole",
     "DIM s AS STRING\n"
     "INPUT s\n"
     "PRINT \"[\"; s; \"]\"\n",
     "xyz", "[xyz]\r\n"},
    {"input_into_numbers_converts_and_rounds",
     "DIM n AS INTEGER\n"
     "INPUT n\n"
     "PRINT n\n",
     "2.5,9\n", "2\r\n"},
    {"input_of_no_number_gives_zero",
     "DIM d AS DOUBLE\n"
     "d = 7\n"
     "INPUT d\n"
     "PRINT d\n",
     "seven\n", "0\r\n"},
    {"input_at_the_end_of_input_is_empty",
     "DIM s AS STRING\n"
     "s = \"old\"\n"
     "INPUT s\n"
     "PRINT \"[\"; s; \"]\"\n",
     "", "[]\r\n"},
    {"pause_prompts_and_goes_on_when_no_key_can_come",
     "PRINT \"a\"\n"
     "PAUSE\n"
     "PRINT \"b\"\n",
     "", "a\r\nPress a key to continue...\r\nb\r\n"},
    {"inkey_gives_one_byte_per_poll_then_nothing",
     "DIM k AS STRING\n"
     "TTYMODE 0\n"
     "PRINT INKEY$; INKEY$; \"|\"; LEN(INKEY$); INPUTENDED <> 0\n",
     "xy", "xy|01\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Language, InputPrograms, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
