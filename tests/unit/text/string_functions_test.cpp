// String +, LEFT$, RIGHT$, LTRIM$, RTRIM$, runs of one character and the
// VARIANT cell.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rtlib/rtlib.h"
#include "support/child_process.h"

namespace {

// Runs the string functions from a table of deferred calls, then checks how long their results
// live and how a VARIANT cell is written and read. view lends a std::string's bytes without
// copying, so the string must outlive the call, while text copies a result out by its length,
// embedded NULs included. Results sit in temporaries that later calls reuse, so they are made and
// read inside the test that needs them.
StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }
std::string text(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

// Holds the call and not its result: the table is built before the tests run, and a StrView stored
// there would point into a temporary that later calls overwrite.
struct FunctionCase {
    const char* name;
    std::function<StrView()> call;
    std::string expected;
};

class StringFunction : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(StringFunction, GivesTheExpectedText) {
    StrView result = GetParam().call();
    EXPECT_EQ(text(result), GetParam().expected);
    // The length does not count this NUL, yet each result must have one behind it, even an empty
    // one.
    EXPECT_EQ(result.data[result.length], '\0');
}

const std::string kBlankTabText = "  \tab c ";
const std::string kTrailing = "ab c \t ";

// Counts are forgiving: above the length they give the whole text, below zero an empty one. Texts
// with a NUL are built with an explicit length, since the plain constructor would stop at it.
// Joining keeps both NULs, but trim_left ends at the first, so " a\0b" gives "a".
INSTANTIATE_TEST_SUITE_P(
    Table, StringFunction,
    ::testing::Values(
        FunctionCase{"Join", [] { return concat_text(view("ab"), view("cde")); }, "abcde"},
        FunctionCase{"JoinEmptyLeft", [] { return concat_text(view(""), view("x")); }, "x"},
        FunctionCase{"JoinEmptyRight", [] { return concat_text(view("x"), empty_text); }, "x"},
        FunctionCase{"JoinEmpty", [] { return concat_text(empty_text, empty_text); }, ""},
        FunctionCase{"JoinKeepsNuls",
                     [] { return concat_text(view(std::string("a\0", 2)), view(std::string("\0b", 2))); },
                     std::string("a\0\0b", 4)},
        FunctionCase{"JoinPastOneBlock",
                     [] { return concat_text(view(std::string(300, 'a')), view(std::string(5000, 'b'))); },
                     std::string(300, 'a') + std::string(5000, 'b')},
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
    // A copy, because comparing the view with itself would hold even after its bytes were
    // overwritten.
    std::string kept = text(first);
    for (int i = 0; i < 6; ++i) left_text(1, view("x"));
    EXPECT_EQ(text(first), kept);  // seven later temporaries leave it alone
}

TEST(StringFunction, AJoinOfATemporaryKeepsItsText) {
    StrView left = left_text(3, view("abcdef"));
    // The inner join takes a new temporary while left is still needed, giving "abc!"; the outer
    // one then reads both and gives "abcabc!".
    EXPECT_EQ(text(concat_text(left, concat_text(left, view("!")))), "abcabc!");
}

TEST(Variant, HoldsAFloatOrAText) {
    VariantCell cell{};
    // Tag 0 stores the number and tag 1 the text; the argument for the other kind is a filler.
    variant_set(&cell, 0, 2.5L, empty_text);
    long double number = 0;
    variant_get(&cell, &number);
    EXPECT_EQ(number, 2.5L);
    const std::string hello = "hello";
    // The same cell goes from number to text, so the new tag must replace the old one. variant_get
    // then returns the text, where it wrote through the pointer before.
    variant_set(&cell, 1, 0, view(hello));
    EXPECT_EQ(text(variant_get(&cell, &number)), "hello");
}

// A VARIANT read as a number or as a text: the value of the kind it holds,
// or the variant type error for the other kind.
TEST(Variant, ReadAsTheKindItHolds) {
    VariantCell cell{};
    variant_set(&cell, 0, -7.25L, empty_text);
    EXPECT_EQ(variant_number(&cell), -7.25L);
    const std::string hello = "hello";
    variant_set(&cell, 1, 0, view(hello));
    EXPECT_EQ(text(variant_text(&cell)), "hello");
}

TEST(Variant, ReadAsTheOtherKindIsTheVariantTypeError) {
    for (uint16_t tag : {0, 1}) {
        // The error ends the process, so each read runs in a child, whose output and exit status
        // can be examined afterwards.
        auto result = rt_test::run_in_child([tag] {
            VariantCell cell{};
            variant_set(&cell, tag, 1.0L, text_literal("t"));
            if (tag == 0) variant_text(&cell);
            else variant_number(&cell);
            // Reached only if the read came back instead of ending the process; 99 cannot be
            // mistaken for the expected 6.
            return 99;
        });
        EXPECT_EQ(result.output, "Variant type error \r\n") << tag;
        EXPECT_EQ(result.exit_status, 6) << tag;
    }
}

}  // namespace
