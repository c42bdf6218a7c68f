// The MEMORY object: its empty and cleared states, writes of a variable's low
// bytes, and the typed reads for every size in both forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "rtlib/memory_object.h"
#include "rtlib/random.h"

namespace {

// Drives a memory stream through the runtime's own calls on a DynString that is allocated before
// each test and released after it. Writes and reads share one cursor, so a test sets it back to 0
// before reading what it wrote. The helpers first point the runtime's global current stream at
// this object, then call the transfer or typed read. The tests check the returned values together
// with the cursor, length and capacity, since a read that gives 0 must still move the position.
class MemoryObject : public ::testing::Test {
protected:
    void SetUp() override { string_alloc(&m, MEMORY_INITIAL_SIZE); }
    void TearDown() override { string_release(&m); }

    // m.Write of the first n bytes of a variable.
    template <typename T>
    void write(T variable, int32_t n = sizeof(T)) {
        current_stream = &m;
        // The processor stores the low byte first, so a count below sizeof(T) keeps the low bytes.
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_EQ(stream_transfer(&m, &variable, n, 1), n);
    }

    void write_bytes(const std::string& bytes) {
        current_stream = &m;
        stream_transfer(&m, const_cast<char*>(bytes.data()), static_cast<int32_t>(bytes.size()), 1);
    }

    int32_t read_integer(int32_t size) {
        current_input_stream = &m;
        // The last argument is the kind; 0 asks for an integer.
        return memory_read_value(&m, size, 0);
    }

    long double read_float(int32_t size) {
        current_input_stream = &m;
        return memory_read_float(&m, size);
    }

    DynString m{};
};

TEST_F(MemoryObject, StartsEmptyWithOneBlock) {
    EXPECT_EQ(m.cursor, 0);
    EXPECT_EQ(m.length, 0);
    EXPECT_EQ(m.capacity, 256);
}

TEST_F(MemoryObject, RewritingFromPositionZeroKeepsTheLength) {
    write<int32_t>(0x01020304, 4);
    EXPECT_EQ(m.length, 4);
    m.cursor = 0;
    write<int32_t>(0x0A0B, 2);
    EXPECT_EQ(m.length, 4);
    m.cursor = 0;
    // The first write stores 04 03 02 01 and the second replaces the first two bytes with 0B 0A,
    // leaving 0B 0A 02 01.
    EXPECT_EQ(read_integer(4), 0x01020A0B);
}

TEST_F(MemoryObject, WritesStoreTheLowBytesAndReadsReturnThem) {
    write<int32_t>(0xABCDEF, 2);
    write<int32_t>(0xABCDEF, 1);
    write<int32_t>(-5, 4);
    m.cursor = 0;
    EXPECT_EQ(read_integer(2), 0xCDEF);  // 52719
    EXPECT_EQ(read_integer(1), 0xEF);
    EXPECT_EQ(read_integer(4), -5);
    // The three writes took 2 + 1 + 4 bytes.
    EXPECT_EQ(m.cursor, 7);
}

// Every size in both forms, from exact byte patterns.
struct ReadCase {
    const char* name;
    std::string bytes;
    int32_t size;
    int32_t integer;      // memory_read_value, kind 0
    long double number;   // memory_read_float
};

std::string bytes_of(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }
std::string double_bytes(double d) { return bytes_of(&d, 8); }
// The value occupies 10 bytes; the rest of a long double is padding with no defined content.
std::string extended_bytes(long double x) { return bytes_of(&x, 10); }

// The two forms differ for 16 bits: FF FF is 65535 as an integer but -1 as a float, while a single
// byte is unsigned in both. Fractions round to the nearest integer with ties to even, and values
// beyond 32 bits give the smallest int32_t. Patterns that contain a zero byte need an explicit
// length, or the string would end there.
const ReadCase kReadCases[] = {
    {"byte", "\xC8", 1, 200, 200},
    {"16 bits all set", "\xFF\xFF", 2, 65535, -1},
    {"16 bits top bit", std::string("\x00\x80", 2), 2, 32768, -32768},
    {"16 bits small", std::string("\x39\x30", 2), 2, 12345, 12345},
    {"32 bits", "\xFF\xFF\xFF\xFF", 4, -1, -1},
    {"32 bits positive", std::string("\x15\xCD\x5B\x07", 4), 4, 123456789, 123456789},
    {"double", double_bytes(1234.25), 8, 1234, 1234.25L},
    {"double tie to even down", double_bytes(2.5), 8, 2, 2.5L},
    {"double tie to even up", double_bytes(3.5), 8, 4, 3.5L},
    {"double negative tie", double_bytes(-2.5), 8, -2, -2.5L},
    {"double beyond 32 bits", double_bytes(3e9), 8, std::numeric_limits<int32_t>::min(), 3e9L},
    {"extended", extended_bytes(-7.75L), 10, -8, -7.75L},
    {"extended exact third", extended_bytes(1.0L / 3.0L), 10, 0, 1.0L / 3.0L},
    {"extended beyond 32 bits", extended_bytes(-1e12L), 10, std::numeric_limits<int32_t>::min(), -1e12L},
    {"size 3", "abc", 3, 0, 0},
    {"size 0", "", 0, 0, 0},
};

class TypedRead : public MemoryObject, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(TypedRead, ConvertsAndAdvancesBySize) {
    const ReadCase& c = GetParam();
    // The extra bytes follow the value directly, so a read that takes too many picks up nonzero
    // data.
    write_bytes(c.bytes + "tail");
    m.cursor = 0;
    EXPECT_EQ(read_integer(c.size), c.integer);
    EXPECT_EQ(m.cursor, c.size);
    m.cursor = 0;
    long double number = read_float(c.size);
    // Comparing the 10 value bytes demands the same bit pattern and ignores the padding.
    EXPECT_EQ(std::memcmp(&number, &c.number, 10), 0) << static_cast<double>(number);
    EXPECT_EQ(m.cursor, c.size);
}

INSTANTIATE_TEST_SUITE_P(EverySize, TypedRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores, and the
                             // case names contain spaces.
                             for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(MemoryObject, FloatKindsOfTheIntegerFormGiveZeroButStillRead) {
    write<int32_t>(77, 4);
    m.cursor = 0;
    current_input_stream = &m;
    // The stored 77 would show if kind 2 were converted like kind 0.
    EXPECT_EQ(memory_read_value(&m, 4, 2), 0);
    EXPECT_EQ(m.cursor, 4);
}

TEST_F(MemoryObject, NotANumberBecomesTheIntegerIndefinite) {
    write(std::numeric_limits<double>::quiet_NaN());
    m.cursor = 0;
    EXPECT_EQ(read_integer(8), std::numeric_limits<int32_t>::min());
    m.cursor = 0;
    EXPECT_TRUE(std::isnan(read_float(8)));
}

TEST_F(MemoryObject, ASizeLargerThanTheScratchAreaOnlyMovesThePosition) {
    write_bytes(std::string(64, '\x7F'));
    m.cursor = 0;
    // Every stored byte is nonzero, so a result of 0 shows that none of them was converted.
    EXPECT_EQ(read_integer(40), 0);
    EXPECT_EQ(m.cursor, 40);
    EXPECT_EQ(read_float(16), 0);
    EXPECT_EQ(m.cursor, 56);
}

TEST_F(MemoryObject, ReadsPastTheBufferGiveZeroBytes) {
    write<int32_t>(-1, 4);
    // The cursor is 254 of 256, well past the length of 4: reads are bounded by the capacity. Two
    // bytes come from the buffer and the other two are zero, giving 0x00002211.
    m.cursor = m.capacity - 2;
    m.data[m.capacity - 2] = 0x11;
    m.data[m.capacity - 1] = 0x22;
    EXPECT_EQ(read_integer(4), 0x2211);
    m.cursor = 1 << 24;
    EXPECT_EQ(read_integer(10), 0);
}

TEST_F(MemoryObject, ClearReturnsToOneBlockWhateverItsSize) {
    for (int32_t i = 0; i < 5000; ++i) write(i);
    EXPECT_EQ(m.length, 20000);
    EXPECT_GT(m.capacity, 20000);
    current_stream = &m;
    // The same call as in SetUp, here on a buffer that has already grown.
    string_alloc(&m, MEMORY_INITIAL_SIZE);  // m.Clear
    EXPECT_EQ(m.length, 0);
    EXPECT_EQ(m.cursor, 0);
    EXPECT_EQ(m.capacity, 256);
}

// memstress's write loop: 200000 values of 1, 2 or 4 bytes from the replayed
// generator. The growth rule must reach its figures in 27 reallocations.
TEST_F(MemoryObject, TheMemstressWritesGrowTwentySevenTimes) {
    // The generator's state is global, so it is saved here and restored after the loop to leave
    // other tests unaffected.
    uint32_t saved_state = generator_state;
    randomize(1000);
    int reallocations = 0;
    int sizes[5] = {};
    for (int i = 0; i < 200000; ++i) {
        // The value is drawn before the size. Swapping the two draws would change the sequence and
        // all the figures below.
        int32_t value = rnd(0xFFFFFF);
        int32_t size = rnd(3);
        // Draws 0, 1, 2 and 3 become sizes 1, 2, 2 and 4, so size 2 comes up about half the time.
        if (size != 2) size += 1;
        ++sizes[size];
        int32_t before = m.capacity;
        write(value, size);
        // Counts a write as a reallocation when it changes the capacity; the first block from
        // SetUp is not included.
        reallocations += m.capacity != before;
    }
    generator_state = saved_state;
    EXPECT_EQ(sizes[1], 50014);
    EXPECT_EQ(sizes[2], 100261);
    EXPECT_EQ(sizes[4], 49725);
    // 50014 * 1 + 100261 * 2 + 49725 * 4 = 449436.
    EXPECT_EQ(m.length, 449436);
    EXPECT_EQ(m.capacity, 554496);
    EXPECT_EQ(reallocations, 27);
}

}  // namespace
