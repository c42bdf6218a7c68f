// Exact comparison m * 2^e  vs  c * 10^j / 2^h on stack big integers.
// 10^j = 5^j * 2^j, so the powers of two are cancelled first and only one
// side is shifted: m * 2^d  vs  c * 5^j  with d = e - j + h.
#include "text/float_exact_compare.h"

#include "core/stack_big_int.h"
#include "text/float_power_table.h"

namespace rt::text {
namespace {

// c * 5^4933 < 2^56 * 2^11455 fits 180 words; a few more for the shifts
// that can only happen when both sides already have the same length.
constexpr int32_t kWords = 184;

using BigInt = rt::StackBigInt<kWords>;

}  // namespace

int32_t compare_with_decimal(uint64_t mantissa, int32_t binary_exponent, uint64_t c, int32_t j,
                             int32_t halves) {
    BigInt right;
    rt::big_set(right, c);
    int32_t rest = j;
    for (; rest >= kGroupDigits - 1; rest -= kGroupDigits - 1) {
        rt::big_multiply_small(right, kPowersOf5.value[kGroupDigits - 1]);
    }
    rt::big_multiply_small(right, kPowersOf5.value[rest]);

    int32_t d = binary_exponent - j + halves;
    int32_t left_bits = 64 + (d > 0 ? d : 0);
    int32_t right_bits = rt::big_bit_length(right) + (d < 0 ? -d : 0);
    if (left_bits != right_bits) return left_bits < right_bits ? -1 : 1;

    BigInt left;
    rt::big_set(left, mantissa);
    if (d > 0) rt::big_shift_left(left, d);
    if (d < 0) rt::big_shift_left(right, -d);
    return rt::big_compare(left, right);
}

}  // namespace rt::text
