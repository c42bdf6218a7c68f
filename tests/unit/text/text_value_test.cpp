// VAL: where the number ends, &H texts, and the rounding, which must agree
// bit for bit with READ's conversion and with the C library's strtold
// (correctly rounded) on random texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "rtlib/rtlib.h"

namespace {

// The result borrows the characters of s, so s must outlive every use of it; the length is passed
// separately, not found from a terminator.
StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }
// Compares the 10 bytes an x87 extended value occupies; the rest of a long double is padding with
// no defined content. Unlike ==, this tells -0 from 0.
bool same_bits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

struct ValCase {
    const char* text;
    // Fractions need the L suffix in the table: a plain 0.1 would be rounded to double first and
    // differ in the low bits.
    long double expected;
};

// googletest finds this by argument lookup and shows the text when a case fails.
void PrintTo(const ValCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class TextValue : public ::testing::TestWithParam<ValCase> {};

TEST_P(TextValue, ReadsTheNumberTheTextBeginsWith) {
    // The temporary std::string made from the char pointer lives until the end of this full
    // expression, long enough for the call.
    long double value = text_value(view(GetParam().text));
    EXPECT_TRUE(same_bits(value, GetParam().expected))
        << static_cast<double>(value) << " != " << static_cast<double>(GetParam().expected);
}

constexpr long double kInf = __builtin_huge_vall();

// Some rows pin down limits. Digits after the 19th count as zeros, so 12345678901234567891234
// gives 12345678901234567890000, but a 17th hex digit is dropped without scaling. In
// 100000000000000000000000e-4960 the exponent alone would underflow, yet with the 23 zeros the
// value is 1e-4937, still representable as a subnormal.
INSTANTIATE_TEST_SUITE_P(
    Table, TextValue,
    ::testing::Values(ValCase{"12abc", 12}, ValCase{"abc", 0}, ValCase{" -1.5e3x", -1500}, ValCase{"", 0},
                      ValCase{"  \t 42", 42}, ValCase{"+7", 7}, ValCase{"-", 0}, ValCase{"-.", 0},
                      ValCase{".5", 0.5L}, ValCase{"5.", 5}, ValCase{"1.2.3", 1.2L}, ValCase{"12e", 12},
                      ValCase{"12e+", 12}, ValCase{"12E-2", 0.12L}, ValCase{"1e+2x", 100},
                      ValCase{"3 4", 3}, ValCase{"1,000", 1}, ValCase{"0.1", 0.1L},
                      ValCase{"-0", -0.0L}, ValCase{"000000000000000000000000123", 123},
                      ValCase{"0.000000000000000000000000000123", 123e-30L},
                      ValCase{"1234567890123456789", 1234567890123456789.0L},
                      ValCase{"12345678901234567891234", 12345678901234567890000.0L},
                      ValCase{"1e4933", kInf}, ValCase{"-1e99999999999", -kInf}, ValCase{"1e-5000", 0},
                      ValCase{"100000000000000000000000e-4960", 1e-4937L}, ValCase{"&HFF", 255},
                      ValCase{"&hff", 255}, ValCase{"-&H10", -16}, ValCase{"&HFFFFFFFF", 4294967295.0L},
                      ValCase{"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0L},
                      ValCase{"&H123456789ABCDEF01", 0x123456789ABCDEF0p0L}, ValCase{"&H", 0},
                      ValCase{"&HG", 0}, ValCase{"&", 0}, ValCase{"&O17", 0}, ValCase{" 1e1 ", 10}));

std::string random_decimal(std::mt19937_64& rng) {
    std::string s;
    if (rng() % 2) s += '-';
    int digits = 1 + static_cast<int>(rng() % 19);
    int point = static_cast<int>(rng() % (digits + 1));
    for (int i = 0; i < digits; ++i) {
        // When point equals digits this never matches, and the text has no decimal point.
        if (i == point) s += '.';
        s += static_cast<char>('0' + rng() % 10);
    }
    // Exponents run from -4900 to 4899; with at most 19 digits, nonzero values stay between
    // 1e-4919 and 1e4918, inside the normal extended range.
    if (rng() % 2) s += "e" + std::to_string(static_cast<int>(rng() % 9800) - 4900);
    return s;
}

TEST(TextValue, AgreesWithReadsConversionAndStrtold) {
    // The fixed seed repeats the same texts on each run.
    std::mt19937_64 rng(18);
    for (int i = 0; i < 200000; ++i) {
        std::string s = random_decimal(rng);
        long double value = text_value(view(s));
        long double reference = std::strtold(s.c_str(), nullptr);
        ASSERT_TRUE(same_bits(value, reference)) << s;
        int32_t ok = 0;
        long double read = text_to_number(view(s), &ok);
        if (ok != 0) ASSERT_TRUE(same_bits(value, read)) << s;
        // For s = "0" the tail is "0x1", which strtold would read as hex 1, so the reference comes
        // from s alone.
        std::string tail = s + "x1";  // where the number stops makes no difference
        ASSERT_TRUE(same_bits(text_value(view(tail)), reference)) << tail;
    }
}

// Texts of many digits: later digits do not count, so the result is within
// a few extended units of the exact value.
TEST(TextValue, ManyDigitsStayClose) {
    std::mt19937_64 rng(19);
    for (int i = 0; i < 10000; ++i) {
        std::string s = "0.";
        for (int d = 0; d < 40; ++d) s += static_cast<char>('0' + rng() % 10);
        long double value = text_value(view(s));
        long double reference = std::strtold(s.c_str(), nullptr);
        // Keeping 19 significant digits can lose nearly 1e-18 of the value, so bits may differ;
        // 2e-18 leaves room for rounding too.
        ASSERT_LE(std::fabs(value - reference), std::fabs(reference) * 2e-18L) << s;
    }
}

}  // namespace
