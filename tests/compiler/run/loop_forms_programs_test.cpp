// The three FOR forms run their whole 100 million passes as looptime makes
// them, and leave the index one step past the limit. A float loop that left
// values on the x87 stack would overflow it after eight runs, so the DOUBLE
// form runs nine times before the last pass count is printed.
#include <gtest/gtest.h>

#include "program_runner.h"

namespace {

TEST(LoopForms, EachFormMakesEveryPassOfLooptime) {
    qxc_test::RunResult r = qxc_test::compile_and_run(
        "DIM i AS INTEGER, k AS INTEGER, x AS DOUBLE, passes AS DOUBLE\n"
        "FOR i = 1 TO 100000000: NEXT\n"
        "PRINT i\n"
        "FOR i = 1 TO 100000000 STEP 1: NEXT\n"
        "PRINT i\n"
        "FOR x = 1 TO 100000000: passes = passes + 1: NEXT\n"
        "PRINT x; \" \"; passes\n"
        "FOR k = 1 TO 9\n"
        "  FOR x = 1 TO 3: NEXT\n"
        "NEXT\n"
        "PRINT x; \" \"; 1.5 * 2\n");
    ASSERT_TRUE(r.compiled) << r.diagnostics;
    EXPECT_EQ(r.output, "100000001\r\n100000001\r\n100000001 100000000\r\n4 3\r\n");
    EXPECT_EQ(r.status, 0);
}

}  // namespace
