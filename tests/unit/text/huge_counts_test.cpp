// String functions at counts and lengths near 2^31 and negative ones: a
// result the heap cannot hold ends the program with "Insufficient memory";
// nothing is ever written past a buffer.
#include <gtest/gtest.h>

#include "support/huge_sizes.h"

namespace {

using namespace rt_test;

constexpr StrView kAbc{"abc", 3};

StrView run_of_x(int32_t n) { return string_of_char("x", n); }
StrView left_of_abc(int32_t n) { return left_text(n, kAbc); }
StrView right_of_abc(int32_t n) { return right_text(n, kAbc); }
// A view of length n: near 2^31 it lies over a zeroed mapping that long,
// so the bytes are really there and only the sizes are under test.
StrView view_of_length(int32_t n) { return n > 0 ? huge_zero_view(n) : StrView{"abc", n}; }
StrView trim_left_of(int32_t n) { return trim_left(view_of_length(n)); }
StrView trim_right_of(int32_t n) { return trim_right(view_of_length(n)); }

class HugeStringFunctionCount : public ::testing::TestWithParam<HugeCountCase> {};

TEST_P(HugeStringFunctionCount, EndsWithInsufficientMemoryOrGivesItsText) {
    ChildResult result = run_huge_count_case(GetParam());
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.output, GetParam().expected.output);
    EXPECT_EQ(result.exit_status, GetParam().expected.exit_status);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HugeStringFunctionCount,
    ::testing::Values(
        HugeCountCase{"string_of_char", run_of_x, kLargestCount, kOutOfMemory},
        HugeCountCase{"string_of_char", run_of_x, kNearLargest, kOutOfMemory},
        HugeCountCase{"string_of_char", run_of_x, kMinusOne, gives("")},
        HugeCountCase{"string_of_char", run_of_x, kMostNegative, gives("")},
        HugeCountCase{"left_text", left_of_abc, kLargestCount, gives("abc")},
        HugeCountCase{"left_text", left_of_abc, kNearLargest, gives("abc")},
        HugeCountCase{"left_text", left_of_abc, kMinusOne, gives("")},
        HugeCountCase{"left_text", left_of_abc, kMostNegative, gives("")},
        HugeCountCase{"right_text", right_of_abc, kLargestCount, gives("abc")},
        HugeCountCase{"right_text", right_of_abc, kNearLargest, gives("abc")},
        HugeCountCase{"right_text", right_of_abc, kMinusOne, gives("")},
        HugeCountCase{"right_text", right_of_abc, kMostNegative, gives("")},
        HugeCountCase{"trim_left", trim_left_of, kLargestCount, kOutOfMemory},
        HugeCountCase{"trim_left", trim_left_of, kNearLargest, kOutOfMemory},
        HugeCountCase{"trim_left", trim_left_of, kMinusOne, gives("")},
        HugeCountCase{"trim_left", trim_left_of, kMostNegative, gives("")},
        HugeCountCase{"trim_right", trim_right_of, kLargestCount, kOutOfMemory},
        HugeCountCase{"trim_right", trim_right_of, kNearLargest, kOutOfMemory},
        HugeCountCase{"trim_right", trim_right_of, kMinusOne, gives("")},
        HugeCountCase{"trim_right", trim_right_of, kMostNegative, gives("")}));

}  // namespace
