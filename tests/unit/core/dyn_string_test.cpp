// Dynamic strings: capacities, growth points, cursor writes and the ring of
// temporaries.
#include <gtest/gtest.h>

#include <string>

#include "rtlib/core.h"

namespace {

// Follows a DynString record through its life: string_alloc gives it a buffer in whole 256-byte
// blocks, string_assign writes from the front, string_append writes at the cursor and grows the
// buffer when needed, and string_release empties it. The tests watch capacity, cursor, length and
// the closing NUL together, since these must agree after each call. The text is read by length
// here, so a missing NUL needs its own check.
std::string text_of(const DynString& s) { return std::string(s.data, s.length); }

class DynStringTest : public ::testing::Test {
protected:
    // Also runs after a test that has already released s, so releasing a record without a buffer
    // must work.
    void TearDown() override { string_release(&s); }
    // Starts zeroed, which is the unprepared state that string_append has to cope with.
    DynString s{};
};

struct AllocCase {
    int32_t n;
    int32_t capacity;
};

class StringAllocCapacity : public ::testing::TestWithParam<AllocCase> {};

TEST_P(StringAllocCapacity, FollowsTheRequestWithItsLowBitsInverted) {
    DynString s{};
    string_alloc(&s, GetParam().n);
    EXPECT_EQ(s.capacity, GetParam().capacity);
    EXPECT_EQ(s.cursor, 0);
    EXPECT_EQ(s.length, 0);
    EXPECT_EQ(s.block, s.data);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.data[i], 0);
    // string_release would keep a one-block buffer, so the block goes straight back to the heap.
    heap_free(s.data, static_cast<uint32_t>(s.capacity));
}

// The rows fit n + 16 with its two lowest bits inverted, then rounded up to whole blocks. For 240
// that is 256, inverted to 259, so two blocks; for 243 it is 259, inverted to 256, so one block.
// Capacity therefore does not rise steadily with n.
INSTANTIATE_TEST_SUITE_P(Table, StringAllocCapacity,
                         ::testing::Values(AllocCase{-5, 256}, AllocCase{0, 256}, AllocCase{59, 256},
                                           AllocCase{128, 256}, AllocCase{239, 256},
                                           AllocCase{240, 512}, AllocCase{241, 512},
                                           AllocCase{242, 512}, AllocCase{243, 256},
                                           AllocCase{244, 512}, AllocCase{496, 768},
                                           AllocCase{499, 512}));

TEST_F(DynStringTest, AllocKeepsANearFitBufferAndShrinksAnOversizedOne) {
    string_alloc(&s, 59);
    char* first = s.data;
    string_alloc(&s, 128);
    EXPECT_EQ(s.data, first);  // request 147 still fits one block
    string_alloc(&s, 700);     // too small: a new run
    EXPECT_EQ(s.capacity, 768);
    s.data[5] = 'x';
    string_alloc(&s, 59);  // 768 - 72 >= 256: shrinks to one block
    EXPECT_EQ(s.capacity, 256);
}

TEST_F(DynStringTest, AssignStoresTextAndNul) {
    string_alloc(&s, 59);
    StrView v = string_assign("I have a string", &s, 15);
    EXPECT_EQ(v.length, 15);
    EXPECT_EQ(v.data, s.data);
    EXPECT_EQ(s.length, 15);
    EXPECT_EQ(s.cursor, 15);
    EXPECT_EQ(s.capacity, 256);
    EXPECT_EQ(s.data[15], '\0');
}

TEST_F(DynStringTest, AppendingByteByByteGrowsAtTheGivenCursors) {
    string_alloc(&s, 59);
    // Each growth comes when the cursor is two below the capacity: at 254 of 256, one more byte
    // and the NUL would fill the buffer completely.
    const int32_t growth_cursors[] = {254, 510, 1022, 1534, 2302, 3070, 4094};
    const int32_t new_capacities[] = {512, 1024, 1536, 2304, 3072, 4096, 5376};
    int next = 0;
    for (int32_t cursor = 0; cursor < 4200; ++cursor) {
        int32_t before = s.capacity;
        string_append("x", &s, 1);
        if (s.capacity != before) {
            // Stops the test before an unexpected eighth growth could index past the two tables.
            ASSERT_LT(next, 7);
            EXPECT_EQ(cursor, growth_cursors[next]);
            EXPECT_EQ(s.capacity, new_capacities[next]);
            ++next;
        }
    }
    EXPECT_EQ(next, 7);
    EXPECT_EQ(s.length, 4200);
    EXPECT_EQ(text_of(s), std::string(4200, 'x'));
    EXPECT_EQ(s.data[4200], '\0');
}

TEST_F(DynStringTest, AssigningALongTextGrowsByTheQuarterRule) {
    string_alloc(&s, 59);
    std::string long_text(300, 'a');
    string_assign(long_text.data(), &s, 300);
    // 300 bytes would fit in 512, but growing adds spare room and takes the run to 768.
    EXPECT_EQ(s.capacity, 768);
    EXPECT_EQ(text_of(s), long_text);
}

TEST_F(DynStringTest, AppendWithNothingRewritesOnlyTheNul) {
    string_alloc(&s, 59);
    string_assign("abc", &s, 3);
    // Damages the NUL, so the check below proves that an append of zero bytes writes it again.
    s.data[3] = 'Z';
    string_append("q", &s, 0);
    EXPECT_EQ(s.data[3], '\0');
    EXPECT_EQ(text_of(s), "abc");
}

TEST_F(DynStringTest, WritingInsideTheTextKeepsItsLengthUntilItRunsPast) {
    string_alloc(&s, 59);
    string_assign("0123456789", &s, 10);
    // Moving the cursor back makes the append overwrite bytes 2-4 and leaves the cursor at 5,
    // inside the text.
    s.cursor = 2;
    string_append("abc", &s, 3);
    EXPECT_EQ(text_of(s), "01abc56789");
    EXPECT_EQ(s.length, 10);
    EXPECT_EQ(s.data[10], '\0');
    // Ten bytes from cursor 5 end at 15, past the old length of 10, so the length follows the
    // cursor again.
    string_append("ABCDEFGHIJ", &s, 10);
    EXPECT_EQ(s.length, 15);
    EXPECT_EQ(text_of(s), "01abcABCDEFGHIJ");
    EXPECT_EQ(s.data[15], '\0');
}

TEST_F(DynStringTest, AppendToAnUnpreparedRecordPreparesIt) {
    string_append("hello", &s, 5);
    EXPECT_EQ(text_of(s), "hello");
    EXPECT_EQ(s.capacity, 256);
}

TEST_F(DynStringTest, ReleaseKeepsOneBlockButGivesBackLargerBuffers) {
    string_alloc(&s, 59);
    string_assign("abc", &s, 3);
    string_release(&s);
    EXPECT_EQ(s.capacity, 256);
    EXPECT_NE(s.data, nullptr);
    EXPECT_EQ(s.length, 0);
    string_alloc(&s, 300);
    EXPECT_EQ(s.capacity, 512);
    string_release(&s);
    EXPECT_EQ(s.data, nullptr);
    EXPECT_EQ(s.block, nullptr);
    EXPECT_EQ(s.capacity, 0);
}

TEST_F(DynStringTest, LengthFromNulTakesTheCStringAKernelCallWrote) {
    string_alloc(&s, 59);
    std::string path = "/tmp/a/b/c";
    // Writes behind the record's back: cursor and length stay stale until string_length_from_nul
    // counts up to the NUL.
    std::copy(path.begin(), path.end(), s.data);
    s.data[10] = '\0';
    StrView v = string_length_from_nul(&s);
    EXPECT_EQ(v.length, 10);
    EXPECT_EQ(s.cursor, 10);
}

TEST(TempString, RingOfEightComesBackToTheSameRecord) {
    DynString* first = temp_string();
    DynString* seen[8] = {first};
    for (int i = 1; i < 8; ++i) {
        seen[i] = temp_string();
        for (int j = 0; j < i; ++j) EXPECT_NE(seen[i], seen[j]);
    }
    // The ninth call reuses the first record, so a temporary is good for only seven further calls.
    EXPECT_EQ(temp_string(), first);
    EXPECT_GE(first->capacity, 256);
}

TEST(NulLength, CountsBytesBeforeTheFirstNul) {
    EXPECT_EQ(nul_length(""), 0u);
    EXPECT_EQ(nul_length("abc\0def"), 3u);
}

}  // namespace
