// Fields of a text split at a delimiter: the exact bytes between delimiters.
#include <gtest/gtest.h>

#include <string>

#include "rtlib/core.h"
#include "rtlib/data_list.h"

namespace {

// Checks text_field against a table of texts, delimiters and field numbers, then checks how long
// its results last and which bytes it reads. The table cases compare the returned bytes with a
// literal. The later tests hold returned views across further calls: non-empty results sit in a
// ring of eight temporaries, so the number of fields taken between two reads matters.
StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }
std::string str(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

struct FieldCase {
    int32_t n;
    const char* delimiter;
    const char* text;
    const char* expected;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << "field " << c.n << " of \"" << c.text << "\" at \"" << c.delimiter << '"';
}

class TextField : public testing::TestWithParam<FieldCase> {};

TEST_P(TextField, TakesTheNthField) {
    const FieldCase& c = GetParam();
    // The strings behind both views die at the end of this statement, so the field can be read
    // below only because it does not point into them.
    StrView field = text_field(c.n, view(c.delimiter), view(c.text));
    EXPECT_EQ(str(field), c.expected) << "field " << c.n << " of '" << c.text << "'";
    ASSERT_NE(field.data, nullptr);
    EXPECT_EQ(field.data[field.length], '\0') << "every result is NUL-terminated";
}

// Field 2 of "aaab" at "aa": the delimiter matches bytes 1 and 2, the search resumes at byte 3,
// and the rest, "ab", holds no further match.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextField,
    testing::Values(FieldCase{1, ",", "a,b", "a"}, FieldCase{2, ",", "a,b", "b"},
                    FieldCase{3, ",", "a,b", ""},           // fewer fields than asked for
                    FieldCase{2, ",", "a,", ""}, FieldCase{2, ",", "a,,b", ""},
                    FieldCase{3, ",", "a,,b", "b"}, FieldCase{1, ",", ",x", ""},
                    FieldCase{1, ",", "abc", "abc"},        // no delimiter: field 1 is all
                    FieldCase{2, ",", "abc", ""}, FieldCase{1, ",", "", ""},
                    FieldCase{2, ",", "a, 5", " 5"},        // blanks are kept
                    FieldCase{1, ",", "\"q\",x", "\"q\""},  // quotes are bytes like any other
                    FieldCase{2, "::", "a::b::c", "b"}, FieldCase{3, "::", "a::b::c", "c"},
                    FieldCase{2, "aa", "aaab", "ab"},       // the search goes on behind a delimiter
                    // Numbers below 1 end at the first delimiter found.
                    FieldCase{0, ",", "a,b", "a"}, FieldCase{-3, ",", "a,b", "a"},
                    FieldCase{0, ",", "ab", ""}));

TEST(TextFieldTemporaries, AFieldIsACopyInATemporary) {
    std::string text = "left,right";
    StrView field = text_field(2, StrView{",", 1}, view(text));
    // Ten bytes replace ten bytes, so a field still pointing into the text would now read XXXXX.
    text.assign("XXXXXXXXXX");
    EXPECT_EQ(str(field), "right");
}

TEST(TextFieldTemporaries, AnEmptyResultTakesNoTemporary) {
    StrView kept = text_field(1, StrView{",", 1}, StrView{"kept", 4});
    // Seven more temporaries would bring the ring back to kept's record.
    for (int i = 0; i < 7; ++i) {
        // Two kinds of empty result: a field of an empty text and a field past the last. If either
        // kind took a temporary, its seven calls would make "next" the eighth after "kept" and
        // overwrite it.
        EXPECT_EQ(text_field(1, StrView{",", 1}, StrView{"", 0}).length, 0);
        EXPECT_EQ(text_field(3, StrView{",", 1}, StrView{"a,b", 3}).length, 0);
    }
    StrView next = text_field(1, StrView{",", 1}, StrView{"next", 4});
    EXPECT_EQ(str(kept), "kept");
    EXPECT_EQ(str(next), "next");
}

TEST(TextFieldTemporaries, TheEighthFieldAfterOneReusesItsTemporary) {
    StrView first = text_field(1, StrView{",", 1}, StrView{"first", 5});
    for (int i = 0; i < 7; ++i) text_field(1, StrView{",", 1}, StrView{"other", 5});
    StrView ninth = text_field(1, StrView{",", 1}, StrView{"ninth", 5});
    EXPECT_EQ(ninth.data, first.data);
}

TEST(TextFieldBounds, TakesOnlyTheBytesWithinTheTextsLength) {
    const char bytes[] = "a,bcd";
    // Length 3 ends the text after b; reading on to the terminator would give bcd.
    EXPECT_EQ(str(text_field(2, StrView{",", 1}, StrView{bytes, 3})), "b");
}

TEST(TextFieldBounds, AFieldLongerThanATemporarysFirstBufferIsWhole) {
    std::string text = "x," + std::string(1000, 'y') + ",z";
    EXPECT_EQ(str(text_field(2, StrView{",", 1}, view(text))), std::string(1000, 'y'));
}

TEST(TextFieldBounds, AnEmptyDelimiterNeverSplits) {
    EXPECT_EQ(str(text_field(1, StrView{"", 0}, StrView{"a,b", 3})), "a,b");
    EXPECT_EQ(str(text_field(2, StrView{"", 0}, StrView{"a,b", 3})), "");
}

}  // namespace
