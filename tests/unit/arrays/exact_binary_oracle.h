// Test-only reference for text to number: the extended value nearest to
// w * 10^k (ties to even), by exact division of big integers, written
// independently of the runtime's conversion. Builds on the big integers of
// the float-text reference.
#ifndef TESTS_UNIT_ARRAYS_EXACT_BINARY_ORACLE_H
#define TESTS_UNIT_ARRAYS_EXACT_BINARY_ORACLE_H

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "unit/text/exact_decimal_oracle.h"

namespace oracle {

// The fields of an extended float; biased exponent 0x7FFF is infinity.
struct Extended {
    uint64_t significand;
    int biased_exponent;
    bool operator==(const Extended& o) const {
        return significand == o.significand && biased_exponent == o.biased_exponent;
    }
};

inline Big from_u128(u128 v) {
    Big a;
    a.w = {static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64)};
    normalize(a);
    return a;
}

// num / den rounded to nearest, ties to even, for a quotient below 2^66.
// Each step estimates the quotient from the leading bits from below and
// subtracts; the remainder shrinks by a factor near 2^59 per step.
inline u128 divide_round_half_even_wide(const Big& num, const Big& den) {
    size_t den_bits = bit_length(den);
    size_t from = den_bits > 60 ? den_bits - 60 : 0;
    u128 den_top = bits_from(den, from) + (from > 0 ? 1 : 0);  // >= den / 2^from
    u128 q = 0;
    Big r = num;
    while (compare(r, den) >= 0) {
        if (bit_length(r) - from > 127) throw std::logic_error("oracle: quotient too large");
        u128 estimate = bits_from(r, from) / den_top;  // <= r / den
        if (estimate == 0) estimate = 1;
        r = minus(r, times(den, from_u128(estimate)));
        q += estimate;
    }
    int side = compare(shifted_left(r, 1), den);
    if (side > 0 || (side == 0 && (q & 1) != 0)) ++q;
    return q;
}

// m * 2^e * 10^p rounded to nearest, ties to even, below 2^66.
inline u128 scaled_round_wide(const Big& m, int e, int p) {
    Big num = m, den = from_u64(1);
    if (p >= 0) num = times(num, power_of_5(p));
    else den = power_of_5(-p);
    int twos = e + p;
    if (twos >= 0) num = shifted_left(num, static_cast<size_t>(twos));
    else den = shifted_left(den, static_cast<size_t>(-twos));
    return divide_round_half_even_wide(num, den);
}

// The extended value nearest to w * 10^k, w > 0: 64 significant bits at
// binary exponents from -16382 up, and a fixed unit 2^-16445 below (the
// denormals); infinity from 2^16384 - 2^16319 on (the midpoint above the
// largest finite value, which rounds to the even infinity side).
inline Extended nearest_extended(uint64_t w, int k) {
    // w * 10^k = num / den * 2^k.
    Big num = from_u64(w), den = from_u64(1);
    if (k >= 0) num = times(num, power_of_5(k));
    else den = power_of_5(-k);
    // t = floor(log2(num / den)) + k.
    int t = static_cast<int>(bit_length(num)) - static_cast<int>(bit_length(den));
    Big scaled_den = t >= 0 ? shifted_left(den, static_cast<size_t>(t)) : den;
    Big scaled_num = t >= 0 ? num : shifted_left(num, static_cast<size_t>(-t));
    if (compare(scaled_num, scaled_den) < 0) --t;
    t += k;
    // q = round(w * 10^k * 2^s).
    int s = t >= -16382 ? 63 - t : 16445;
    int shift = s + k;
    Big n = shift >= 0 ? shifted_left(num, static_cast<size_t>(shift)) : num;
    Big d = shift >= 0 ? den : shifted_left(den, static_cast<size_t>(-shift));
    u128 q = divide_round_half_even_wide(n, d);
    int biased;
    if (t >= -16382) {
        if (q == (u128{1} << 64)) {
            q >>= 1;
            ++t;
        }
        biased = t + 16383;
    } else {
        biased = (q >> 63) != 0 ? 1 : 0;
    }
    if (biased >= 0x7FFF) return Extended{uint64_t{1} << 63, 0x7FFF};
    return Extended{static_cast<uint64_t>(q), biased};
}

inline Extended fields_of(long double x) {
    uint64_t significand;
    uint16_t sign_exponent;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return Extended{significand, sign_exponent & 0x7FFF};
}

}  // namespace oracle

#endif
