// w * 10^k  vs  m * 2^e on stack big integers. 10^k = 5^k * 2^k, so the
// powers of two are cancelled first and only one side is shifted:
// w * 5^k * 2^d  vs  m  (k >= 0), or  w * 2^d  vs  m * 5^-k  (k < 0),
// with d = k - e moved to whichever side it enlarges.
#include "arrays/decimal_exact_compare.h"

#include "arrays/text_power_of_ten.h"

namespace {

using u128 = unsigned __int128;

// m * 5^4956 < 2^66 * 2^11508 fits 181 words; a few more for the shift,
// which only happens when both sides already have the same length.
constexpr int32_t kWords = 186;

struct BigInt {
    uint64_t word[kWords];  // least significant first
    int32_t size;           // words in use; word[size - 1] != 0
};

void set(BigInt& b, u128 v) {
    b.word[0] = static_cast<uint64_t>(v);
    b.word[1] = static_cast<uint64_t>(v >> 64);
    b.size = b.word[1] != 0 ? 2 : 1;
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

void multiply_by_power_of_five(BigInt& b, int32_t n) {
    constexpr int32_t kStep = rt::kPowerGroupDigits - 1;  // 5^27 is the largest in the table
    for (; n >= kStep; n -= kStep) multiply_small(b, rt::power_of_five(kStep));
    if (n > 0) multiply_small(b, rt::power_of_five(n));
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

int32_t rt::compare_decimal_with_binary(uint64_t w, int32_t k, u128 m, int32_t e) {
    BigInt left;
    BigInt right;
    set(left, w);
    set(right, m);
    if (k >= 0) multiply_by_power_of_five(left, k);
    else multiply_by_power_of_five(right, -k);

    int32_t d = k - e;
    int32_t left_bits = bit_length(left) + (d > 0 ? d : 0);
    int32_t right_bits = bit_length(right) + (d < 0 ? -d : 0);
    if (left_bits != right_bits) return left_bits < right_bits ? -1 : 1;
    if (d > 0) shift_left(left, d);
    if (d < 0) shift_left(right, -d);
    return compare(left, right);
}
