// The decimal texts of LONGINT and ULONGINT: full width, a "-" for
// negatives and no blank, the same form as the 32-bit texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "rtlib/text.h"

namespace {

std::string text_of(StrView v) { return std::string(v.data, v.length); }

TEST(Number64Text, SignedValuesAtFullWidth) {
    struct Case {
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {2147483648, "2147483648"},  // past 32 bits: no float form
        {10000000000000000, "10000000000000000"},  // where a float text turns scientific
        {INT64_MAX, "9223372036854775807"},
        {INT64_MIN, "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StrView v = signed64_text(c.value);
        EXPECT_EQ(text_of(v), c.text);
        EXPECT_EQ(v.data[v.length], '\0');
    }
}

TEST(Number64Text, UnsignedValuesAtFullWidth) {
    struct Case {
        uint64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {4294967296, "4294967296"},
        {uint64_t{1} << 63, "9223372036854775808"},
        {UINT64_MAX, "18446744073709551615"},
    };
    for (const Case& c : cases) EXPECT_EQ(text_of(unsigned64_text(c.value)), c.text);
}

TEST(Number64Text, TextsLiveInTheRingOfTemporaries) {
    StrView a = signed64_text(-5);
    StrView b = unsigned64_text(6);
    EXPECT_NE(a.data, b.data);
    EXPECT_EQ(text_of(a), "-5");
    EXPECT_EQ(text_of(b), "6");
}

}  // namespace
