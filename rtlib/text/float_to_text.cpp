// The dialect's float text: up to 16 significant digits in fixed notation,
// or a 16-digit mantissa with a four-digit exponent from 10^16 on.
//
// The value is scaled exactly (text/float_scale.h) to the integer N of at
// most 17 digits; the text is then cut from a 20-character digit buffer:
// the sign character, a "0" where a rounding carry shows, and the 18 digits
// of N with leading zeros.
#include "rtlib/core.h"
#include "rtlib/text.h"
#include "text/float_scale.h"

namespace {

constexpr int32_t kScientificFlag = 16;

struct DigitPairs {
    char pair[200];
};

constexpr DigitPairs make_digit_pairs() {
    DigitPairs d{};
    for (int i = 0; i < 100; ++i) {
        d.pair[2 * i] = static_cast<char>('0' + i / 10);
        d.pair[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return d;
}

constexpr DigitPairs kDigitPairs = make_digit_pairs();

void write_8_digits(uint32_t v, char* out) {
    for (int i = 6; i >= 0; i -= 2) {
        __builtin_memcpy(out + i, &kDigitPairs.pair[2 * (v % 100)], 2);
        v /= 100;
    }
}

// Positions 2 to 19 of the digit buffer: N (< 10^17) as 18 digits.
void write_18_digits(uint64_t n, char* out) {
    constexpr uint64_t kTen8 = 100000000;
    constexpr uint64_t kTen16 = kTen8 * kTen8;
    out[0] = '0';
    out[1] = static_cast<char>('0' + n / kTen16);
    uint64_t rest = n % kTen16;
    write_8_digits(static_cast<uint32_t>(rest / kTen8), out + 2);
    write_8_digits(static_cast<uint32_t>(rest % kTen8), out + 10);
}

char* copy_digits(const char* from, const char* to, char* out) {
    while (from < to) *out++ = *from++;
    return out;
}

// Fixed form: i = k + 1 integer digits (1 for |x| < 1) ending nd digits
// before the end of the buffer, one more when the carry position shows "1".
char* write_fixed(const char* buffer, int32_t k, char* out) {
    int32_t decimals = k <= 0 ? 15 : 15 - k;
    int32_t integer_digits = k >= 0 ? k + 1 : 1;
    const char* first = buffer + 20 - decimals - integer_digits;
    if (first[-1] == '1') --first;
    out = copy_digits(first, buffer + 20 - decimals, out);
    if (decimals > 0) {
        *out++ = '.';
        out = copy_digits(buffer + 20 - decimals, buffer + 20, out);
    }
    return out;
}

// Scientific form: d.ddddddddddddddd E+eeee from positions 4 to 19, or 3 to
// 18 when the rounding carried (and the exponent grows by one).
char* write_scientific(const char* buffer, int32_t k, char* out) {
    const char* first = buffer + 4;
    if (buffer[3] == '1') {
        first = buffer + 3;
        ++k;
    }
    *out++ = first[0];
    *out++ = '.';
    out = copy_digits(first + 1, first + 16, out);
    *out++ = 'E';
    *out++ = '+';
    __builtin_memcpy(out, &kDigitPairs.pair[2 * (k / 100)], 2);
    __builtin_memcpy(out + 2, &kDigitPairs.pair[2 * (k % 100)], 2);
    return out + 4;
}

int32_t error_text(char* out) {
    __builtin_memcpy(out, "ERROR", 6);
    fpu_reset();
    return 0;
}

}  // namespace

int32_t float_to_text(long double x, char* out) {
    uint64_t mantissa;
    uint16_t sign_exponent;
    __builtin_memcpy(&mantissa, &x, 8);
    __builtin_memcpy(&sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    bool negative = (sign_exponent & 0x8000) != 0;
    int32_t biased_exponent = sign_exponent & 0x7FFF;

    // Infinities and NaNs, and the encodings the x87 rejects as invalid
    // operands (a non-zero exponent without the integer bit), give ERROR.
    if (biased_exponent == 0x7FFF) return error_text(out);
    if (biased_exponent != 0 && (mantissa >> 63) == 0) return error_text(out);
    if (mantissa == 0) {  // zero of either sign
        out[0] = '0';
        out[1] = '\0';
        fpu_reset();
        return 0;
    }

    rt::text::ScaledDecimal scaled = rt::text::scale_to_16_digits(mantissa, biased_exponent);
    char buffer[20];
    buffer[0] = negative ? '-' : ' ';
    buffer[1] = '0';
    write_18_digits(scaled.digits, buffer + 2);

    // The sign character is written only when it is "-": a leading blank
    // is removed from the finished text anyway.
    char* end = out;
    if (negative) *end++ = '-';
    int32_t flag = 0;
    if (scaled.exponent >= 16) {
        end = write_scientific(buffer, scaled.exponent, end);
        flag = kScientificFlag;
    } else {
        end = write_fixed(buffer, scaled.exponent, end);
    }
    *end = '\0';
    fpu_reset();
    return flag;
}
