// Field numbers, start positions and text lengths near 2^31 and negative
// ones: the search stays inside the text and never wraps round.
#include <gtest/gtest.h>

#include "support/huge_sizes.h"

namespace {

using namespace rt_test;

constexpr StrView kTwoFields{"a,b", 3};

StrView field_of_two(int32_t n) { return text_field(n, comma_text, kTwoFields); }
StrView position_text(int32_t position) { return signed_text(position); }
StrView find_from(int32_t start) { return position_text(text_find(StrView{"b", 1}, kTwoFields, start)); }
// A search from near the end of a text of 2^31 - 1 zero bytes.
StrView find_near_end_of_huge(int32_t back) {
    return position_text(text_find(StrView{"x", 1}, huge_zero_view(kLargestCount), kLargestCount - back));
}
// A needle as long as n, in a short text.
StrView find_long_needle(int32_t n) {
    StrView needle = n > 0 ? huge_zero_view(n) : StrView{"a", n};
    return position_text(text_find(needle, kTwoFields, 1));
}

class HugeFieldCount : public ::testing::TestWithParam<HugeCountCase> {};

TEST_P(HugeFieldCount, StaysInsideTheText) {
    ChildResult result = run_huge_count_case(GetParam());
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.output, GetParam().expected.output);
    EXPECT_EQ(result.exit_status, GetParam().expected.exit_status);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HugeFieldCount,
    ::testing::Values(
        HugeCountCase{"text_field", field_of_two, kLargestCount, gives("")},
        HugeCountCase{"text_field", field_of_two, kNearLargest, gives("")},
        // A field number below 1 takes the first field, as field 1 does.
        HugeCountCase{"text_field", field_of_two, kMinusOne, gives("a")},
        HugeCountCase{"text_field", field_of_two, kMostNegative, gives("a")},
        HugeCountCase{"text_find", find_from, kLargestCount, gives("0")},
        HugeCountCase{"text_find", find_from, kNearLargest, gives("0")},
        HugeCountCase{"text_find", find_from, kMinusOne, gives("0")},
        HugeCountCase{"text_find", find_from, kMostNegative, gives("0")},
        HugeCountCase{"text_find in a huge text", find_near_end_of_huge, 0, gives("0")},
        HugeCountCase{"text_find in a huge text", find_near_end_of_huge, 15, gives("0")},
        HugeCountCase{"text_find with a huge needle", find_long_needle, kLargestCount, gives("0")},
        HugeCountCase{"text_find with a huge needle", find_long_needle, kNearLargest, gives("0")},
        HugeCountCase{"text_find with a huge needle", find_long_needle, kMinusOne, gives("0")},
        HugeCountCase{"text_find with a huge needle", find_long_needle, kMostNegative, gives("0")}));

}  // namespace
