// DIM and REDIM: strides, sizes, storage and the REDIM copy rule, and the
// shapes that cannot be held.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/block_heap.h"
#include "rtlib/arrays.h"
#include "rtlib/core.h"
#include "support/child_process.h"

namespace {

using Bounds = std::vector<std::pair<int32_t, int32_t>>;

// Sets the fields a program sets before DIM or REDIM, then calls array_dim.
void dimension(ArrayDesc& a, const Bounds& bounds, int32_t element_size, int32_t mode) {
    bool lower_used = false;
    for (size_t k = 0; k < bounds.size(); ++k) {
        a.lower[k] = bounds[k].first;
        a.upper[k] = bounds[k].second;
        lower_used = lower_used || bounds[k].first != 0;
    }
    a.stride[0] = element_size;
    a.last_dimension = static_cast<uint16_t>(bounds.size() - 1);
    a.lower_bounds_used = lower_used ? 1 : 0;
    array_dim(&a, mode);
}

int32_t& at(ArrayDesc& a, std::initializer_list<int32_t> subscripts) {
    return *static_cast<int32_t*>(array_element(&a, std::data(subscripts)));
}

struct ShapeCase {
    const char* name;
    Bounds bounds;
    int32_t element_size;
    std::vector<int32_t> strides;
    int32_t size;
};

class ArrayShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ArrayShape, DimComputesStridesAndSizeAndGivesZeroedStorage) {
    const ShapeCase& c = GetParam();
    ArrayDesc a{};
    dimension(a, c.bounds, c.element_size, 0);
    for (size_t k = 0; k < c.strides.size(); ++k) EXPECT_EQ(a.stride[k], c.strides[k]) << k;
    EXPECT_EQ(a.size, c.size);
    ASSERT_NE(a.data, nullptr);
    EXPECT_EQ(a.block, a.data);
    EXPECT_EQ(a.cursor, 0u);
    EXPECT_GT(a.capacity, a.size);
    EXPECT_EQ(a.capacity % 256, 0);
    EXPECT_EQ(std::string(a.data, c.size), std::string(c.size, '\0'));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ArrayShape,
    ::testing::Values(
        ShapeCase{"ThreeDimensions", {{0, 7}, {0, 6}, {0, 2}}, 4, {4, 32, 224}, 672},
        ShapeCase{"OneDimension", {{0, 99}}, 4, {4}, 400},
        ShapeCase{"LowerBounds", {{-2, 2}, {1, 3}}, 8, {8, 40}, 120},
        ShapeCase{"FiveDimensions", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}, 2, {2, 4, 8, 16, 32}, 64},
        ShapeCase{"SingleElement", {{5, 5}}, 10, {10}, 10},
        ShapeCase{"EmptyElements", {{0, 9}}, 0, {0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArrayRedim, SameByteSizeKeepsTheBytesUnderTheNewShape) {
    ArrayDesc a{};
    dimension(a, {{0, 99}}, 4, 0);
    for (int32_t i = 0; i <= 99; ++i) at(a, {i}) = i;
    char* storage = a.data;
    int32_t capacity = a.capacity;
    dimension(a, {{0, 9}, {0, 9}}, 4, 1);
    EXPECT_EQ(a.data, storage);
    EXPECT_EQ(a.capacity, capacity);
    EXPECT_EQ(a.size, 400);
    EXPECT_EQ(a.stride[1], 40);
    for (int32_t j = 0; j <= 9; ++j)
        for (int32_t i = 0; i <= 9; ++i) ASSERT_EQ(at(a, {i, j}), i + 10 * j);
}

TEST(ArrayRedim, GrowingMovesTheContentsAndFreesTheOldRun) {
    auto result = rt_test::run_in_child([] {
        ArrayDesc a{};
        dimension(a, {{0, 99}}, 4, 0);
        for (int32_t i = 0; i <= 99; ++i) at(a, {i}) = i;
        char* old_run = a.data;
        a.cursor = 12;
        dimension(a, {{0, 9}, {0, 19}}, 4, 2);  // any non-zero mode
        if (a.data == old_run || a.block != a.data) return 1;
        if (a.size != 800 || a.capacity != 1024) return 2;
        if (a.cursor != 12) return 3;  // REDIM leaves the cursor alone
        for (int32_t j = 0; j <= 19; ++j)
            for (int32_t i = 0; i <= 9; ++i)
                if (at(a, {i, j}) != (j <= 9 ? i + 10 * j : 0)) return 4;
        // The old run is free again: the next one-block allocation takes it.
        if (heap_alloc(1).address != old_run) return 5;
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
}

TEST(ArrayRedim, BytesHiddenByAShrinkReturnWhenTheArrayGrowsAgain) {
    ArrayDesc a{};
    dimension(a, {{0, 99}}, 4, 0);
    for (int32_t i = 0; i <= 99; ++i) at(a, {i}) = 1000 + i;
    char* storage = a.data;
    dimension(a, {{0, 9}}, 4, 1);
    EXPECT_EQ(a.data, storage);
    EXPECT_EQ(a.size, 40);
    // Larger than the current size, so a new run, into which the whole old
    // run is copied, the hidden elements included.
    dimension(a, {{0, 299}}, 4, 1);
    EXPECT_NE(a.data, storage);
    EXPECT_EQ(at(a, {9}), 1009);
    EXPECT_EQ(at(a, {50}), 1050);
    EXPECT_EQ(at(a, {99}), 1099);
    EXPECT_EQ(at(a, {100}), 0);
    EXPECT_EQ(at(a, {299}), 0);
}

TEST(ArrayRedim, OfAFreshDescriptorAllocatesZeroedStorage) {
    ArrayDesc a{};
    dimension(a, {{0, 9}}, 4, 1);
    ASSERT_NE(a.data, nullptr);
    EXPECT_EQ(a.block, a.data);
    EXPECT_EQ(a.size, 40);
    EXPECT_EQ(a.capacity, 256);
    EXPECT_EQ(std::string(a.data, 40), std::string(40, '\0'));
}

TEST(ArrayDim, SecondDimClearsEveryElementOfKeptStorage) {
    ArrayDesc a{};
    dimension(a, {{0, 49}}, 4, 0);
    for (int32_t i = 0; i <= 49; ++i) at(a, {i}) = i + 1;
    char* storage = a.data;
    a.cursor = 8;
    dimension(a, {{0, 39}}, 4, 0);
    EXPECT_EQ(a.data, storage);  // the string layer keeps a one-block run
    EXPECT_EQ(a.cursor, 0u);
    for (int32_t i = 0; i <= 39; ++i) ASSERT_EQ(at(a, {i}), 0) << i;
    // Nor can a later REDIM bring the old elements back.
    dimension(a, {{0, 199}}, 4, 1);
    for (int32_t i = 0; i <= 199; ++i) ASSERT_EQ(at(a, {i}), 0) << i;
}

// A STRING array's elements are string records: a DIM that runs again
// must give their buffers back first, those a smaller REDIM hides included.
TEST(ArrayDim, FreeingTheStringsOfARedimensionedArrayKeepsTheHeapFromFilling) {
    auto result = rt_test::run_in_child([] {
        const std::string text(300, 's');  // two heap blocks per element
        ArrayDesc a{};
        // 2,000 rounds of 20 elements would need 80,000 blocks if kept.
        for (int round = 0; round < 2000; ++round) {
            array_free_strings(&a);
            dimension(a, {{0, 19}}, sizeof(DynString), 0);
            for (int32_t i = 0; i <= 19; ++i) {
                const int32_t subscript[1] = {i};
                auto* element = static_cast<DynString*>(array_element(&a, subscript));
                if (element->block != nullptr || element->length != 0) return 1;
                string_assign(text.data(), element, static_cast<int32_t>(text.size()));
            }
            dimension(a, {{0, 4}}, sizeof(DynString), 1);  // hides 15 elements
        }
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "");
}

struct RefusedShape {
    const char* name;
    Bounds bounds;
    int32_t element_size;
    int32_t mode;
};

class ArrayRefusedShape : public ::testing::TestWithParam<RefusedShape> {};

TEST_P(ArrayRefusedShape, EndsTheProgramWithInsufficientMemory) {
    const RefusedShape& c = GetParam();
    auto result = rt_test::run_in_child([&] {
        ArrayDesc a{};
        dimension(a, {{0, 3}}, 4, 0);
        dimension(a, c.bounds, c.element_size, c.mode);
        return 0;
    });
    EXPECT_EQ(result.output, "Insufficient memory\r\n");
    EXPECT_EQ(result.exit_status, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ArrayRefusedShape,
    ::testing::Values(
        RefusedShape{"UpperBelowLower", {{0, 9}, {5, 4}}, 4, 0},
        RefusedShape{"UpperBelowLowerOnRedim", {{3, -3}}, 4, 1},
        // 65536 x 65536 x 4 bytes wraps to 0 in 32 bits.
        RefusedShape{"SizeWrapsTo32BitZero", {{0, 65535}, {0, 65535}}, 4, 0},
        RefusedShape{"SizeOf2To31", {{0, (1 << 29) - 1}}, 4, 1},
        RefusedShape{"FullRangeDimension", {{INT32_MIN, INT32_MAX}}, 1, 0},
        RefusedShape{"NegativeElementSize", {{0, 9}}, -4, 0},
        // Fits in 32 bits but not in the heap's 8 MiB: the heap refuses.
        RefusedShape{"LargerThanTheHeap", {{0, 4 * 1024 * 1024}}, 4, 0},
        RefusedShape{"LargerThanTheHeapOnRedim", {{0, 4 * 1024 * 1024}}, 4, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArrayRefusedShape, MoreThanFiveDimensionsEndTheProgram) {
    auto result = rt_test::run_in_child([] {
        ArrayDesc a{};
        for (int k = 0; k < ARRAY_MAX_DIMENSIONS; ++k) a.upper[k] = 1;
        a.stride[0] = 4;
        a.last_dimension = ARRAY_MAX_DIMENSIONS;  // would reach past the slots
        array_dim(&a, 0);
        return 0;
    });
    EXPECT_EQ(result.output, "Insufficient memory\r\n");
    EXPECT_EQ(result.exit_status, 3);
}

}  // namespace

// ERASE gives every block back, the strings' buffers too, and leaves the
// descriptor as it was before the first DIM, ready for another.
TEST(ArrayErase, GivesTheStorageBackAndLeavesAFreshDescriptor) {
    auto result = rt_test::run_in_child([] {
        const std::string text(300, 's');
        ArrayDesc a{};
        // 2,000 rounds of 40 blocks would need 80,000 blocks if kept.
        for (int round = 0; round < 2000; ++round) {
            dimension(a, {{1, 5}, {0, 3}}, sizeof(DynString), 0);
            for (int32_t i = 1; i <= 5; ++i) {
                const int32_t subscript[2] = {i, 0};
                auto* element = static_cast<DynString*>(array_element(&a, subscript));
                string_assign(text.data(), element, static_cast<int32_t>(text.size()));
            }
            array_erase(&a, 1);
            const ArrayDesc fresh{};
            if (std::memcmp(&a, &fresh, sizeof a) != 0) return 1;
        }
        array_erase(&a, 0);  // an array without storage: nothing to give back
        dimension(a, {{0, 9}}, 4, 1);
        return a.size == 40 && at(a, {9}) == 0 ? 0 : 2;
    });
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "");
}
