// Payne-Hanek reduction: x * 2/pi in 64-bit integer pieces, taking from the
// bits of 2/pi only the 256 that reach the quadrant and the fraction.
#include "math/angle_reduction.h"

#include "math/extended_bits.h"
#include "math/two_over_pi_bits.h"

namespace {

using u128 = unsigned __int128;

constexpr long double kQuarterPi = 0xC90FDAA22168C235P-64L;  // pi/4 rounded up
// pi/2 * 2^127, rounded down.
constexpr uint64_t kHalfPiHigh = 0xC90FDAA22168C234ULL;
constexpr uint64_t kHalfPiLow = 0xC4C6628B80DC1CD1ULL;
// The table's bit 128 is the first fraction bit of 2/pi (weight 1/2).
constexpr int32_t kTableOffset = 127;

// The 64 table bits from bit index `at` on.
uint64_t table_bits(int32_t at) {
    int32_t word = at >> 6;
    int32_t shift = at & 63;
    uint64_t bits = rt::math::kTwoOverPiBits[word] << shift;
    if (shift != 0) bits |= rt::math::kTwoOverPiBits[word + 1] >> (64 - shift);
    return bits;
}

// Shifts the 256-bit number n (n[0] most significant) left by count < 64.
void shift_left(uint64_t n[4], int32_t count) {
    if (count == 0) return;
    for (int i = 0; i < 3; ++i) n[i] = (n[i] << count) | (n[i + 1] >> (64 - count));
    n[3] <<= count;
}

}  // namespace

rt::math::ReducedAngle rt::math::reduce_angle(long double x) {
    if (x <= kQuarterPi) return ReducedAngle{x, 0.0L, 0};
    ExtendedBits e{};
    e.value = x;
    uint64_t m = e.bits.significand;
    // x = m * 2^power; bits of 2/pi above weight 2^(2 - power) give whole
    // multiples of 4 quarter turns and are skipped.
    int32_t power = (e.bits.sign_exponent & 0x7FFF) - kExponentBias - 63;
    int32_t first = power - 1 + kTableOffset;
    uint64_t window[4];
    for (int i = 0; i < 4; ++i) window[i] = table_bits(first + 64 * i);
    // The low 256 bits of m * window: bits 255-254 are the quadrant, 253-0
    // the fraction of a quarter turn.
    uint64_t p[4];
    u128 carry = 0;
    for (int i = 3; i >= 0; --i) {
        u128 t = static_cast<u128>(m) * window[i] + carry;
        p[i] = static_cast<uint64_t>(t);
        carry = t >> 64;
    }
    uint32_t quadrant = static_cast<uint32_t>(p[0] >> 62);
    p[0] &= (uint64_t{1} << 62) - 1;
    bool negative = false;
    if ((p[0] >> 61) != 0) {
        // Past half a quarter turn: the next quadrant, less the rest.
        ++quadrant;
        negative = true;
        uint64_t add = 1;
        for (int i = 3; i >= 0; --i) {
            p[i] = ~p[i] + add;
            add = (add != 0 && p[i] == 0) ? 1 : 0;
        }
        p[0] &= (uint64_t{1} << 62) - 1;
    }
    // Normalize: the leading one to bit 255.
    int32_t shift = 0;
    while (p[0] == 0 && shift < 256) {
        p[0] = p[1], p[1] = p[2], p[2] = p[3], p[3] = 0;
        shift += 64;
    }
    if (shift >= 256) return ReducedAngle{0.0L, 0.0L, quadrant & 3};
    int32_t lead = __builtin_clzll(p[0]);
    shift_left(p, lead);
    shift += lead;
    // fraction = (p[0]:p[1]) * 2^(-126 - shift); times pi/2 as a 256-bit product.
    u128 ll = static_cast<u128>(p[1]) * kHalfPiLow;
    u128 lh = static_cast<u128>(p[1]) * kHalfPiHigh;
    u128 hl = static_cast<u128>(p[0]) * kHalfPiLow;
    u128 hh = static_cast<u128>(p[0]) * kHalfPiHigh;
    u128 middle = (ll >> 64) + static_cast<uint64_t>(lh) + static_cast<uint64_t>(hl);
    u128 top = hh + (lh >> 64) + (hl >> 64) + (middle >> 64);
    uint64_t q0 = static_cast<uint64_t>(top >> 64);
    uint64_t q_mid = static_cast<uint64_t>(top);
    // product = q0:q_mid:... * 2^(-253 - shift), q0 its top word.
    int32_t base = -253 - shift;
    long double hi = scaled_integer(q0, base + 192);
    long double lo = q_mid != 0 ? scaled_integer(q_mid, base + 128) : 0.0L;
    if (negative) hi = -hi, lo = -lo;
    return ReducedAngle{hi, lo, quadrant & 3};
}
