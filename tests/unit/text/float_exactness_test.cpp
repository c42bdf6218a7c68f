// The float text against an exact big-integer reference: a million random
// extended values over the whole range, and the families where a rounding
// or the choice of the decimal exponent is closest to going wrong.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "rtlib/text.h"
#include "unit/text/exact_decimal_oracle.h"
#include "text/float_power_table.h"

namespace {

// Sanitizer builds run a tenth of the random values unless told otherwise,
// and every tenth member of the large families.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kDefaultRandomCount = 100000;
constexpr int kFamilyStep = 10;
#else
constexpr long kDefaultRandomCount = 1000000;
constexpr int kFamilyStep = 1;
#endif

long random_count() {
    const char* env = std::getenv("RTLIB_FLOAT_TEXT_RANDOM_COUNT");
    return env != nullptr ? std::atol(env) : kDefaultRandomCount;
}

long double from_bits(uint64_t mantissa, uint16_t sign_exponent) {
    long double x = 0;
    std::memcpy(&x, &mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &sign_exponent, 2);
    return x;
}

std::string bits_of(long double x) {
    uint64_t m;
    uint16_t se;
    std::memcpy(&m, &x, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, 2);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04X:%016llX (%.21Lg)", se, static_cast<unsigned long long>(m), x);
    return buf;
}

// Runs every value through number_to_text and the reference; reports the
// first mismatches and the count.
class Differential {
public:
    // Both the untrimmed text of float_to_text with its flag and the
    // text of number_to_text.
    void check(long double x) {
        ++tested_;
        oracle::RawText raw = oracle::expected_raw_text(x);
        char out[32];
        std::memset(out, 'x', sizeof out);
        int32_t flag = float_to_text(x, out);
        std::string written(out, strnlen(out, sizeof out));
        if (flag != raw.flag || written != raw.text || written.size() == sizeof out) {
            report(x, written + " flag " + std::to_string(flag), raw.text + " flag " + std::to_string(raw.flag));
        }
        StrView v = number_to_text(NUM_FLOAT, 0, x);
        std::string actual(v.data, static_cast<size_t>(v.length));
        std::string expected = raw.flag == 0 ? oracle::trimmed(raw.text) : raw.text;
        if (actual != expected) report(x, actual, expected);
    }
    void check_both_signs(long double x) {
        check(x);
        check(-x);
    }
    void check_with_neighbours(long double x) {
        check_both_signs(x);
        check_both_signs(std::nextafterl(x, 0.0L));
        check_both_signs(std::nextafterl(x, HUGE_VALL));
    }
    void report(long double x, const std::string& actual, const std::string& expected) {
        ++failed_;
        if (failed_ <= 10) {
            ADD_FAILURE() << bits_of(x) << ": runtime \"" << actual << "\", exact \"" << expected << "\"";
        }
    }
    long tested() const { return tested_; }
    long failed() const { return failed_; }

private:
    long tested_ = 0;
    long failed_ = 0;
};

// The reference itself reproduces the dialect's published examples.
TEST(ExactDecimalOracle, AgreesWithTheExamples) {
    struct Case {
        long double value;
        const char* text;
    };
    const Case cases[] = {
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {4.0 / 3.0, "1.333333333333333"},
        {0.1f, "0.100000001490116"},
        {-1.5e-20, "-0"},
        {1234567.891, "1234567.891"},
        {-9999999999999999.9L, "-10000000000000000"},
        {1e16L, "1.000000000000000E+0016"},
        {123456789012345678.0, "1.234567890123457E+0017"},
        {-2.5e300, "-2.500000000000000E+0300"},
        {9.9999999999999999L, "10"},
        {0.0L, "0"},
        {HUGE_VALL, "ERROR"},
    };
    for (const Case& c : cases) EXPECT_EQ(oracle::expected_text(c.value), c.text) << bits_of(c.value);
}

// Every 128-bit reciprocal power is within one unit of its last place:
// |C - 2^shift / 10^(28a)| < 1, that is |C * 10^(28a) - 2^shift| < 10^(28a).
TEST(ReciprocalPowers, AreWithinOneUnitOfTheLastPlace) {
    using namespace rt::text;
    for (int32_t a = 1; a <= kGroupCount; ++a) {
        const ReciprocalPower& r = reciprocal_power(a);
        ASSERT_NE(r.high >> 63, 0u) << a;
        oracle::Big c{{r.low, r.high}};
        oracle::Big ten = oracle::power_of_10(a * kGroupDigits);
        oracle::Big scaled = oracle::times(c, ten);
        oracle::Big two = oracle::shifted_left(oracle::from_u64(1), static_cast<size_t>(r.shift));
        oracle::Big gap = oracle::compare(scaled, two) >= 0 ? oracle::minus(scaled, two)
                                                             : oracle::minus(two, scaled);
        EXPECT_LT(oracle::compare(gap, ten), 0) << "10^-" << a * kGroupDigits;
    }
    EXPECT_GE(kGroupCount * kGroupDigits, kLargestDivisorExponent);
}

// The first guess of the decimal exponent is exact for every power of two
// an extended float can have in its integer bit.
TEST(DecimalExponentGuess, IsFloorOfLog10ForEveryBinaryExponent) {
    for (int32_t e = 0; e <= 16383; ++e) {
        ASSERT_EQ(rt::text::floor_log10_of_power_of_2(e), oracle::floor_log10(uint64_t{1} << 63, e - 63))
            << "2^" << e;
    }
}

TEST(FloatTextExactness, RandomValuesOverTheWholeRange) {
    std::mt19937_64 random(0x5EED2024);
    Differential d;
    const long count = random_count();
    for (long i = 0; i < count; ++i) {
        uint64_t mantissa = random();
        uint64_t shape = random();
        // Short mantissas like those of doubles, singles and integers.
        switch (shape % 8) {
            case 0: mantissa &= ~uint64_t{0} << 11; break;
            case 1: mantissa &= ~uint64_t{0} << 40; break;
            default: break;
        }
        int exponent;
        switch ((shape >> 8) % 20) {
            case 0:  // denormals of every size
                mantissa = (mantissa & ~(uint64_t{1} << 63)) >> ((shape >> 16) % 64);
                if (mantissa == 0) mantissa = 1;
                exponent = 0;
                break;
            case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:  // 10^-21 to 10^30
                exponent = 16383 - 70 + static_cast<int>((shape >> 16) % 171);
                mantissa |= uint64_t{1} << 63;
                break;
            default:  // the whole range
                exponent = 1 + static_cast<int>((shape >> 16) % 32766);
                mantissa |= uint64_t{1} << 63;
                break;
        }
        uint16_t sign = (shape >> 40) & 1 ? 0x8000 : 0;
        d.check(from_bits(mantissa, static_cast<uint16_t>(sign | exponent)));
    }
    std::printf("random values tested: %ld, mismatches: %ld\n", d.tested(), d.failed());
    EXPECT_EQ(d.failed(), 0);
}

TEST(FloatTextExactness, PowersOfTenAndTheirNeighbours) {
    Differential d;
    for (int j = -4951; j <= 4932; ++j) {
        char text[16];
        std::snprintf(text, sizeof text, "1e%d", j);
        d.check_with_neighbours(std::strtold(text, nullptr));
    }
    std::printf("powers of ten tested: %ld\n", d.tested());
    EXPECT_EQ(d.failed(), 0);
}

// Values whose scaled value is exactly n + 1/2, for n even and odd, with
// their neighbours one unit away.
TEST(FloatTextExactness, ExactMidpointsRoundHalfToEven) {
    std::mt19937_64 random(77);
    Differential d;
    // Below one: x * 10^15 = n + 1/2 exactly when x = t / 2^16, t odd.
    for (uint64_t t = 1; t < 65536; t += 2 * kFamilyStep) {
        d.check_with_neighbours(std::ldexp(static_cast<long double>(t), -16));
    }
    // 10^k <= x < 10^(k+1), k = 0..15: x * 10^(15-k) = n + 1/2 when x = t * 2^(k-16), t odd.
    for (int k = 0; k <= 15; ++k) {
        const long double low = std::pow(10.0L, k), high = 10 * low;
        const uint64_t first = static_cast<uint64_t>(std::ldexp(low, 16 - k));
        const uint64_t span = static_cast<uint64_t>(std::ldexp(high - low, 16 - k));
        for (int i = 0; i < 4000; i += kFamilyStep) {
            uint64_t t = (first + random() % span) | 1;
            long double x = std::ldexp(static_cast<long double>(t), k - 16);
            if (x >= low && x < high) d.check_with_neighbours(x);
        }
    }
    // 10^16 <= x < 10^20: x / 10^q = n + 1/2 when x = (2n + 1) * 5^q * 2^(q-1).
    uint64_t five = 1;
    for (int q = 1; q <= 4; ++q) {
        five *= 5;
        const uint64_t ten15 = 1000000000000000ull;
        // 10^16 - 1 is odd, so its tie carries into a new digit.
        std::vector<uint64_t> integers{10 * ten15 - 1, ten15};
        for (int i = 0; i < 4000; i += kFamilyStep) integers.push_back(ten15 + random() % (9 * ten15));
        for (uint64_t n : integers) {
            d.check_with_neighbours(std::ldexp(static_cast<long double>((2 * n + 1) * five), q - 1));
        }
    }
    std::printf("midpoints and neighbours tested: %ld\n", d.tested());
    EXPECT_EQ(d.failed(), 0);
}

TEST(FloatTextExactness, BoundariesOfTheFormsAndCarries) {
    Differential d;
    const long double ten16 = 1e16L;
    const long double near_ten16[] = {ten16,        ten16 - 0.5L, ten16 - 0.25L, ten16 - 1,
                                      ten16 + 1,    ten16 + 2,    ten16 - 0.75L, 1e15L,
                                      1e15L - 0.5L, 1.0L,         0.5e-15L,      1.5e-15L};
    for (long double x : near_ten16) d.check_with_neighbours(x);
    // Just below a power of ten: the 16 digits round up and carry.
    const char* patterns[] = {"9.9999999999999999e%d", "9.99999999999999950e%d",
                              "9.99999999999999949999e%d", "9.999999999999999e%d",
                              "1.0000000000000005e%d", "1.00000000000000049999e%d"};
    for (int k = -20; k <= 4931; k += (k < 40 ? 1 : kFamilyStep)) {
        for (const char* pattern : patterns) {
            char text[48];
            std::snprintf(text, sizeof text, pattern, k);
            d.check_with_neighbours(std::strtold(text, nullptr));
        }
    }
    // Powers of two, and integers next to them.
    for (int j = -16445; j <= 16383; j += kFamilyStep) d.check_both_signs(std::ldexp(1.0L, j));
    for (int j = 1; j <= 64; ++j) {
        long double p = std::ldexp(1.0L, j);
        d.check_both_signs(p - 1);
        d.check_both_signs(p + 1);
    }
    std::printf("boundary values tested: %ld\n", d.tested());
    EXPECT_EQ(d.failed(), 0);
}

TEST(FloatTextExactness, EdgesOfTheExtendedRange) {
    Differential d;
    d.check_with_neighbours(LDBL_MAX);
    d.check_with_neighbours(LDBL_MIN);
    d.check_with_neighbours(LDBL_TRUE_MIN);
    d.check_both_signs(from_bits(~uint64_t{0} >> 1, 0));  // largest denormal
    d.check_both_signs(from_bits(uint64_t{1} << 63, 0));  // pseudo-denormal
    d.check_both_signs(from_bits(uint64_t{1} << 62, 1));  // unnormal
    d.check_both_signs(HUGE_VALL);
    d.check_both_signs(std::nanl(""));
    d.check_both_signs(0.0L);
    EXPECT_EQ(d.failed(), 0);
}

}  // namespace
