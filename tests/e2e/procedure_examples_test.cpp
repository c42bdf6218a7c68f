// The FUNCTION and SUB examples, run as a user runs them: in a terminal,
// with output sent to a file, and with standard input at its end.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/prompted_example.h"

namespace e2e {
namespace {

const std::vector<PromptedExample>& examples() {
    static const std::vector<PromptedExample> table = {
        // Outer keeps its own result across the nested call of Inner: 5 6.
        {example_program("zedfunc"),
         "Quelbrix FUNCTION result test\r\n"
         "5 6\r\n"
         "If the above values are different, it worked!\r\n"},
        // 4 / 3 through a DOUBLE local, then through an integer local.
        {example_program("zedlocal"), "1.333333333333333\r\n1\r\n"},
        {example_program("zedmacro"), "10\r\n"},
        // One line per procedure that delivered its value.
        {example_program("zedproc"),
         "Fecha FUNCTION worked\r\n"
         "HayProv FUNCTION worked\r\n"
         "Avance SUB worked\r\n"
         "CorrigeCompra SUB worked\r\n"},
    };
    return table;
}

class ProcedureExample : public testing::TestWithParam<PromptedExample> {};

TEST_P(ProcedureExample, PrintsItsOutputAndEndsAfterOneKey) {
    expect_run_in_terminal(GetParam());
}

TEST_P(ProcedureExample, SendsTheSameBytesToAFile) {
    expect_output_to_file(GetParam());
}

TEST_P(ProcedureExample, EndsWhenStandardInputIsEmpty) {
    expect_finish_at_end_of_input(GetParam(), CommandOptions::Input::kDevNull);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProcedureExample, testing::ValuesIn(examples()),
                         ProgramName());

}  // namespace
}  // namespace e2e
