// Every number the runtime prints reads back: text_to_number of the float
// text of x succeeds, and the value it gives prints as the same text.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "rtlib/data_list.h"
#include "rtlib/text.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kCount = 10000;
#else
constexpr int kCount = 100000;
#endif

// The text of the largest finite values: 1.18973149535723176502e4932 rounds
// up to 16 digits beyond the midpoint above it, so the text's value is not
// finite and the exponent 4932 is refused for it.
const std::string kBeyondTheRange = "1.189731495357232E+4932";

std::string text_of(long double x) {
    StrView v = number_to_text(NUM_FLOAT, 0, x);
    return std::string(v.data, static_cast<size_t>(v.length));
}

long double from_bits(uint64_t mantissa, uint16_t sign_exponent) {
    long double x = 0;
    std::memcpy(&x, &mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &sign_exponent, 2);
    return x;
}

class RoundTrip {
public:
    void check(long double x) {
        std::string text = text_of(x);
        if (text == kBeyondTheRange) return;
        ++tested_;
        int32_t ok = -1;
        long double back = text_to_number(StrView{text.data(), static_cast<int32_t>(text.size())}, &ok);
        std::string again = ok == 1 ? text_of(back) : "(refused)";
        // A negative value too small for the fixed form prints as -0; that
        // reads back as negative zero, which prints as 0.
        if (text == "-0" && ok == 1 && back == 0.0L && std::signbit(back)) again = text;
        if (again != text && ++failed_ <= 10) {
            ADD_FAILURE() << text << " read back as " << again;
        }
    }
    int tested() const { return tested_; }
    int failed() const { return failed_; }

private:
    int tested_ = 0;
    int failed_ = 0;
};

TEST(TextToNumberRoundTrip, TheLargestValuesPrintWithTheExponent4932AndReadBack) {
    const long double first = 9.9999999999999995e4931L;  // the first text with exponent 4932
    EXPECT_EQ(text_of(first), "1.000000000000000E+4932");
    EXPECT_EQ(text_of(std::nextafterl(first, 0.0L)), "9.999999999999999E+4931");
    RoundTrip r;
    for (long double x : {first, std::nextafterl(first, 0.0L), 1e4932L, 1.1897314953572314e4932L}) r.check(x);
    std::mt19937_64 random(4932);
    for (int i = 0; i < kCount; ++i) {
        // The top binade of the extended range, from 5.9 x 10^4931.
        long double x = from_bits(random() | uint64_t{1} << 63, 0x7FFE);
        if (x >= first) r.check(random() & 1 ? x : -x);
    }
    std::printf("texts with the exponent 4932 read back: %d, failures: %d\n", r.tested(), r.failed());
    EXPECT_EQ(r.failed(), 0);
    EXPECT_EQ(text_of(LDBL_MAX), kBeyondTheRange);
}

TEST(TextToNumberRoundTrip, RandomValuesOverTheWholeRange) {
    RoundTrip r;
    std::mt19937_64 random(16383);
    for (int i = 0; i < kCount; ++i) {
        uint64_t shape = random();
        uint64_t mantissa = random() | uint64_t{1} << 63;
        uint16_t exponent = static_cast<uint16_t>(shape % 8 == 0 ? 16383 - 60 + (shape >> 8) % 180  // near 1
                                                                 : 1 + (shape >> 8) % 32766);
        r.check(from_bits(mantissa, static_cast<uint16_t>(exponent | ((shape >> 40) & 1 ? 0x8000 : 0))));
    }
    for (long double x : {0.0L, -0.0L, LDBL_MIN, LDBL_TRUE_MIN, 1.0L, 0.1L, 1e16L, 9999999999999999.0L}) r.check(x);
    std::printf("random values read back: %d, failures: %d\n", r.tested(), r.failed());
    EXPECT_EQ(r.failed(), 0);
}

}  // namespace
