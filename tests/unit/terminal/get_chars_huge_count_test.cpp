// GET$ with a count near 2^31 while input is pending: the buffer for the
// count cannot be had, so the program ends with "Insufficient memory"
// before a byte is read; a negative count reads nothing.
#include <gtest/gtest.h>

#include "support/huge_sizes.h"

namespace {

using namespace rt_test;

class GetCharsHugeCount : public ::testing::TestWithParam<HugeCountCase> {};

TEST_P(GetCharsHugeCount, EndsWithInsufficientMemoryOrReadsNothing) {
    ChildResult result = run_huge_count_case(GetParam());
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.output, GetParam().expected.output);
    EXPECT_EQ(result.exit_status, GetParam().expected.exit_status);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GetCharsHugeCount,
    ::testing::Values(HugeCountCase{"get_chars", get_chars, kLargestCount, kOutOfMemory, "pending"},
                      HugeCountCase{"get_chars", get_chars, kNearLargest, kOutOfMemory, "pending"},
                      HugeCountCase{"get_chars", get_chars, kMinusOne, gives(""), "pending"},
                      HugeCountCase{"get_chars", get_chars, kMostNegative, gives(""), "pending"}));

}  // namespace
