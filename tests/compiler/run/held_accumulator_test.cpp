// A counted loop whose only statement adds to or takes from an EXTENDED
// variable keeps that variable on the x87 stack for the whole loop. Each
// case prints 1 when the held sum equals the same sum made with a store
// and reload every pass (a second statement in the body prevents the
// holding), and then the values the program relies on after the loop.
#include <gtest/gtest.h>

#include "program_case.h"
#include "program_runner.h"

namespace {

using Case = qxc_test::ProgramCase;

class HeldAccumulator : public testing::TestWithParam<Case> {};

TEST_P(HeldAccumulator, GivesWhatAStoreEveryPassGives) {
    const Case& c = GetParam();
    qxc_test::expect_program_output(c.source, c.input, c.output, c.status);
}

const Case kCases[] = {
    {"sum_of_a_series",
     "DIM s AS EXTENDED, t AS EXTENDED, k AS INTEGER, n AS INTEGER\n"
     "FOR k = 1 TO 1000: s = s + 1 / (k * k): NEXT\n"
     "FOR k = 1 TO 1000: t = t + 1 / (k * k): n = n + 1: NEXT\n"
     "PRINT s = t; \" \"; s; \" \"; k\n",
     "", "1 1.64393456668156 1001\r\n", 0},
    {"difference_and_a_start_value",
     "DIM s AS EXTENDED, t AS EXTENDED, k AS INTEGER, n AS INTEGER\n"
     "s = 10: t = 10\n"
     "FOR k = 1 TO 7: s = s - k / 3: NEXT\n"
     "FOR k = 1 TO 7: t = t - k / 3: n = n + 1: NEXT\n"
     "PRINT s = t; \" \"; s\n",
     "", "1 0.666666666666667\r\n", 0},
    {"no_pass_leaves_the_variable_and_the_x87_stack_as_they_were",
     "DIM s AS EXTENDED, k AS INTEGER, x AS DOUBLE\n"
     "s = 2.5\n"
     "FOR k = 5 TO 1: s = s + 1: NEXT\n"
     "x = ((((((1 + 2) * 3) + 4) * 5) + 6) * 7)\n"
     "PRINT s; \" \"; x\n",
     "", "2.5 497\r\n", 0},
    {"a_step_that_reads_the_variable_is_not_held",
     "DIM s AS EXTENDED, k AS INTEGER\n"
     "s = 1\n"
     "FOR k = 1 TO 3: s = s + s: NEXT\n"
     "PRINT s\n",
     "", "8\r\n", 0},
    {"a_step_that_calls_out_is_not_held",
     "FUNCTION seen(n AS INTEGER) AS INTEGER\n"
     "  PRINT n;\n"
     "  seen = n\n"
     "END FUNCTION\n"
     "DIM s AS EXTENDED, k AS INTEGER\n"
     "FOR k = 1 TO 3: s = s + seen(k): NEXT\n"
     "PRINT \" \"; s\n",
     "", "123 6\r\n", 0},
    {"a_deep_step_uses_every_x87_register",
     "DIM s AS EXTENDED, k AS INTEGER, t AS EXTENDED, n AS INTEGER\n"
     "FOR k = 1 TO 4: s = s + (k + (k + (k + (k + (k + (k + k)))))): NEXT\n"
     "FOR k = 1 TO 4: t = t + (k + (k + (k + (k + (k + (k + k)))))): n = n + 1: NEXT\n"
     "PRINT s; \" \"; t\n",
     "", "70 70\r\n", 0},
    {"a_double_accumulator_rounds_every_pass",
     "DIM d AS DOUBLE, s AS EXTENDED, k AS INTEGER\n"
     "FOR k = 1 TO 10: d = d + 0.1: NEXT\n"
     "FOR k = 1 TO 10: s = s + 0.1: NEXT\n"
     "PRINT d; \" \"; d = 1; \" \"; s = 1\n",
     "", "1 0 0\r\n", 0},
};

INSTANTIATE_TEST_SUITE_P(CountedLoops, HeldAccumulator, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
