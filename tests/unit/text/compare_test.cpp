// Orderings of texts and numbers as compiled conditions use them.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "rtlib/text.h"

namespace {

StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }

struct TextCase {
    std::string a, b;
    int32_t expected;
};

class CompareText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CompareText, OrdersBytesUnsignedThenByLength) {
    EXPECT_EQ(compare_text(view(GetParam().a), view(GetParam().b)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, CompareText,
                         ::testing::Values(TextCase{"", "", 0}, TextCase{"a", "", 1}, TextCase{"", "a", -1},
                                           TextCase{"abc", "abd", -1}, TextCase{"abc", "ab", 1},
                                           TextCase{"ab", "abc", -1}, TextCase{"B", "a", -1},
                                           TextCase{"\xE9", "z", 1}, TextCase{"", std::string(1, '\0'), -1},
                                           TextCase{"same", "same", 0}));

TEST(CompareText, TouchesNothingBeyondTheShorterText) {
    // b's length says 2, but only its first two bytes may be read.
    const char a[] = "abc";
    const char b[] = {'a', 'b'};
    EXPECT_EQ(compare_text(StrView{a, 3}, StrView{b, 2}), 1);
}

struct NumberCase {
    long double l, r;
    int32_t expected;
};

class CompareNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CompareNumbers, GivesTheSignOfRightMinusLeft) {
    EXPECT_EQ(compare_numbers(GetParam().l, GetParam().r), GetParam().expected);
}

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Table, CompareNumbers,
                         ::testing::Values(NumberCase{1, 2, 1}, NumberCase{2, 1, -1}, NumberCase{3, 3, 0},
                                           NumberCase{-0.0L, 0.0L, 0}, NumberCase{kNaN, 1, 0},
                                           NumberCase{1, kNaN, 0}, NumberCase{kNaN, kNaN, 0}));

// IF NOT relation takes the branch the opposite way; the relation comes from
// compare_numbers(left, right) as the compiled code forms it.
TEST(Relations, NotNegatesEachRelationExactly) {
    auto c = [](long double l, long double r) { return compare_numbers(l, r); };
    EXPECT_TRUE(!(c(1, 1) == 0) == false);  // NOT 1 = 1
    EXPECT_TRUE(!(c(2, 1) == 0) == true);   // NOT 2 = 1
    EXPECT_TRUE(c(2, 1) < 0);               // 2 > 1
    EXPECT_TRUE(c(1, 2) > 0);               // 1 < 2
    EXPECT_TRUE(c(0, 0) >= 0 && c(0, 0) <= 0);
    EXPECT_TRUE(c(kNaN, 1) == 0);  // NaN compares as equal: = is true
}

}  // namespace
