// Powers of ten for scaling an extended float to a 16-digit integer. All
// tables are computed by the constexpr code below when the runtime is
// compiled; nothing here is a pasted constant except floor(2^32 * log10 2).
//
// A divisor 10^q (1 <= q <= kLargestDivisorExponent) is split as
// 10^-q = 10^-(28a) * 5^b * 2^b with a = ceil(q / 28) and b = 28a - q in
// 0..27: 5^b is exact in 64 bits, and 10^-(28a) is kept as a 128-bit
// mantissa within one unit of its last place.
#ifndef RTLIB_TEXT_FLOAT_POWER_TABLE_H
#define RTLIB_TEXT_FLOAT_POWER_TABLE_H

#include <stdint.h>

namespace rt::text {

using u128 = unsigned __int128;

// The largest finite extended value is below 1.19 * 10^4932, so the decimal
// exponent k is at most 4932 and the divisor 10^(k - 15) at most 10^4917.
inline constexpr int32_t kLargestDecimalExponent = 4932;
inline constexpr int32_t kLargestDivisorExponent = kLargestDecimalExponent - 15;
inline constexpr int32_t kGroupDigits = 28;  // 5^27 < 2^64 <= 5^28
inline constexpr int32_t kGroupCount =
    (kLargestDivisorExponent + kGroupDigits - 1) / kGroupDigits;

// floor(e * log10 2) == (e * kLog10Of2Scaled) >> 32 for 0 <= e <= 16383;
// the constant is floor(2^32 * log10 2) = floor(1292913986.49...).
inline constexpr uint64_t kLog10Of2Scaled = 1292913986;

inline constexpr int32_t floor_log10_of_power_of_2(int32_t e) {
    return static_cast<int32_t>((static_cast<uint64_t>(e) * kLog10Of2Scaled) >> 32);
}

template <int N>
struct PowerList {
    uint64_t value[N];
};

template <int N>
constexpr PowerList<N> powers_of(uint64_t base) {
    PowerList<N> list{};
    uint64_t p = 1;
    for (int i = 0; i < N; ++i) {
        list.value[i] = p;
        p *= base;
    }
    return list;
}

// 10^0 .. 10^19 and 5^0 .. 5^27, exact.
inline constexpr PowerList<20> kPowersOf10 = powers_of<20>(10);
inline constexpr PowerList<kGroupDigits> kPowersOf5 = powers_of<kGroupDigits>(5);

// 10^-(28a) ~= mantissa * 2^-shift, mantissa in [2^127, 2^128).
struct ReciprocalPower {
    uint64_t high;
    uint64_t low;
    int32_t shift;
};

namespace power_table_detail {

// A 256-bit mantissa with its top bit set, value = word * 2^-shift.
struct Wide {
    uint64_t word[4];  // word[3] most significant
    int32_t shift;
};

// floor(2^s / d) for the s that puts the quotient's top bit at bit 255,
// by plain binary long division; the remainder stays below d < 2^127.
constexpr Wide reciprocal(u128 d) {
    Wide q{};
    u128 remainder = 1;  // the leading 1 of the dividend 2^s
    int32_t s = 0;
    while ((q.word[3] >> 63) == 0) {
        remainder <<= 1;
        ++s;
        uint64_t bit = 0;
        if (remainder >= d) {
            remainder -= d;
            bit = 1;
        }
        for (int i = 3; i > 0; --i) q.word[i] = (q.word[i] << 1) | (q.word[i - 1] >> 63);
        q.word[0] = (q.word[0] << 1) | bit;
    }
    q.shift = s;
    return q;
}

// The top 256 bits of a * b, truncated and renormalised.
constexpr Wide multiply(const Wide& a, const Wide& b) {
    uint64_t product[8]{};
    for (int i = 0; i < 4; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < 4; ++j) {
            u128 t = static_cast<u128>(a.word[i]) * b.word[j] + product[i + j] + carry;
            product[i + j] = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
        product[i + 4] = carry;
    }
    Wide r{};
    r.shift = a.shift + b.shift - 256;
    if ((product[7] >> 63) == 0) {  // product below 2^511: take one bit more
        for (int i = 7; i > 0; --i) product[i] = (product[i] << 1) | (product[i - 1] >> 63);
        product[0] <<= 1;
        r.shift += 1;
    }
    for (int i = 0; i < 4; ++i) r.word[i] = product[i + 4];
    return r;
}

struct Table {
    ReciprocalPower entry[kGroupCount + 1];  // entry[a] for 10^-(28a); entry[0] unused
    bool sound;                              // no mantissa left [2^127, 2^128)
};

// Each truncation loses less than 2^-255 relative, and every mantissa is
// below the true value, so after 2 * 176 steps the 256-bit mantissa is
// within 2^-246 of 10^-(28a); rounding it to 128 bits adds at most half a
// unit. The result is within one unit of the last place of the 128 bits.
constexpr Table build() {
    u128 group = 1;
    for (int i = 0; i < kGroupDigits; ++i) group *= 10;
    const Wide step = reciprocal(group);
    Table t{};
    t.sound = true;
    Wide power = step;
    for (int a = 1; a <= kGroupCount; ++a) {
        if (a > 1) power = multiply(power, step);
        u128 top = (static_cast<u128>(power.word[3]) << 64) | power.word[2];
        top += power.word[1] >> 63;  // round to nearest
        if ((top >> 127) == 0) t.sound = false;
        t.entry[a] = ReciprocalPower{static_cast<uint64_t>(top >> 64), static_cast<uint64_t>(top),
                                     power.shift - 128};
    }
    return t;
}

}  // namespace power_table_detail

inline constexpr power_table_detail::Table kReciprocalTable = power_table_detail::build();
static_assert(kReciprocalTable.sound, "a reciprocal power of ten overflowed its 128 bits");

// The reciprocal of 10^(28a), 1 <= a <= kGroupCount.
inline constexpr const ReciprocalPower& reciprocal_power(int32_t a) {
    return kReciprocalTable.entry[a];
}

}  // namespace rt::text

#endif
