// LEFT$, RIGHT$, LTRIM$, RTRIM$ and runs of one character.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rtlib/rtlib.h"

namespace {

StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }
std::string text(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

struct FunctionCase {
    const char* name;
    std::function<StrView()> call;
    std::string expected;
};

class StringFunction : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(StringFunction, GivesTheExpectedText) {
    StrView result = GetParam().call();
    EXPECT_EQ(text(result), GetParam().expected);
    EXPECT_EQ(result.data[result.length], '\0');
}

const std::string kBlankTabText = "  \tab c ";
const std::string kTrailing = "ab c \t ";

INSTANTIATE_TEST_SUITE_P(
    Table, StringFunction,
    ::testing::Values(
        FunctionCase{"RunOfBlanks", [] { return string_of_char(" ", 20); }, std::string(20, ' ')},
        FunctionCase{"RunOfZero", [] { return string_of_char("x", 0); }, ""},
        FunctionCase{"RunNegative", [] { return string_of_char("x", -5); }, ""},
        FunctionCase{"LeftWhole", [] { return left_text(5, view("3.25")); }, "3.25"},
        FunctionCase{"LeftTwo", [] { return left_text(2, view("abc")); }, "ab"},
        FunctionCase{"LeftNegative", [] { return left_text(-3, view("abc")); }, ""},
        FunctionCase{"RightFour", [] { return right_text(4, view("0000001F")); }, "001F"},
        FunctionCase{"RightWhole", [] { return right_text(9, view("abc")); }, "abc"},
        FunctionCase{"RightNegative", [] { return right_text(-1, view("abc")); }, ""},
        FunctionCase{"TrimLeft", [] { return trim_left(view(kBlankTabText)); }, "ab c "},
        FunctionCase{"TrimLeftStopsAtNul",
                     [] { return trim_left(view(std::string(" a\0b", 4))); }, "a"},
        FunctionCase{"TrimRight", [] { return trim_right(view(kTrailing)); }, "ab c"},
        FunctionCase{"TrimLeftBlanksOnly", [] { return trim_left(view("   ")); }, ""},
        FunctionCase{"TrimRightBlanksOnly", [] { return trim_right(view(" \t ")); }, ""},
        FunctionCase{"TrimKeepsLineEnds", [] { return trim_right(view("a\r\n")); }, "a\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringFunction, ResultsLiveInTemporariesUntilTheRingComesBack) {
    StrView first = left_text(3, view("first"));
    std::string kept = text(first);
    for (int i = 0; i < 6; ++i) left_text(1, view("x"));
    EXPECT_EQ(text(first), kept);  // seven later temporaries leave it alone
}

TEST(Variant, HoldsAFloatOrAText) {
    VariantCell cell{};
    variant_set(&cell, 0, 2.5L, empty_text);
    long double number = 0;
    variant_get(&cell, &number);
    EXPECT_EQ(number, 2.5L);
    const std::string hello = "hello";
    variant_set(&cell, 1, 0, view(hello));
    EXPECT_EQ(text(variant_get(&cell, &number)), "hello");
}

}  // namespace
