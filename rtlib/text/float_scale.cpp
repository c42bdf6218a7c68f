// Exact decimal scaling of extended floats with integer arithmetic only.
//
// |x| < 10^16 (and the 16-digit scale p >= 0): |x| * 10^p = m * 10^p / 2^s
// is a 114-bit product and a shift, exact in 128 bits.
//
// |x| >= 10^16: |x| / 10^q with q = k - 15 is m * 5^b * 2^b * 10^-(28a) * 2^e.
// m * 5^b is exact; 10^-(28a) is a 128-bit mantissa within one unit of its
// last place, so the 256-bit product gives the scaled value V with an error
// below 2^-70 (V < 10^17 < 2^57, relative error below 2^-127). Reading its
// integer part n and 64 fraction bits f (truncated):
//     n + f/2^64 - 2^-70  <  V  <  n + (f + 1)/2^64 + 2^-70.
// So f <= 2^63 - 2 proves V < n + 1/2 and f >= 2^63 + 1 proves V > n + 1/2.
// Only f in {2^63 - 1, 2^63} (V within 2^-63 of a midpoint, which exact
// midpoints are) and V within 2^-63 of 10^16 (the choice of k) are left to
// an exact big-integer comparison.
#include "text/float_scale.h"

#include "text/float_exact_compare.h"
#include "text/float_power_table.h"

namespace rt::text {
namespace {

constexpr int32_t kExponentBias = 16383;
constexpr uint64_t kTen15 = kPowersOf10.value[15];
constexpr uint64_t kTen16 = kPowersOf10.value[16];
constexpr uint64_t kHalf = uint64_t{1} << 63;

// n / 2^s rounded to nearest, ties to even; 1 <= s <= 127.
uint64_t shift_and_round(u128 n, int32_t s) {
    u128 quotient = n >> s;
    u128 remainder = n - (quotient << s);
    u128 half = u128{1} << (s - 1);
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
    return static_cast<uint64_t>(quotient);
}

// floor(log10 v) for 1 <= v < 10^16.
int32_t floor_log10(uint64_t v) {
    int32_t bits = 64 - __builtin_clzll(v);
    int32_t guess = (bits * 1233) >> 12;  // 1233 / 4096 just above log10 2
    return guess - (v < kPowersOf10.value[guess] ? 1 : 0);
}

// 64 bits of the 256-bit product starting at bit position (0..191).
uint64_t bits_at(const uint64_t (&word)[5], int32_t position) {
    int32_t i = position / 64;
    int32_t offset = position % 64;
    if (offset == 0) return word[i];
    return (word[i] >> offset) | (word[i + 1] << (64 - offset));
}

struct FixedPoint {
    uint64_t integer;
    uint64_t fraction;  // 64 bits, truncated
};

// m * 2^e / 10^q approximately, for 1 <= q <= kLargestDivisorExponent.
FixedPoint divide_by_power_of_10(uint64_t m, int32_t e, int32_t q) {
    int32_t a = (q + kGroupDigits - 1) / kGroupDigits;
    int32_t b = a * kGroupDigits - q;
    const ReciprocalPower& r = reciprocal_power(a);
    u128 w = static_cast<u128>(m) * kPowersOf5.value[b];
    uint64_t w0 = static_cast<uint64_t>(w);
    uint64_t w1 = static_cast<uint64_t>(w >> 64);

    u128 p00 = static_cast<u128>(w0) * r.low;
    u128 p01 = static_cast<u128>(w0) * r.high;
    u128 p10 = static_cast<u128>(w1) * r.low;
    u128 p11 = static_cast<u128>(w1) * r.high;
    u128 middle = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    u128 upper = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
    const uint64_t word[5] = {static_cast<uint64_t>(p00), static_cast<uint64_t>(middle),
                              static_cast<uint64_t>(upper), static_cast<uint64_t>(upper >> 64), 0};

    // The product is m * 5^b * C, and x / 10^q = product * 2^(e + b - shift).
    int32_t point = r.shift - e - b;  // between 133 and 206, see above
    return FixedPoint{bits_at(word, point), bits_at(word, point - 64)};
}

ScaledDecimal scale_below_one(uint64_t m, int32_t s) {
    // m * 10^15 < 2^114: for s > 114 the value is below one half.
    if (s > 114) return ScaledDecimal{0, -1};
    return ScaledDecimal{shift_and_round(static_cast<u128>(m) * kTen15, s), -1};
}

ScaledDecimal scale_fixed(uint64_t m, int32_t s, uint64_t integer_part) {
    int32_t k = floor_log10(integer_part);
    u128 product = static_cast<u128>(m) * kPowersOf10.value[15 - k];
    return ScaledDecimal{shift_and_round(product, s), k};
}

// x = m * 2^e >= 10^16 with x in [2^power, 2^(power + 1)).
ScaledDecimal scale_large(uint64_t m, int32_t e, int32_t power) {
    // 10^floor(power * log10 2) <= 2^power <= x, so k is this or one more.
    int32_t k = floor_log10_of_power_of_2(power);
    if (k < 16) k = 16;
    for (;;) {
        int32_t q = k - 15;
        FixedPoint v = divide_by_power_of_10(m, e, q);
        bool near_ten16 = (v.integer == kTen16 && v.fraction == 0) ||
                          (v.integer == kTen16 - 1 && v.fraction >= ~uint64_t{0} - 1);
        if (near_ten16) {
            if (compare_with_decimal(m, e, 1, k + 1, 0) >= 0) {
                ++k;
                continue;
            }
            return ScaledDecimal{kTen16, k};  // just below 10^16: carries
        }
        if (v.integer >= kTen16) {
            ++k;
            continue;
        }
        uint64_t n = v.integer;
        if (v.fraction >= kHalf + 1) return ScaledDecimal{n + 1, k};
        if (v.fraction <= kHalf - 2) return ScaledDecimal{n, k};
        int32_t side = compare_with_decimal(m, e, 2 * n + 1, q, 1);
        if (side > 0 || (side == 0 && (n & 1) != 0)) ++n;
        return ScaledDecimal{n, k};
    }
}

}  // namespace

ScaledDecimal scale_to_16_digits(uint64_t mantissa, int32_t biased_exponent) {
    if (biased_exponent == 0) return scale_below_one(mantissa, kExponentBias + 62);
    int32_t power = biased_exponent - kExponentBias;  // |x| in [2^power, 2^(power+1))
    if (power < 0) return scale_below_one(mantissa, 63 - power);
    if (power <= 53) {
        int32_t s = 63 - power;
        uint64_t integer_part = mantissa >> s;
        if (integer_part < kTen16) return scale_fixed(mantissa, s, integer_part);
    }
    return scale_large(mantissa, power - 63, power);
}

}  // namespace rt::text
