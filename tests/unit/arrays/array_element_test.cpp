// Element addresses, the bounds check with its runtime error, the bound
// queries and INITARRAY.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "rtlib/arrays.h"
#include "rtlib/core.h"
#include "support/child_process.h"

namespace {

// A(0 TO 7, 0 TO 6, 0 TO 2) of 32-bit integers, as the array example
// declares it, and B(-2 TO 2, 1 TO 3) of 8-byte elements.
class ArrayAccess : public ::testing::Test {
protected:
    void SetUp() override {
        a.upper[0] = 7;
        a.upper[1] = 6;
        a.upper[2] = 2;
        a.stride[0] = 4;
        a.last_dimension = 2;
        array_dim(&a, 0);

        b.lower[0] = -2;
        b.upper[0] = 2;
        b.lower[1] = 1;
        b.upper[1] = 3;
        b.stride[0] = 8;
        b.last_dimension = 1;
        b.lower_bounds_used = 1;
        array_dim(&b, 0);
    }
    static long offset_of(const ArrayDesc& d, std::vector<int32_t> subscripts) {
        return static_cast<char*>(array_element(&d, subscripts.data())) - d.data;
    }
    ArrayDesc a{};
    ArrayDesc b{};
};

TEST_F(ArrayAccess, ElementAddressesFollowTheStrides) {
    struct Case {
        std::vector<int32_t> subscripts;
        long offset;
    };
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, 0},
                                           {{1, 0, 0}, 4},
                                           {{0, 1, 0}, 32},
                                           {{0, 0, 1}, 224},
                                           {{7, 6, 2}, 668},
                                           {{3, 2, 1}, 12 + 64 + 224},
                                           // Outside its own range, still inside the storage.
                                           {{8, 0, 0}, 32},
                                           {{-1, 0, 0}, -4}}) {
        EXPECT_EQ(offset_of(a, c.subscripts), c.offset) << c.subscripts[0] << "," << c.subscripts[1];
    }
}

TEST_F(ArrayAccess, LowerBoundsAreSubtractedOnlyWhenTheFlagIsSet) {
    EXPECT_EQ(offset_of(b, {-2, 1}), 0);
    EXPECT_EQ(offset_of(b, {2, 1}), 32);
    EXPECT_EQ(offset_of(b, {0, 3}), 16 + 80);
    EXPECT_EQ(b.size, 120);
    b.lower_bounds_used = 0;
    EXPECT_EQ(offset_of(b, {0, 3}), 3 * 40);
}

TEST_F(ArrayAccess, CheckPassesTheLastElementAndRecordsTheCursor) {
    void* last = array_element(&a, std::vector<int32_t>{7, 6, 2}.data());
    array_check(&a, last);
    EXPECT_EQ(a.cursor, 672u);
    // (8, 0, 0) lies inside the storage, at element (0, 1, 0): it passes.
    array_check(&a, array_element(&a, std::vector<int32_t>{8, 0, 0}.data()));
    EXPECT_EQ(a.cursor, 36u);
}

TEST_F(ArrayAccess, CheckRefusesAddressesOutsideTheStorageWithError3) {
    struct Case {
        const char* name;
        long offset;
    };
    for (const Case& c : {Case{"one element before", -4}, Case{"at the size", 672},
                          Case{"far beyond", 1 << 20}, Case{"one byte before", -1}}) {
        auto result = rt_test::run_in_child([&] {
            array_check(&a, a.data + c.offset);
            return 0;
        });
        EXPECT_EQ(result.output, "Array index error  \r\n") << c.name;
        EXPECT_EQ(result.exit_status, 4) << c.name;
    }
}

TEST_F(ArrayAccess, BoundQueriesReadTheDescriptor) {
    EXPECT_EQ(array_lower_bound(&a, 1), 0);
    EXPECT_EQ(array_upper_bound(&a, 1), 7);
    EXPECT_EQ(array_upper_bound(&a, 2), 6);
    EXPECT_EQ(array_upper_bound(&a, 3), 2);
    EXPECT_EQ(array_lower_bound(&b, 1), -2);
    EXPECT_EQ(array_lower_bound(&b, 2), 1);
    EXPECT_EQ(array_upper_bound(&b, 2), 3);
    // Beyond the dimensions but inside the five slots: what the slot holds.
    EXPECT_EQ(array_upper_bound(&b, 3), 0);
    // Outside the five slots nothing is read.
    EXPECT_EQ(array_lower_bound(&a, 0), 0);
    EXPECT_EQ(array_upper_bound(&a, 6), 0);
}

TEST(ArrayFill, SetsEveryByteOfTheArrayAndNothingBeyond) {
    ArrayDesc a{};
    a.upper[0] = 9;
    a.upper[1] = 19;
    a.stride[0] = 4;
    a.last_dimension = 1;
    array_dim(&a, 0);
    ASSERT_EQ(a.size, 800);
    auto element = [&](int32_t n) { return reinterpret_cast<int32_t*>(a.data)[n]; };

    array_fill(&a, 1);
    for (int32_t n = 0; n < 200; ++n) ASSERT_EQ(element(n), 16843009) << n;
    EXPECT_EQ(a.data[800], '\0');

    array_fill(&a, 0);
    for (int32_t n = 0; n < 200; ++n) ASSERT_EQ(element(n), 0) << n;

    array_fill(&a, 0x1234);  // only the low byte counts
    EXPECT_EQ(std::string(a.data, 800), std::string(800, '\x34'));

    // After a shrinking REDIM the hidden bytes keep their values.
    a.upper[1] = 9;
    array_dim(&a, 1);
    array_fill(&a, 0);
    EXPECT_EQ(element(99), 0);
    EXPECT_EQ(element(100), 0x34343434);
}

}  // namespace
