// Text to number against an exact big-integer reference: random texts of
// the grammar, and the families where a rounding is closest to going wrong
// (near and exact midpoints, powers of ten, denormals, the overflow edge).
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "rtlib/data_list.h"
#include "unit/arrays/exact_binary_oracle.h"

namespace {

// Sanitizer builds run a tenth of the random texts unless told otherwise.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kDefaultRandomCount = 15000;
constexpr int kFamilyStep = 10;
#else
constexpr long kDefaultRandomCount = 150000;  // two spellings each
constexpr int kFamilyStep = 1;
#endif

long random_count() {
    const char* env = std::getenv("RTLIB_TEXT_NUMBER_RANDOM_COUNT");
    return env != nullptr ? std::atol(env) : kDefaultRandomCount;
}

constexpr int kLargestExponent = 4932;
constexpr int kSmallestExponent = -4931;
constexpr int kMaxDigits = 18;

std::string bits_of(long double x) {
    uint64_t m;
    uint16_t se;
    std::memcpy(&m, &x, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, 2);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04X:%016llX (%.21Lg)", se, static_cast<unsigned long long>(m), x);
    return buf;
}

long double from_fields(oracle::Extended e, bool negative) {
    long double x = 0;
    uint16_t se = static_cast<uint16_t>(e.biased_exponent | (negative ? 0x8000 : 0));
    std::memcpy(&x, &e.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &se, 2);
    return x;
}

// w * 10^k written as the grammar allows, in a form picked by `choice`:
// the point moved into or before the digits, zeros added after the point
// or behind the digits, the exponent in any spelling. Empty when no form
// fits (more than 18 digits or an exponent out of range).
std::string render(uint64_t w, int k, bool negative, uint64_t choice) {
    std::string digits = std::to_string(w);
    int count = static_cast<int>(digits.size());
    int room = kMaxDigits - count;
    if (room < 0) return {};
    // A few random forms, then the two that reach the furthest exponents.
    for (int attempt = 0; attempt < 8; ++attempt, choice = choice * 6364136223846793005u + 1442695040888963407u) {
        std::string mantissa;
        int exponent;
        uint64_t c = choice >> 33;
        switch (c % 4) {
            case 0:  // plain digits
                mantissa = digits;
                exponent = k;
                break;
            case 1: {  // point among the digits
                int i = static_cast<int>((c >> 2) % (count + 1));
                mantissa = digits.substr(0, i) + "." + digits.substr(i);
                exponent = k + count - i;
                break;
            }
            case 2: {  // zeros after a leading point
                int z = room == 0 ? 0 : static_cast<int>((c >> 2) % (room + 1));
                mantissa = "." + std::string(z, '0') + digits;
                exponent = k + count + z;
                break;
            }
            default: {  // trailing zeros, the point after them or not
                int z = room == 0 ? 0 : static_cast<int>((c >> 2) % (room + 1));
                mantissa = digits + std::string(z, '0') + ((c >> 12) & 1 ? "." : "");
                exponent = k - z;
                break;
            }
        }
        if (attempt >= 4) {
            int z = room;
            if (k < 0) {
                mantissa = "." + std::string(z, '0') + digits;
                exponent = k + count + z;
            } else {
                mantissa = digits + std::string(z, '0');
                exponent = k - z;
            }
        }
        if (exponent < kSmallestExponent || exponent > kLargestExponent) continue;
        std::string text = std::string((c >> 13) % 3 == 0 ? " " : "") + (negative ? "-" : ((c >> 15) & 1 ? "+" : ""));
        text += mantissa;
        if (exponent != 0 || (c >> 16) % 3 == 0) {
            text += (c >> 18) & 1 ? "E" : "e";
            if (exponent < 0) text += "-";
            else if ((c >> 19) & 1) text += "+";
            std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
            if ((c >> 20) % 5 == 0) e = "00" + e;
            text += e;
        }
        return text;
    }
    return {};
}

class Differential {
public:
    // The conversion of text, which spells w * 10^k: the nearest extended
    // value; with the exponent 4932 and a value beyond the range, a failure.
    void check(const std::string& text, uint64_t w, int k, bool negative) {
        if (text.empty()) return;
        ++tested_;
        int32_t ok = -1;
        long double got = text_to_number(StrView{text.data(), static_cast<int32_t>(text.size())}, &ok);
        oracle::Extended exact = w == 0 ? oracle::Extended{0, 0} : oracle::nearest_extended(w, k);
        bool overflow = exact.biased_exponent == 0x7FFF;
        if (overflow && text_exponent(text) == kLargestExponent) {
            if (ok != 0 || got != 0.0L) report(text, got, "a failure");
            return;
        }
        long double expected = from_fields(exact, negative);
        if (ok != 1 || std::memcmp(&got, &expected, 10) != 0) {
            report(text, got, bits_of(expected) + (ok == 1 ? "" : " (refused)"));
        }
    }
    // Two spellings of the same number.
    void check_forms(uint64_t w, int k, bool negative, uint64_t choice) {
        check(render(w, k, negative, choice), w, k, negative);
        check(render(w, k, negative, ~choice), w, k, negative);
    }
    void report(const std::string& text, long double got, const std::string& expected) {
        ++failed_;
        if (failed_ <= 10) ADD_FAILURE() << '"' << text << "\" gave " << bits_of(got) << ", exact " << expected;
    }
    long tested() const { return tested_; }
    long failed() const { return failed_; }

private:
    static int text_exponent(const std::string& text) {
        size_t e = text.find_first_of("eE");
        return e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    }
    long tested_ = 0;
    long failed_ = 0;
};

uint64_t power_of_10(int n) {
    uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Extended x = m * 2^e; the midpoint to its upper neighbour, rounded to as
// many digits as the grammar allows there, and texts up to two steps in
// the last digit around it.
void check_near_midpoint(Differential& d, uint64_t m, int e, uint64_t choice) {
    oracle::Big odd = oracle::from_u128(2 * static_cast<oracle::u128>(m) + 1);  // midpoint = odd * 2^(e - 1)
    int top = oracle::floor_log10(m, e);  // of x, so of the midpoint within one
    int digits = kMaxDigits;
    // Below 10^-4931 leading zeros take some of the 18 digits.
    if (top - digits + 1 < kSmallestExponent - kMaxDigits) digits = top - (kSmallestExponent - kMaxDigits) + 1;
    if (digits < 1) return;
    int k = top - digits + 1;
    oracle::u128 n = oracle::scaled_round_wide(odd, e - 1, -k);
    if (n >= power_of_10(digits)) n = oracle::scaled_round_wide(odd, e - 1, -++k);
    for (int delta = -2; delta <= 2; ++delta) {
        oracle::u128 w = n + delta;
        if (w == 0 || w >= power_of_10(digits)) continue;
        d.check_forms(static_cast<uint64_t>(w), k, (choice >> (delta + 2)) & 1, choice + delta);
    }
}

// The reference itself agrees with the C library's correctly rounded
// strtold, over the whole range and beyond it.
TEST(ExactBinaryOracle, AgreesWithStrtold) {
    std::mt19937_64 random(0x0AC1E);
    for (int i = 0; i < 2000; ++i) {
        int digits = 1 + static_cast<int>(random() % kMaxDigits);
        uint64_t w = 1 + random() % (power_of_10(digits) - 1);
        int k = static_cast<int>(random() % 9900) - 4960;
        std::string text = std::to_string(w) + "e" + std::to_string(k);
        oracle::Extended expected = oracle::fields_of(std::strtold(text.c_str(), nullptr));
        oracle::Extended got = oracle::nearest_extended(w, k);
        ASSERT_TRUE(got == expected) << text << ": " << std::hex << got.biased_exponent << ":" << got.significand
                                     << " against " << expected.biased_exponent << ":" << expected.significand;
    }
}

TEST(TextToNumberExactness, RandomTextsOfTheGrammar) {
    std::mt19937_64 random(0x7E47);
    Differential d;
    const long count = random_count();
    for (long i = 0; i < count; ++i) {
        uint64_t shape = random();
        int digits = 1 + static_cast<int>(shape % kMaxDigits);
        uint64_t w = random() % power_of_10(digits);
        int k;
        switch ((shape >> 8) % 10) {
            case 0: case 1: case 2: k = 0; break;
            case 3: case 4: case 5: k = static_cast<int>((shape >> 16) % 61) - 30; break;
            default: k = static_cast<int>((shape >> 16) % 9882) - 4949; break;
        }
        d.check_forms(w, k, (shape >> 40) & 1, random());
    }
    std::printf("random texts tested: %ld, mismatches: %ld\n", d.tested(), d.failed());
    EXPECT_EQ(d.failed(), 0);
}

// 10^j for every j the grammar reaches, in several spellings: equal values
// give equal bits.
TEST(TextToNumberExactness, PowersOfTenInEverySpelling) {
    Differential d;
    std::mt19937_64 random(10);
    for (int j = -4949; j <= kLargestExponent; j += kFamilyStep) {
        for (uint64_t w : {uint64_t{1}, uint64_t{10}, uint64_t{1000000000}, uint64_t{100000000000000000}}) {
            int k = j - static_cast<int>(std::to_string(w).size()) + 1;
            d.check_forms(w, k, false, random());
        }
    }
    // The plain spellings of 10^-13 agree.
    for (const char* text : {"1e-13", "0.0000000000001", "10e-14", ".1e-12", "100000e-18"}) d.check(text, 1, -13, false);
    std::printf("powers of ten tested: %ld, mismatches: %ld\n", d.tested(), d.failed());
    EXPECT_EQ(d.failed(), 0);
}

TEST(TextToNumberExactness, NearMidpointsBetweenNeighbours) {
    std::mt19937_64 random(0xA1F);
    Differential d;
    const long count = random_count() / 10;
    for (long i = 0; i < count; ++i) {
        uint64_t shape = random();
        uint64_t m = random();
        int e;
        if (shape % 8 == 0) {  // denormals, down to the smallest the grammar reaches
            m = (m & ~(uint64_t{1} << 63)) >> ((shape >> 8) % 64);
            if (m == 0) m = 1;
            e = -16445;
        } else {
            m |= uint64_t{1} << 63;
            e = static_cast<int>((shape >> 8) % 32765) - 16382 - 63;
        }
        check_near_midpoint(d, m, e, random());
    }
    std::printf("texts near midpoints tested: %ld, mismatches: %ld\n", d.tested(), d.failed());
    EXPECT_EQ(d.failed(), 0);
}

// w * 10^k = odd * 2^j with odd between 2^64 and 2^65: exactly midway
// between two extended values, which rounds to the even one.
TEST(TextToNumberExactness, ExactMidpointsRoundHalfToEven) {
    std::mt19937_64 random(0x71E);
    Differential d;
    for (int k = 2; k <= 27; ++k) {
        uint64_t five = 1;
        for (int i = 0; i < k; ++i) five *= 5;
        oracle::u128 low = (oracle::u128{1} << 64) / five + 1, high = (oracle::u128{1} << 65) / five;
        if (high > power_of_10(kMaxDigits)) high = power_of_10(kMaxDigits);
        for (int i = 0; i < 2000; i += kFamilyStep) {
            uint64_t w = static_cast<uint64_t>(low + random() % (high - low)) | 1;
            while (random() % 3 == 0 && 2 * w < power_of_10(kMaxDigits)) w *= 2;
            for (uint64_t near : {w - 1, w, w + 1}) d.check_forms(near, k, random() & 1, random());
        }
    }
    std::printf("exact midpoints tested: %ld, mismatches: %ld\n", d.tested(), d.failed());
    EXPECT_EQ(d.failed(), 0);
}

TEST(TextToNumberExactness, DenormalRange) {
    std::mt19937_64 random(0xDE);
    Differential d;
    for (long i = 0; i < random_count() / 10; ++i) {
        int digits = 1 + static_cast<int>(random() % kMaxDigits);
        uint64_t w = 1 + random() % (power_of_10(digits) - 1);
        // Values from 10^-4949 to 10^-4931, and the normal range's edge.
        int k = -4949 - digits + 1 + static_cast<int>(random() % 20);
        d.check_forms(w, k, random() & 1, random());
    }
    // The smallest normal and the largest denormal, and their midpoint.
    check_near_midpoint(d, uint64_t{1} << 63, -16382 - 63, 1);
    check_near_midpoint(d, ~uint64_t{0} >> 1, -16445, 2);
    check_near_midpoint(d, 1, -16445, 3);
    std::printf("denormal texts tested: %ld, mismatches: %ld\n", d.tested(), d.failed());
    EXPECT_EQ(d.failed(), 0);
}

// Around the largest finite value and the midpoint above it, where the
// result becomes infinity (a failure with the exponent 4932).
TEST(TextToNumberExactness, OverflowEdge) {
    Differential d;
    for (uint64_t choice = 0; choice < 64; ++choice) {
        check_near_midpoint(d, ~uint64_t{0}, 16383 - 63, choice);       // the overflow threshold
        check_near_midpoint(d, ~uint64_t{0} - 1, 16383 - 63, choice);   // just below the largest
    }
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        // The largest finite value's digits, truncated and rounded up.
        int k = 4932 - digits + 1;
        uint64_t n = oracle::scaled_round(~uint64_t{0}, 16383 - 63, -k);
        for (uint64_t w : {n - 1, n, n + 1}) {
            for (uint64_t choice = 0; choice < 8; ++choice) d.check_forms(w, k, choice & 1, choice);
        }
    }
    std::printf("texts at the overflow edge tested: %ld, mismatches: %ld\n", d.tested(), d.failed());
    EXPECT_EQ(d.failed(), 0);
}

}  // namespace
