// Decimal to extended, correctly rounded, with integer arithmetic only.
//
// w * 10^k below 2^64 is an exact integer: no rounding at all.
//
// Otherwise k = 28a + r (0 <= r < 28), and w * 10^k = N * 2^r * 10^(28a)
// with N = w * 5^r exact in 128 bits (below 2^123). 10^(28a) is a 128-bit
// significand P within one unit of its last place. The top 128 bits H of
// the normalised N * P are then within 3 units of the exact scaled value
// (below 1 unit from truncation, below 2 from P's error). H keeps at least
// 64 bits beyond the extended significand (more for denormals), so unless
// those bits lie within 3 units of one half, the rounding direction is
// proven; the rest (a few texts in 2^64, exact midpoints among them)
// is decided by an exact big-integer comparison with the midpoint.
#include "arrays/decimal_to_extended.h"

#include "arrays/decimal_exact_compare.h"
#include "arrays/text_power_of_ten.h"

namespace {

using u128 = unsigned __int128;
using rt::ExtendedFields;

constexpr int32_t kExponentBias = 16383;
constexpr int32_t kDenormalUnit = -16445;  // 2^-16445: the smallest denormal
constexpr uint32_t kError = 3;             // of H, in units of its last bit

// significand * 2^unit with the significand's top bit set, or unit at
// kDenormalUnit for a denormal.
ExtendedFields pack(uint64_t significand, int32_t unit) {
    if ((significand >> 63) == 0) return ExtendedFields{significand, 0};
    int32_t biased = unit + 63 + kExponentBias;
    if (biased >= rt::kInfinityExponent) return ExtendedFields{uint64_t{1} << 63, rt::kInfinityExponent};
    return ExtendedFields{significand, static_cast<uint16_t>(biased)};
}

ExtendedFields exact_integer(uint64_t v) {
    int32_t zeros = __builtin_clzll(v);
    return pack(v << zeros, -zeros);
}

int32_t leading_zeros(u128 v) {
    uint64_t high = static_cast<uint64_t>(v >> 64);
    return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<uint64_t>(v));
}

// The top 128 bits of n * p, both with their top bit set, shifted left by
// one when the product's top bit is clear; *shifted tells which.
u128 product_top(u128 n, const rt::WidePowerOfTen& p, bool* shifted) {
    uint64_t n1 = static_cast<uint64_t>(n >> 64);
    uint64_t n0 = static_cast<uint64_t>(n);
    u128 p00 = static_cast<u128>(n0) * p.low;
    u128 p01 = static_cast<u128>(n0) * p.high;
    u128 p10 = static_cast<u128>(n1) * p.low;
    u128 p11 = static_cast<u128>(n1) * p.high;
    u128 middle = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    u128 upper = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
    *shifted = (upper >> 127) == 0;
    if (*shifted) upper = (upper << 1) | (static_cast<uint64_t>(middle) >> 63);
    return upper;
}

}  // namespace

ExtendedFields rt::decimal_to_extended(uint64_t w, int32_t k) {
    // Small integers: w * 10^k < 2^64.
    if (k >= 0 && k < 20) {
        uint64_t power = power_of_five(k) << k;
        if (w <= ~uint64_t{0} / power) return exact_integer(w * power);
    }

    int32_t a = (k >= 0 ? k : k - (kPowerGroupDigits - 1)) / kPowerGroupDigits;  // floor
    int32_t r = k - a * kPowerGroupDigits;
    u128 n = static_cast<u128>(w) * power_of_five(r);
    int32_t zeros = leading_zeros(n);
    const WidePowerOfTen& p = power_of_ten_group(a);
    bool shifted;
    u128 h = product_top(n << zeros, p, &shifted);
    // w * 10^k ~= h * 2^x, h in [2^127, 2^128).
    int32_t x = p.exponent + r - zeros + 128 - (shifted ? 1 : 0);
    int32_t top = x + 127;
    int32_t unit = top - 63 < kDenormalUnit ? kDenormalUnit : top - 63;
    // The dropped bits: 64 for a normal result, up to 123 for the smallest
    // texts (10^-4949 is above 2^-16442).
    int32_t dropped = unit - x;
    uint64_t significand = static_cast<uint64_t>(h >> dropped);
    u128 rest = h & ((u128{1} << dropped) - 1);
    u128 half = u128{1} << (dropped - 1);

    bool up;
    if (rest + kError <= half) {
        up = false;
    } else if (rest >= half + kError) {
        up = true;
    } else {
        u128 midpoint = 2 * static_cast<u128>(significand) + 1;
        int32_t side = compare_decimal_with_binary(w, k, midpoint, unit - 1);
        up = side > 0 || (side == 0 && (significand & 1) != 0);
    }
    if (up) {
        significand += 1;
        if (significand == 0) {  // carried out of 64 bits
            significand = uint64_t{1} << 63;
            unit += 1;
        }
    }
    return pack(significand, unit);
}
