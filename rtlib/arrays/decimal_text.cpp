// Text to number: the grammar takes the text apart into digits w and a
// power of ten k; the value is w * 10^k rounded once, to nearest.
#include "arrays/decimal_text.h"

#include "arrays/decimal_to_extended.h"

namespace {

using rt::ExtendedFields;
using rt::kInfinityExponent;

constexpr int kMaxDigits = 18;
// A whole number (no point, no exponent) may have more digits while its
// value fits 64 bits, so that every LONGINT and ULONGINT text reads back;
// such a value is exact and needs no rounding.
constexpr int kMaxWholeDigits = 20;
constexpr int32_t kMaxExponent = 4931;
// A positive exponent one higher is accepted where the value stays finite:
// the float text of the largest values has it.
constexpr int32_t kTopExponent = 4932;

// A number as the grammar takes it apart: value = digits * 10^power.
struct DecimalText {
    uint64_t digits;
    int32_t power;
    int32_t exponent;  // as written
    bool negative;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Spaces, sign, mantissa, exponent, end of text; false for anything else.
bool parse_decimal(const char* s, int32_t length, DecimalText* out) {
    int32_t at = 0;
    *out = DecimalText{};
    while (at < length && s[at] == ' ') ++at;
    if (at < length && (s[at] == '+' || s[at] == '-')) out->negative = s[at++] == '-';
    int32_t count = 0;
    int32_t after_point = 0;
    bool seen_point = false;
    for (; at < length; ++at) {
        if (is_digit(s[at])) {
            if (count == kMaxWholeDigits) return false;
            if (__builtin_mul_overflow(out->digits, 10, &out->digits) ||
                __builtin_add_overflow(out->digits, static_cast<uint64_t>(s[at] - '0'), &out->digits)) {
                return false;
            }
            ++count;
            if (seen_point) ++after_point;
        } else if (s[at] == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    if (count == 0) return false;
    bool whole_only = count > kMaxDigits;
    if (whole_only && (seen_point || (at < length && (s[at] == 'e' || s[at] == 'E')))) return false;
    if (at < length && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        bool negative_exponent = false;
        if (at < length && (s[at] == '+' || s[at] == '-')) negative_exponent = s[at++] == '-';
        if (at == length || !is_digit(s[at])) return false;
        int32_t limit = negative_exponent ? kMaxExponent : kTopExponent;
        int32_t value = 0;
        for (; at < length && is_digit(s[at]); ++at) {
            value = value * 10 + (s[at] - '0');
            if (value > limit) return false;
        }
        out->exponent = negative_exponent ? -value : value;
    }
    out->power = out->exponent - after_point;
    return at == length;
}

}  // namespace

bool rt::decimal_text_bits(const char* text, int32_t length, ExtendedBits* out) {
    DecimalText number;
    if (!parse_decimal(text, length, &number)) return false;
    ExtendedFields fields{0, 0};
    if (number.digits != 0) {
        fields = decimal_to_extended(number.digits, number.power);
        if (fields.biased_exponent == kInfinityExponent && number.exponent == kTopExponent) return false;
    }
    out->significand = fields.significand;
    out->sign_exponent = static_cast<uint16_t>(fields.biased_exponent | (number.negative ? 0x8000 : 0));
    return true;
}
