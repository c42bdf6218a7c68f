// Exact comparison m * 2^e  vs  c * 10^j / 2^h on stack big integers.
// 10^j = 5^j * 2^j, so the powers of two are cancelled first and only one
// side is shifted: m * 2^d  vs  c * 5^j  with d = e - j + h.
#include "text/float_exact_compare.h"

#include "text/float_power_table.h"

namespace rt::text {
namespace {

// c * 5^4933 < 2^56 * 2^11455 fits 180 words; a few more for the shifts
// that can only happen when both sides already have the same length.
constexpr int32_t kWords = 184;

struct BigInt {
    uint64_t word[kWords];  // least significant first
    int32_t size;           // words in use; word[size - 1] != 0
};

void set(BigInt& b, uint64_t v) {
    b.word[0] = v;
    b.size = 1;
}

void multiply_small(BigInt& b, uint64_t factor) {
    uint64_t carry = 0;
    for (int32_t i = 0; i < b.size; ++i) {
        u128 t = static_cast<u128>(b.word[i]) * factor + carry;
        b.word[i] = static_cast<uint64_t>(t);
        carry = static_cast<uint64_t>(t >> 64);
    }
    if (carry != 0) b.word[b.size++] = carry;
}

int32_t bit_length(const BigInt& b) {
    return (b.size - 1) * 64 + (64 - __builtin_clzll(b.word[b.size - 1]));
}

// Only called when the result has the other side's bit length, which is
// within kWords words.
void shift_left(BigInt& b, int32_t bits) {
    int32_t words = bits / 64;
    int32_t rest = bits % 64;
    int32_t new_size = b.size + words + 1;
    b.word[new_size - 1] = 0;
    for (int32_t i = b.size - 1; i >= 0; --i) {
        uint64_t w = b.word[i];
        if (rest != 0) {
            b.word[i + words + 1] |= w >> (64 - rest);
            b.word[i + words] = w << rest;
        } else {
            b.word[i + words] = w;
        }
    }
    for (int32_t i = 0; i < words; ++i) b.word[i] = 0;
    b.size = new_size;
    while (b.size > 1 && b.word[b.size - 1] == 0) --b.size;
}

int32_t compare(const BigInt& a, const BigInt& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int32_t i = a.size - 1; i >= 0; --i) {
        if (a.word[i] != b.word[i]) return a.word[i] < b.word[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace

int32_t compare_with_decimal(uint64_t mantissa, int32_t binary_exponent, uint64_t c, int32_t j,
                             int32_t halves) {
    BigInt right;
    set(right, c);
    int32_t rest = j;
    for (; rest >= kGroupDigits - 1; rest -= kGroupDigits - 1) {
        multiply_small(right, kPowersOf5.value[kGroupDigits - 1]);
    }
    multiply_small(right, kPowersOf5.value[rest]);

    int32_t d = binary_exponent - j + halves;
    int32_t left_bits = 64 + (d > 0 ? d : 0);
    int32_t right_bits = bit_length(right) + (d < 0 ? -d : 0);
    if (left_bits != right_bits) return left_bits < right_bits ? -1 : 1;

    BigInt left;
    set(left, mantissa);
    if (d > 0) shift_left(left, d);
    if (d < 0) shift_left(right, -d);
    return compare(left, right);
}

}  // namespace rt::text
