// Misuse of RND, RANDOMIZE and FIX, each reported where it happens with the
// usage of the form meant: too many arguments, a text for a number, the
// function used as a statement or a variable name.
#include <gtest/gtest.h>

#include <string>

#include "located_error_case.h"

namespace {

using Case = qxc_test::LocatedErrorCase;

class RandomAndTruncationDiagnostics : public testing::TestWithParam<Case> {};

TEST_P(RandomAndTruncationDiagnostics, ReportedAtThePlace) {
    qxc_test::expect_located_error(GetParam());
}

const Case kCases[] = {
    {"rnd_with_two_arguments", "PRINT RND(1, 2)\n", "test.bas:1:7", "RND(n) takes 1 argument, not 2"},
    {"rnd_of_a_text", "PRINT RND(\"6\")\n", "test.bas:1:11", "argument 1 of RND(n) must be a number, not a string"},
    {"rnd_as_a_statement", "RND\n", "test.bas:1:1", "'RND' is a value, not a statement"},
    {"float_draw_into_a_string", "DIM s$\ns$ = RND\n", "test.bas:2:6", "cannot assign a number to s$"},
    {"randomize_with_two_seeds", "RANDOMIZE 1, 2\n", "test.bas:1:1", "RANDOMIZE seed takes 1 argument, not 2"},
    {"randomize_with_a_text", "RANDOMIZE \"x\"\n", "test.bas:1:11",
     "argument 1 of RANDOMIZE seed must be a number, not a string"},
    {"randomize_as_a_value", "PRINT RANDOMIZE\n", "test.bas:1:7", "RANDOMIZE is a statement and gives no value"},
    {"fix_without_its_number", "PRINT FIX\n", "test.bas:1:7", "FIX(number) takes 1 argument, not 0"},
    {"fix_with_two_numbers", "PRINT FIX(1, 2)\n", "test.bas:1:7", "FIX(number) takes 1 argument, not 2"},
    {"fix_of_a_text", "PRINT FIX(\"2.5\")\n", "test.bas:1:11", "argument 1 of FIX(number) must be a number, not a string"},
    {"fix_as_a_variable_name", "DIM fix AS DOUBLE\n", "test.bas:1:5", "'fix' is the name of a built-in"},
};

INSTANTIATE_TEST_SUITE_P(Language, RandomAndTruncationDiagnostics, testing::ValuesIn(kCases),
                         qxc_test::located_error_case_name);

}  // namespace
