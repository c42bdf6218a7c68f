// Records: the packed layout of MyType, fixed-length string fields and
// record copies.
#include <cstddef>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "rtlib/core.h"
#include "rtlib/records.h"

namespace {

// Borrows the string's bytes without the NUL. A temporary made from a literal lives until the end
// of the full expression, long enough for the call it is passed to, but the view must not be kept
// longer.
StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }
std::string text_of(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

// The sizes add up to 4 + 4 + 2 + 2 + 32 = 44 with no padding. Any change of order, width or
// packing moves a field and breaks code that relies on these offsets.
TEST(RecordLayout, MyTypeFieldsLieBackToBack) {
    EXPECT_EQ(sizeof(MyType), 44u);
    EXPECT_EQ(alignof(MyType), 1u);
    EXPECT_EQ(offsetof(MyType, top), 0u);
    EXPECT_EQ(offsetof(MyType, bottom), 4u);
    EXPECT_EQ(offsetof(MyType, left), 8u);
    EXPECT_EQ(offsetof(MyType, right), 10u);
    EXPECT_EQ(offsetof(MyType, text), 12u);
    EXPECT_EQ(sizeof(MyType::text), 32u);
}

TEST(RecordLayout, SixteenBitFieldsAreStoredInTwoBytesAndReadUnsigned) {
    // One byte more than the record, so that it can start at raw + 1. Each index below is
    // therefore 1 plus the field's offset.
    unsigned char raw[45] = {};
    auto* record = reinterpret_cast<MyType*>(raw + 1);  // records need no alignment
    record->left = 0xFFFF;
    record->right = 10;
    EXPECT_EQ(raw[1 + 8], 0xFF);
    EXPECT_EQ(raw[1 + 9], 0xFF);
    // The low byte comes first, so the value 10 shows at offset 10 and its high byte, 0, at offset
    // 11.
    EXPECT_EQ(raw[1 + 10], 10);
    EXPECT_EQ(raw[1 + 12], 0);  // nothing spilled into text
    // A signed 16-bit field would be sign-extended here and give 4294967295.
    uint32_t widened = record->left;
    EXPECT_EQ(widened, 65535u);
}

struct AssignRow {
    const char* name;
    std::string text;
    std::string read_back;
    size_t bytes_written;  // text bytes plus the NUL, at most the width
};

class FixedStringAssign : public testing::TestWithParam<AssignRow> {};

// The field starts full of 'x', so every byte the assignment must not touch
// can be seen.
TEST_P(FixedStringAssign, CopiesTextAndNulWithinTheWidth) {
    const AssignRow& row = GetParam();
    char field[32];
    std::memset(field, 'x', sizeof field);
    fixed_string_assign(view(row.text), field, sizeof field);
    size_t copied = row.text.size() < 32 ? row.text.size() : 32;
    EXPECT_EQ(std::string(field, copied), row.text.substr(0, copied));
    // Texts of 32 bytes or more fill the field and leave no room for a NUL. Both counts are then
    // 32, and field[32] would lie outside the array.
    if (row.bytes_written > copied) EXPECT_EQ(field[copied], '\0');
    // For the empty text only byte 0 may change, so the other 31 must still be 'x'.
    for (size_t i = row.bytes_written; i < sizeof field; ++i) EXPECT_EQ(field[i], 'x') << i;
    EXPECT_EQ(text_of(fixed_string_text(field, sizeof field)), row.read_back);
}

// The rows sit around the width of 32: 31 bytes is the longest text that still gets its NUL, 32
// fills the field exactly, and 40 is cut to 32.
INSTANTIATE_TEST_SUITE_P(Widths, FixedStringAssign, testing::Values(
    AssignRow{"Empty", "", "", 1},
    AssignRow{"TwentyOneBytes", "Our First UDT String!", "Our First UDT String!", 22},
    AssignRow{"ThirtyOneBytes", std::string(31, 'a'), std::string(31, 'a'), 32},
    AssignRow{"ThirtyTwoBytes", std::string(32, 'b'), std::string(32, 'b'), 32},
    AssignRow{"LongerThanField", std::string(40, 'c'), std::string(32, 'c'), 32}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedString, ShorterTextKeepsTheTailOfTheEarlierOne) {
    MyType box{};
    fixed_string_assign(view("Our First UDT String!"), box.text, sizeof box.text);
    // Writes 18 bytes and a NUL at index 18, over the "n" of the earlier "String!". Indexes 19 to
    // 21 are left as they were.
    fixed_string_assign(view("Second UDT String."), box.text, sizeof box.text);
    EXPECT_EQ(text_of(fixed_string_text(box.text, sizeof box.text)), "Second UDT String.");
    // Behind the new NUL: "g!" and the NUL of the earlier text.
    EXPECT_EQ(std::string(box.text + 18, 4), std::string("\0g!\0", 4));
}

TEST(FixedString, SourceNeedNotEndInNul) {
    const char bytes[] = "abcdef";
    char field[8];
    std::memset(field, 'x', sizeof field);
    // The source goes on with "d" after the three bytes of the view. The NUL at index 3 and the
    // 'x' at index 4 show that the length, not a NUL in the source, ends the copy.
    fixed_string_assign(StrView{bytes, 3}, field, sizeof field);
    EXPECT_EQ(std::string(field, 5), std::string("abc\0x", 5));
}

TEST(FixedString, ReadingPointsIntoTheRecord) {
    MyType box{};
    fixed_string_assign(view("in place"), box.text, sizeof box.text);
    // The view is no copy: it shows later writes to the field and must not outlive the record.
    StrView v = fixed_string_text(box.text, sizeof box.text);
    EXPECT_EQ(v.data, box.text);
    EXPECT_EQ(v.length, 8);
}

TEST(RecordCopy, IsOneByteCopyOfTheWholeRecord) {
    MyType box{};
    MyType fox{};
    box.top = 1;
    box.bottom = 2;
    fixed_string_assign(view("Our First UDT String!"), box.text, sizeof box.text);
    // The shorter second text leaves bytes of the first behind its NUL. A copy that stopped at the
    // NUL would lose them and fail the memcmp below.
    fixed_string_assign(view("Second UDT String."), box.text, sizeof box.text);
    // The source comes first and the destination second, the reverse of memcpy.
    copy_bytes(&box, &fox, sizeof(MyType));

    EXPECT_EQ(std::memcmp(&box, &fox, sizeof(MyType)), 0);  // bytes behind the NUL too
    EXPECT_EQ(fox.top, 1);
    EXPECT_EQ(fox.bottom, 2);
    EXPECT_EQ(text_of(fixed_string_text(fox.text, sizeof fox.text)), "Second UDT String.");

    // The text lies inside the record rather than behind a pointer, so changing the copy must
    // leave the source as it was.
    fox.left = 5;
    fox.right = 10;
    fixed_string_assign(view("changed"), fox.text, sizeof fox.text);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 0);
    EXPECT_EQ(text_of(fixed_string_text(box.text, sizeof box.text)), "Second UDT String.");
}

}  // namespace
