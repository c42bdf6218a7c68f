// The dialect's float text: up to 16 significant digits in fixed notation,
// or a 16-digit mantissa with a four-digit exponent from 10^16 on.
//
// The value is scaled exactly (text/float_scale.h) to the integer N <= 10^16.
// The text follows the 20-character digit buffer of the x87 conversion:
// position 0 the sign character, 1 a "0", 2 to 19 the 18 digits of N with
// leading zeros. Positions 2 and 1 are always "0" here; position 3 is "1"
// only for N = 10^16 (the rounding carried into a new digit), and positions
// 4 to 19 are the 16 low digits of N. Those 16 digits are made at once in a
// 128-bit register (byte j = position 4 + j), and the text is stored from
// it with whole-register stores: no byte of the text is read back, which
// would stall on the stores just made.
#include "rtlib/core.h"
#include "rtlib/text.h"
#include "text/float_power_table.h"
#include "text/float_scale.h"
#include "text/float_text_writer.h"

namespace rt::text {
namespace {

constexpr uint64_t kAsciiZeros = 0x3030303030303030;
constexpr u128 kAsciiZeros16 = (static_cast<u128>(kAsciiZeros) << 64) | kAsciiZeros;
constexpr uint64_t kTen8 = 100000000;
constexpr uint64_t kTen16 = kTen8 * kTen8;

// The eight decimal digits of v < 10^8 as ASCII, most significant in the
// lowest byte: two 4-digit halves in 32-bit lanes, split into 2-digit 16-bit
// lanes, then into digit bytes, all lanes at once. x * 10486 >> 20 is
// x / 100 for x < 10^4, and x * 103 >> 10 is x / 10 for x < 100.
uint64_t eight_digits(uint32_t v) {
    uint64_t halves = (v / 10000) | (static_cast<uint64_t>(v % 10000) << 32);
    uint64_t high = ((halves * 10486) >> 20) & 0x0000007F0000007F;
    uint64_t pairs = high | ((halves - 100 * high) << 16);
    uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000F;
    uint64_t digits = tens | ((pairs - 10 * tens) << 8);
    return digits + kAsciiZeros;
}

// The 16 digits of n < 10^16.
u128 sixteen_digits(uint64_t n) {
    uint64_t high = n / kTen8;
    return eight_digits(static_cast<uint32_t>(high)) |
           (static_cast<u128>(eight_digits(static_cast<uint32_t>(n - high * kTen8))) << 64);
}

void store8(char* p, uint64_t v) { __builtin_memcpy(p, &v, 8); }
void store16(char* p, u128 v) { __builtin_memcpy(p, &v, 16); }

// "0" characters ending the 16 digits.
int32_t trailing_zero_digits(u128 digits) {
    u128 z = digits ^ kAsciiZeros16;  // a "0" becomes a zero byte
    uint64_t last = static_cast<uint64_t>(z >> 64), first = static_cast<uint64_t>(z);
    if (last != 0) return __builtin_clzll(last) / 8;
    return first != 0 ? 8 + __builtin_clzll(first) / 8 : 16;
}

// Fixed form: the i integer digits ending nd positions before the end of
// the buffer (i + nd = 16), then "." and the nd decimals. out[0..32) is
// zero and the text starts at out.
void write_fixed(u128 digits, int32_t integer_digits, char* out) {
    store16(out, digits);
    if (integer_digits < 16) {
        u128 decimals = digits >> (8 * integer_digits);
        store16(out + integer_digits, (decimals << 8) | '.');
    }
}

// The carry into position 3: "1" and i zeros, then "." and nd zeros. Rare.
void write_fixed_carry(int32_t integer_digits, char* out) {
    char* p = out;
    *p++ = '1';
    for (int32_t j = 0; j < integer_digits; ++j) *p++ = '0';
    if (integer_digits < 16) {
        *p++ = '.';
        for (int32_t j = integer_digits; j < 16; ++j) *p++ = '0';
    }
}

// Scientific form d.dddddddddddddddE+eeee from positions 4 to 19, or 3 to
// 18 after a carry (the caller then passes the exponent plus one).
void write_scientific(u128 digits, int32_t exponent, char* out) {
    store16(out + 1, digits);
    out[0] = static_cast<char>(digits);
    out[1] = '.';
    uint64_t e4 = eight_digits(static_cast<uint32_t>(exponent)) >> 32;  // the last four
    store8(out + 17, 'E' | ('+' << 8) | (e4 << 16));
}

void clear(char* out) {
    store16(out, 0);
    store16(out + 16, 0);
}

FloatTextShape write_word(const char* word, int32_t length, char* out) {
    clear(out);
    for (int32_t i = 0; i < length; ++i) out[i] = word[i];
    fpu_reset();
    return FloatTextShape{length, 0, 0, 0};
}

}  // namespace

FloatTextShape write_float_text(long double x, char* out) {
    uint64_t mantissa;
    uint16_t sign_exponent;
    __builtin_memcpy(&mantissa, &x, 8);
    __builtin_memcpy(&sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    bool negative = (sign_exponent & 0x8000) != 0;
    int32_t biased_exponent = sign_exponent & 0x7FFF;

    // Infinities and NaNs, and the encodings the x87 rejects as invalid
    // operands (a non-zero exponent without the integer bit), give ERROR.
    bool invalid = biased_exponent == 0x7FFF || (biased_exponent != 0 && (mantissa >> 63) == 0);
    if (invalid) return write_word("ERROR", 5, out);
    if (mantissa == 0) return write_word("0", 1, out);  // zero of either sign

    ScaledDecimal scaled = scale_to_16_digits(mantissa, biased_exponent);
    // With the carry, positions 3 to 18 hold the digits of 10^15.
    bool carry = scaled.digits == kTen16;
    u128 digits = sixteen_digits(carry ? kTen16 / 10 : scaled.digits);

    // The sign character is kept only when it is "-": a leading blank is
    // removed from the finished text.
    clear(out);
    out[0] = '-';  // overwritten by the text when there is no sign
    int32_t sign = negative ? 1 : 0;
    char* text = out + sign;
    FloatTextShape shape{};
    if (scaled.exponent >= 16) {
        write_scientific(digits, scaled.exponent + (carry ? 1 : 0), text);
        shape.length = sign + 23;
        shape.flag = 16;
    } else {
        int32_t integer_digits = scaled.exponent >= 0 ? scaled.exponent + 1 : 1;
        shape.decimals = 16 - integer_digits;
        shape.length = sign + 16 + (shape.decimals > 0 ? 1 : 0) + (carry ? 1 : 0);
        if (carry) {
            write_fixed_carry(integer_digits, text);
            shape.trailing_zeros = shape.decimals;
        } else {
            write_fixed(digits, integer_digits, text);
            int32_t zeros = trailing_zero_digits(digits);
            shape.trailing_zeros = zeros < shape.decimals ? zeros : shape.decimals;
        }
    }
    fpu_reset();
    return shape;
}

}  // namespace rt::text

int32_t float_to_text(long double x, char* out) { return rt::text::write_float_text(x, out).flag; }
