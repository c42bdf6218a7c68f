// Memory-backed streams (a string or MEMORY object): writes overwrite or
// extend the content, reads copy from the cursor, and nothing is ever read
// or written outside the buffer.
#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "unit/system/stream_test_dir.h"

namespace {

using stream_test::prepared_string;
using stream_test::text_of;

class MemoryStream : public ::testing::Test {
protected:
    void SetUp() override {
        s = prepared_string();
        string_assign("0123456789", &s, 10);
        s.cursor = 0;
    }
    void TearDown() override { string_release(&s); }

    int32_t write(const std::string& bytes) {
        return stream_transfer(&s, const_cast<char*>(bytes.data()), static_cast<int32_t>(bytes.size()), 1);
    }

    DynString s{};
};

TEST_F(MemoryStream, WritesInsideTheContentOverwriteAndKeepTheLength) {
    s.cursor = 3;
    EXPECT_EQ(write("abc"), 3);
    EXPECT_EQ(s.cursor, 6);
    EXPECT_EQ(text_of(s), "012abc6789");
    EXPECT_EQ(s.data[10], '\0');
}

TEST_F(MemoryStream, WritesPastTheContentExtendItWithANulBehind) {
    s.cursor = 8;
    EXPECT_EQ(write("abcd"), 4);
    EXPECT_EQ(text_of(s), "01234567abcd");
    EXPECT_EQ(s.data[12], '\0');
    // Far past the buffer: it grows, and the content reaches the cursor.
    s.cursor = 1000;
    EXPECT_EQ(write("end"), 3);
    EXPECT_EQ(s.length, 1003);
    EXPECT_GT(s.capacity, 1003);
    EXPECT_EQ(std::string(s.data + 1000, 3), "end");
}

TEST_F(MemoryStream, ReadsCopyFromTheCursorAndAreNotLimitedByLength) {
    char buffer[6] = {};
    s.cursor = 7;
    EXPECT_EQ(stream_transfer(&s, buffer, 5, 0), 5);
    EXPECT_EQ(std::string(buffer, 5), std::string("789\0\0", 5));  // NUL and spare bytes
    EXPECT_EQ(s.cursor, 12);
}

// The part of a read that lies outside the buffer reads as zeros; the
// cursor moves by the full count as for any read.
TEST_F(MemoryStream, ReadsNeverReachOutsideTheBuffer) {
    struct Case {
        int32_t cursor;
        int32_t count;
        std::string expected;
    };
    // The buffer is one block; its last bytes are set so they can be seen.
    s.data[254] = 'y';
    s.data[255] = 'z';
    const Case cases[] = {
        {254, 4, std::string("yz\0\0", 4)},       // runs off the end
        {256, 3, std::string(3, '\0')},           // starts at the end
        {1 << 30, 2, std::string(2, '\0')},       // far beyond
        {-2, 4, std::string("\0\0" "01", 4)},     // starts before the start
        {-100, 3, std::string(3, '\0')},          // wholly before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursor);
        std::string buffer(static_cast<size_t>(c.count), '#');
        s.cursor = c.cursor;
        EXPECT_EQ(stream_transfer(&s, buffer.data(), c.count, 0), c.count);
        EXPECT_EQ(buffer, c.expected);
        EXPECT_EQ(s.cursor, c.cursor + c.count);
    }
}

TEST_F(MemoryStream, WritesThatWouldLandOutsideAreRefused) {
    s.cursor = -1;
    EXPECT_EQ(write("x"), -22);                  // before the buffer
    s.cursor = 0x7FFFFFF0;
    EXPECT_EQ(write(std::string(32, 'x')), -27);  // end beyond any 32-bit count
    s.cursor = 0;
    EXPECT_EQ(stream_transfer(&s, nullptr, -5, 1), -22);
    EXPECT_EQ(text_of(s), "0123456789");
}

TEST_F(MemoryStream, SeekSetsTheCursorWithoutTouchingAnyFile) {
    current_stream = &s;
    EXPECT_EQ(stream_seek(4), 4);
    EXPECT_EQ(s.cursor, 4);
    EXPECT_EQ(stream_seek(-1), -22);
    EXPECT_EQ(s.cursor, -1);
    current_stream = nullptr;
}

TEST_F(MemoryStream, EndOfStreamIsTheCapacity) {
    current_input_stream = &s;
    s.cursor = s.capacity - 1;
    EXPECT_EQ(stream_eof(), 0);
    s.cursor = s.capacity;
    EXPECT_EQ(stream_eof(), 1);
    s.cursor = s.capacity + 5;
    EXPECT_EQ(stream_eof(), 1);
    current_input_stream = nullptr;
}

TEST_F(MemoryStream, WriteLineAppendsTheTwoByteLineEnd) {
    current_stream = &s;
    s.cursor = s.length;
    EXPECT_EQ(stream_write_line("ab", 2), 2);
    EXPECT_EQ(text_of(s), "0123456789ab\r\n");
    current_stream = nullptr;
}

}  // namespace
