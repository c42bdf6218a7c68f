// Stream and environment operations at counts and lengths near 2^31 and
// negative ones: refused with an error number or answered from what is
// there, never a write past a buffer.
#include <gtest/gtest.h>

#include <string>

#include "support/huge_sizes.h"

namespace {

using namespace rt_test;

// Calls stream and environment functions with extreme counts, one call for each table row. A case
// function builds a small object holding "0123", makes its call and returns the result number
// joined with the object's text, so a single string shows both the answer and any change to the
// object; the environment case returns the value found instead. The parameterized test runs each
// row through run_huge_count_case and compares signal, output and exit status.
DynString memory_object() {
    DynString m{};
    string_alloc(&m, MEMORY_INITIAL_SIZE);
    string_assign("0123", &m, 4);
    return m;
}
// The result and then the object's text.
StrView result_and_text(int32_t result, const DynString& m) {
    std::string both = std::to_string(result) + "|" + std::string(m.data, m.length);
    // The joined text is copied into a temporary string because both is destroyed on return and a
    // view of it would dangle.
    DynString* t = temp_string();
    return string_assign(both.data(), t, static_cast<int32_t>(both.size()));
}
StrView write_count(int32_t n) {
    DynString m = memory_object();
    // The source has only three letters, so a huge count must be refused before any copying. The 4
    // bytes already held plus a count near 2^31 pass the largest 32-bit length, hence "-27|0123".
    int32_t result = stream_transfer(&m, const_cast<char*>("abc"), n, 1);
    return result_and_text(result, m);
}
StrView write_line_count(int32_t n) {
    DynString m = memory_object();
    current_stream = &m;
    // The expected result is 2 for all four counts: just the line end is added after "0123", and
    // nothing of "abc".
    int32_t result = stream_write_line("abc", n);
    return result_and_text(result, m);
}
StrView typed_read_size(int32_t size) {
    DynString m = memory_object();
    int32_t result = memory_read_value(&m, size, 0);
    return result_and_text(result, m);
}
StrView lookup_name_of_length(int32_t n) {
    char path_entry[] = "PATH=/bin";
    char* env[] = {path_entry, nullptr};
    env_vector = env;
    // Negative lengths come with the bytes of a name that does exist, so a lookup that matched it
    // anyway would return "/bin" instead of the expected empty text.
    return env_lookup(n > 0 ? huge_zero_view(n) : StrView{"PATH", n});
}

class HugeStreamCount : public ::testing::TestWithParam<HugeCountCase> {};

TEST_P(HugeStreamCount, IsRefusedOrAnsweredWithoutWritingPastABuffer) {
    ChildResult result = run_huge_count_case(GetParam());
    // A signal other than 0 means that the case was killed, for example by a memory fault, rather
    // than answered.
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.output, GetParam().expected.output);
    EXPECT_EQ(result.exit_status, GetParam().expected.exit_status);
}

// Error numbers: EINVAL (-22) for a negative count, EFBIG (-27) for a write
// whose end no string can reach.
INSTANTIATE_TEST_SUITE_P(
    Table, HugeStreamCount,
    ::testing::Values(
        HugeCountCase{"stream_transfer write", write_count, kLargestCount, gives("-27|0123")},
        HugeCountCase{"stream_transfer write", write_count, kNearLargest, gives("-27|0123")},
        HugeCountCase{"stream_transfer write", write_count, kMinusOne, gives("-22|0123")},
        HugeCountCase{"stream_transfer write", write_count, kMostNegative, gives("-22|0123")},
        HugeCountCase{"stream_write_line", write_line_count, kLargestCount, gives("2|0123\r\n")},
        HugeCountCase{"stream_write_line", write_line_count, kNearLargest, gives("2|0123\r\n")},
        HugeCountCase{"stream_write_line", write_line_count, kMinusOne, gives("2|0123\r\n")},
        HugeCountCase{"stream_write_line", write_line_count, kMostNegative, gives("2|0123\r\n")},
        HugeCountCase{"memory_read_value", typed_read_size, kLargestCount, gives("0|0123")},
        HugeCountCase{"memory_read_value", typed_read_size, kNearLargest, gives("0|0123")},
        HugeCountCase{"memory_read_value", typed_read_size, kMinusOne, gives("0|0123")},
        HugeCountCase{"memory_read_value", typed_read_size, kMostNegative, gives("0|0123")},
        HugeCountCase{"env_lookup", lookup_name_of_length, kLargestCount, gives("")},
        HugeCountCase{"env_lookup", lookup_name_of_length, kNearLargest, gives("")},
        HugeCountCase{"env_lookup", lookup_name_of_length, kMinusOne, gives("")},
        HugeCountCase{"env_lookup", lookup_name_of_length, kMostNegative, gives("")}));

}  // namespace
