// Compile-and-run cases for the core language: program text in, exact
// output bytes and exit status out.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

struct Case {
    const char* name;
    const char* source;
    const char* output;
    int status;
};

class CorePrograms : public testing::TestWithParam<Case> {};

TEST_P(CorePrograms, PrintExactly) {
    const Case& c = GetParam();
    qxc_test::expect_program_output(c.source, "", c.output, c.status);
}

const Case kCases[] = {
    {"recursive_fibonacci",
     "FUNCTION fib(n AS INTEGER) AS INTEGER\n"
     "  IF n < 2 THEN fib = n ELSE fib = fib(n - 1) + fib(n - 2)\n"
     "END FUNCTION\n"
     "PRINT fib(20)\n",
     "6765\r\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Language, CorePrograms, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
