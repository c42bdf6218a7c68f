// MID$, TRIM$, UCASE$, LCASE$, OCT$ and STRING$ of a code; INSTR; the MID$
// statement.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "rtlib/rtlib.h"

namespace {

// Checks the functions that cut, convert and search text, then the assignment that overwrites part
// of a string in place. The first group returns views into runtime temporaries, so each table
// entry stores a call that runs inside its test, and text copies the result before it is compared.
// The in-place tests instead own a DynString, which they fill with string_assign, change with
// mid_assign and give back with string_release. Positions count from 1 throughout.
StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }
std::string text(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

// The expected text is a std::string so that it can hold a NUL; a plain char pointer would cut
// "a\0b" short.
struct TextCase {
    const char* name;
    std::function<StrView()> call;
    std::string expected;
};

class SubstringFunction : public ::testing::TestWithParam<TextCase> {};

TEST_P(SubstringFunction, GivesTheExpectedText) {
    StrView result = GetParam().call();
    EXPECT_EQ(text(result), GetParam().expected);
    EXPECT_EQ(result.data[result.length], '\0');
}

const std::string kHello = "hello";
// Holds the ASCII neighbours of the letter ranges, @ and [ around A-Z and ` and { around a-z, so a
// bound that is off by one would change them. The bytes above 0x7F must come through both
// conversions untouched.
const std::string kMixed = "Quelbrix 2.0: \xC3\x89t\xE9 [a-z]{}@`";

// A start below 1 becomes 1 without shortening the count: start 0 with count 2 gives "he", not
// "h". INT_MAX as count means up to the end, and adding it to the start would overflow 32 bits, as
// would subtracting 1 from INT_MIN. Octal texts have a fixed 11 digits: ten groups of three bits
// and a top digit for the last two, so at most 3. A character code counts by its low byte: 298 is
// 42, the asterisk.
INSTANTIATE_TEST_SUITE_P(
    Table, SubstringFunction,
    ::testing::Values(
        TextCase{"MidMiddle", [] { return mid_text(view(kHello), 2, 3); }, "ell"},
        TextCase{"MidToEnd", [] { return mid_text(view(kHello), 3, INT_MAX); }, "llo"},
        TextCase{"MidPastEndShortens", [] { return mid_text(view(kHello), 4, 10); }, "lo"},
        TextCase{"MidLastByte", [] { return mid_text(view(kHello), 5, 1); }, "o"},
        TextCase{"MidStartPastEnd", [] { return mid_text(view(kHello), 6, 1); }, ""},
        TextCase{"MidStartZeroCountsAsOne", [] { return mid_text(view(kHello), 0, 2); }, "he"},
        TextCase{"MidStartNegative", [] { return mid_text(view(kHello), INT_MIN, 1); }, "h"},
        TextCase{"MidCountZero", [] { return mid_text(view(kHello), 2, 0); }, ""},
        TextCase{"MidCountNegative", [] { return mid_text(view(kHello), 2, -1); }, ""},
        TextCase{"MidOfEmpty", [] { return mid_text(empty_text, 1, 1); }, ""},
        TextCase{"MidKeepsNul", [] { return mid_text(view(std::string("a\0b", 3)), 1, 3); }, std::string("a\0b", 3)},
        TextCase{"TrimBoth", [] { return trim_both(view(" \t a b \t ")); }, "a b"},
        TextCase{"TrimBothBlanksOnly", [] { return trim_both(view("  \t")); }, ""},
        TextCase{"TrimBothNothingToTrim", [] { return trim_both(view("ab")); }, "ab"},
        TextCase{"Upper", [] { return upper_text(view(kMixed)); }, "QUELBRIX 2.0: \xC3\x89T\xE9 [A-Z]{}@`"},
        TextCase{"Lower", [] { return lower_text(view(kMixed)); }, "quelbrix 2.0: \xC3\x89t\xE9 [a-z]{}@`"},
        TextCase{"UpperEmpty", [] { return upper_text(empty_text); }, ""},
        TextCase{"OctalSmall", [] { return octal_text(8); }, "00000000010"},
        TextCase{"OctalByte", [] { return octal_text(255); }, "00000000377"},
        TextCase{"OctalAllOnes", [] { return octal_text(0xFFFFFFFFu); }, "37777777777"},
        TextCase{"BinaryZero", [] { return binary_text(0); }, std::string(32, '0')},
        TextCase{"BinaryFive", [] { return binary_text(5); }, std::string(29, '0') + "101"},
        TextCase{"BinaryTopBit", [] { return binary_text(0x80000000u); }, "1" + std::string(31, '0')},
        TextCase{"BinaryAllOnes", [] { return binary_text(0xFFFFFFFFu); }, std::string(32, '1')},
        TextCase{"StringOfCode", [] { return string_of_char(char_text(65).data, 3); }, "AAA"},
        TextCase{"StringOfCodeLowByte", [] { return string_of_char(char_text(256 + 42).data, 2); }, "**"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PositionCase {
    const char* name;
    int32_t start;
    const char* s;
    const char* t;
    int32_t expected;
};

class TextPosition : public ::testing::TestWithParam<PositionCase> {};

// The strings made for view live until the comparison is done, which is long enough because the
// result is a plain number.
TEST_P(TextPosition, FindsTheFirstOccurrence) {
    const PositionCase& c = GetParam();
    EXPECT_EQ(text_position(c.start, view(c.s), view(c.t)), c.expected);
}

// The result counts from the beginning of the text and not from the start position: searching
// "abcabc" for "bc" from 3 gives 5. An empty search text is found at the start itself, up to one
// past the end: for "abc", start 4 gives 4 and start 5 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TextPosition,
    ::testing::Values(PositionCase{"First", 1, "abcabc", "bc", 2}, PositionCase{"FromStart", 3, "abcabc", "bc", 5},
                      PositionCase{"AtStart", 5, "abcabc", "bc", 5}, PositionCase{"NotFound", 1, "abcabc", "cb", 0},
                      PositionCase{"PastEnd", 7, "abcabc", "c", 0}, PositionCase{"StartBelowOne", -4, "abc", "a", 1},
                      PositionCase{"WholeText", 1, "abc", "abc", 1}, PositionCase{"LongerThanText", 1, "ab", "abc", 0},
                      PositionCase{"EmptyFindsStart", 3, "abc", "", 3},
                      PositionCase{"EmptyAtEndPlusOne", 4, "abc", "", 4},
                      PositionCase{"EmptyPastEnd", 5, "abc", "", 0}, PositionCase{"EmptyInEmpty", 1, "", "", 1},
                      PositionCase{"CaseMatters", 1, "ABC", "b", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected text is as long as the target in each case, as the assignment never grows or
// shrinks it.
struct MidAssignCase {
    const char* name;
    const char* target;
    int32_t start;
    int32_t count;
    const char* t;
    const char* expected;
};

class MidAssign : public ::testing::TestWithParam<MidAssignCase> {};

TEST_P(MidAssign, OverwritesInPlaceKeepingTheLength) {
    const MidAssignCase& c = GetParam();
    // Begins zeroed so that string_assign sees an empty string and not stray pointers.
    DynString s{};
    std::string target = c.target;
    string_assign(target.data(), &s, static_cast<int32_t>(target.size()));
    mid_assign(&s, c.start, c.count, view(c.t));
    EXPECT_EQ(std::string(s.data, static_cast<size_t>(s.length)), c.expected);
    EXPECT_EQ(s.data[s.length], '\0');
    // s owns its text, unlike a result from the ring, so the test has to release it.
    string_release(&s);
}

// The bytes written are the smallest of the count, the new text's length and the room from the
// start position: "LOOO" at 4 in "hello" has room for two, giving "helLO". A start past the end
// leaves no room and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, MidAssign,
    ::testing::Values(MidAssignCase{"Middle", "hello", 2, INT_MAX, "EL", "hELlo"},
                      MidAssignCase{"CountLimits", "hello", 2, 1, "EL", "hEllo"},
                      MidAssignCase{"StopsAtEnd", "hello", 4, INT_MAX, "LOOO", "helLO"},
                      MidAssignCase{"StartPastEnd", "hello", 6, INT_MAX, "X", "hello"},
                      MidAssignCase{"StartBelowOne", "hello", 0, INT_MAX, "J", "Jello"},
                      MidAssignCase{"EmptyText", "hello", 1, INT_MAX, "", "hello"},
                      MidAssignCase{"CountZero", "hello", 1, 0, "X", "hello"},
                      MidAssignCase{"EmptyTarget", "", 1, INT_MAX, "X", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// MID$(a$, 2) = a$: the source is the target's own text, overlapping the
// bytes being written.
TEST(MidAssign, TakesItsOwnTextAsTheSource) {
    DynString s{};
    string_assign("abcde", &s, 5);
    // Target and source overlap, the target one byte higher. Copying upwards byte by byte would
    // read what it had just written and give "aaaaa".
    mid_assign(&s, 2, INT_MAX, StrView{s.data, s.length});
    EXPECT_EQ(std::string(s.data, 5), "aabcd");
    string_assign("abcde", &s, 5);
    // Now the source lies above the target, so copying downwards would fail instead, giving
    // "edede". The two cases together rule out any fixed direction. The view is built from s.data
    // after the new assignment, so it cannot point at an older buffer.
    mid_assign(&s, 1, INT_MAX, StrView{s.data + 2, 3});
    EXPECT_EQ(std::string(s.data, 5), "cdede");
    string_release(&s);
}

}  // namespace
