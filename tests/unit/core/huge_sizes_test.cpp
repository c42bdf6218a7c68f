// String and heap sizes near 2^31 and negative ones: a size the heap cannot
// hold ends the program with "Insufficient memory"; a negative length or
// count writes nothing.
#include <gtest/gtest.h>

#include "support/huge_sizes.h"

namespace {

using namespace rt_test;

// Feeds extreme counts to the string and heap calls and checks that each one either ends with the
// out-of-memory error or leaves the expected text. Each helper wraps one call in a function from a
// 32-bit count to a StrView, so a single table can pair helpers with counts and outcomes.
// run_huge_count_case runs a row, and the test compares its signal, output and exit status. Most
// helpers start from the record built here, whose text "old" shows whether existing content
// survived.
DynString prepared() {
    DynString s{};
    string_alloc(&s, 59);
    string_assign("old", &s, 3);
    return s;
}

StrView alloc_fresh(int32_t n) {
    DynString s{};
    string_alloc(&s, n);
    // Any capacity other than one block gives an empty view, so a wrong size shows up as missing
    // output.
    return StrView{s.data, s.capacity == 256 ? 2 : 0};  // "\0\0": one block, emptied
}
StrView alloc_prepared(int32_t n) {
    DynString s = prepared();
    string_alloc(&s, n);
    return StrView{s.data, s.length};
}
StrView append(int32_t n) {
    DynString s = prepared();
    // The literal has only four bytes, so a huge count must be refused before the copy starts.
    return string_append("tail", &s, n);
}
StrView append_fresh(int32_t n) {
    DynString s{};
    return string_append("tail", &s, n);
}
StrView assign(int32_t n) {
    DynString s = prepared();
    // A negative count still empties the record, since assigning restarts at the front; append
    // keeps "old" in the same case.
    return string_assign("new", &s, n);
}
StrView grow(int32_t m) {
    DynString s = prepared();
    string_grow(&s, m);
    return StrView{s.data, s.length};
}
StrView realloc_to(int32_t bytes) {
    DynString s = prepared();
    // The cast turns -1 into 4294967295, so negative sizes are huge here and not empty.
    string_realloc(&s, static_cast<uint32_t>(bytes));
    return StrView{s.data, s.length};
}
StrView heap(int32_t bytes) {
    // For these sizes the call is not expected to return; if it did, the empty output and normal
    // exit would fail the row.
    heap_alloc(static_cast<uint32_t>(bytes));
    return empty_text;
}

class HugeStringSize : public ::testing::TestWithParam<HugeCountCase> {};

TEST_P(HugeStringSize, EndsWithInsufficientMemoryOrWritesNothing) {
    ChildResult result = run_huge_count_case(GetParam());
    // A crash would show up as a signal, which separates it from the orderly exit with an error
    // message.
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.output, GetParam().expected.output);
    EXPECT_EQ(result.exit_status, GetParam().expected.exit_status);
}

// Built by count because a string made from a literal would stop at the first NUL.
const SizeOutcome kEmptied = gives(std::string(2, '\0'));

// Signed counts split by sign: large positive ones exhaust the heap, negative ones write nothing.
// The calls that take unsigned sizes run out of memory for all four values, as the whole heap
// holds only 8 MB.
INSTANTIATE_TEST_SUITE_P(
    Table, HugeStringSize,
    ::testing::Values(
        HugeCountCase{"string_alloc", alloc_fresh, kLargestCount, kOutOfMemory},
        HugeCountCase{"string_alloc", alloc_fresh, kNearLargest, kOutOfMemory},
        HugeCountCase{"string_alloc", alloc_fresh, kMinusOne, kEmptied},
        HugeCountCase{"string_alloc", alloc_fresh, kMostNegative, kEmptied},
        HugeCountCase{"string_alloc over a buffer", alloc_prepared, kLargestCount, kOutOfMemory},
        HugeCountCase{"string_alloc over a buffer", alloc_prepared, kNearLargest, kOutOfMemory},
        HugeCountCase{"string_alloc over a buffer", alloc_prepared, kMinusOne, gives("")},
        HugeCountCase{"string_alloc over a buffer", alloc_prepared, kMostNegative, gives("")},
        HugeCountCase{"string_append", append, kLargestCount, kOutOfMemory},
        HugeCountCase{"string_append", append, kNearLargest, kOutOfMemory},
        HugeCountCase{"string_append", append, kMinusOne, gives("old")},
        HugeCountCase{"string_append", append, kMostNegative, gives("old")},
        HugeCountCase{"string_append unprepared", append_fresh, kLargestCount, kOutOfMemory},
        HugeCountCase{"string_append unprepared", append_fresh, kNearLargest, kOutOfMemory},
        HugeCountCase{"string_append unprepared", append_fresh, kMinusOne, gives("")},
        HugeCountCase{"string_append unprepared", append_fresh, kMostNegative, gives("")},
        HugeCountCase{"string_assign", assign, kLargestCount, kOutOfMemory},
        HugeCountCase{"string_assign", assign, kNearLargest, kOutOfMemory},
        HugeCountCase{"string_assign", assign, kMinusOne, gives("")},
        HugeCountCase{"string_assign", assign, kMostNegative, gives("")},
        // The growth size is taken as unsigned: a negative one is huge.
        HugeCountCase{"string_grow", grow, kLargestCount, kOutOfMemory},
        HugeCountCase{"string_grow", grow, kNearLargest, kOutOfMemory},
        HugeCountCase{"string_grow", grow, kMinusOne, kOutOfMemory},
        HugeCountCase{"string_grow", grow, kMostNegative, kOutOfMemory},
        HugeCountCase{"string_realloc", realloc_to, kLargestCount, kOutOfMemory},
        HugeCountCase{"string_realloc", realloc_to, kNearLargest, kOutOfMemory},
        HugeCountCase{"string_realloc", realloc_to, kMinusOne, kOutOfMemory},
        HugeCountCase{"string_realloc", realloc_to, kMostNegative, kOutOfMemory},
        HugeCountCase{"heap_alloc", heap, kLargestCount, kOutOfMemory},
        HugeCountCase{"heap_alloc", heap, kNearLargest, kOutOfMemory},
        HugeCountCase{"heap_alloc", heap, kMinusOne, kOutOfMemory},
        HugeCountCase{"heap_alloc", heap, kMostNegative, kOutOfMemory}));

}  // namespace
