// Substring search by 1-based positions.
#include <gtest/gtest.h>

#include <string>

#include "rtlib/data_list.h"

namespace {

StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }

struct FindCase {
    const char* needle;
    const char* haystack;
    int32_t start;
    int32_t expected;
};

void PrintTo(const FindCase& c, std::ostream* out) {
    *out << '"' << c.needle << "\" in \"" << c.haystack << "\" from " << c.start;
}

class TextFind : public testing::TestWithParam<FindCase> {};

TEST_P(TextFind, GivesThePositionOfTheFirstMatchFromStart) {
    const FindCase& c = GetParam();
    EXPECT_EQ(text_find(view(c.needle), view(c.haystack), c.start), c.expected)
        << "needle '" << c.needle << "' in '" << c.haystack << "' from " << c.start;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFind,
    testing::Values(FindCase{",", "a,b", 1, 2}, FindCase{",", "a,b", 2, 2},
                    FindCase{",", "a,b", 3, 0},             // past the only comma
                    FindCase{",", "a,b", 0, 0},             // start below 1
                    FindCase{",", "a,b", 4, 0},             // start beyond the text
                    FindCase{",", "a,b", -7, 0}, FindCase{",", "", 1, 0},
                    FindCase{"c", "abc", 1, 3},             // match on the last byte
                    FindCase{"bc", "abc", 2, 2}, FindCase{"bc", "abc", 3, 0},  // needle would stick out
                    FindCase{"abcd", "abc", 1, 0},
                    FindCase{"aab", "aaab", 1, 2},          // a failed partial match restarts one byte on
                    FindCase{"B", "abc", 1, 0},             // case-sensitive
                    FindCase{"::", "a::b::c", 3, 5},
                    FindCase{"", "abc", 1, 0}));            // an empty needle is never found

TEST(TextFindBounds, NeverLooksPastTheHaystacksLength) {
    // The bytes behind the length would match; they are not part of the text.
    const char bytes[] = "abcd";
    EXPECT_EQ(text_find(StrView{"cd", 2}, StrView{bytes, 3}, 1), 0);
    EXPECT_EQ(text_find(StrView{"d", 1}, StrView{bytes, 3}, 3), 0);
}

}  // namespace
