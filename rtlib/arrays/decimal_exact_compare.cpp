// w * 10^k  vs  m * 2^e on stack big integers. 10^k = 5^k * 2^k, so the
// powers of two are cancelled first and only one side is shifted:
// w * 5^k * 2^d  vs  m  (k >= 0), or  w * 2^d  vs  m * 5^-k  (k < 0),
// with d = k - e moved to whichever side it enlarges.
#include "arrays/decimal_exact_compare.h"

#include "arrays/text_power_of_ten.h"
#include "core/stack_big_int.h"

namespace {

using u128 = unsigned __int128;

// m * 5^4956 < 2^66 * 2^11508 fits 181 words; a few more for the shift,
// which only happens when both sides already have the same length.
constexpr int32_t kWords = 186;

using BigInt = rt::StackBigInt<kWords>;

void multiply_by_power_of_five(BigInt& b, int32_t n) {
    constexpr int32_t kStep = rt::kPowerGroupDigits - 1;  // 5^27 is the largest in the table
    for (; n >= kStep; n -= kStep) rt::big_multiply_small(b, rt::power_of_five(kStep));
    if (n > 0) rt::big_multiply_small(b, rt::power_of_five(n));
}

}  // namespace

int32_t rt::compare_decimal_with_binary(uint64_t w, int32_t k, u128 m, int32_t e) {
    BigInt left;
    BigInt right;
    rt::big_set(left, w);
    rt::big_set(right, m);
    if (k >= 0) multiply_by_power_of_five(left, k);
    else multiply_by_power_of_five(right, -k);

    int32_t d = k - e;
    int32_t left_bits = rt::big_bit_length(left) + (d > 0 ? d : 0);
    int32_t right_bits = rt::big_bit_length(right) + (d < 0 ? -d : 0);
    if (left_bits != right_bits) return left_bits < right_bits ? -1 : 1;
    if (d > 0) rt::big_shift_left(left, d);
    if (d < 0) rt::big_shift_left(right, -d);
    return rt::big_compare(left, right);
}
