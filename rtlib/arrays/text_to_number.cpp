// Text to number: the digits go into an x87 packed decimal, which is scaled
// by a power of ten.
#include "rtlib/core.h"
#include "rtlib/data_list.h"

#include "arrays/text_power_of_ten.h"
#include "core/x87.h"

namespace {

constexpr int kMaxDigits = 18;      // what one packed decimal holds
constexpr int32_t kMaxExponent = 4931;
constexpr int32_t kExactPowers = 27;  // 10^27 still fits a 64-bit significand

// A number as the grammar takes it apart.
struct DecimalText {
    uint8_t digits[kMaxDigits];  // in text order
    int32_t count;               // digits in all
    int32_t before_point;        // digits before the point (all without one)
    int32_t exponent;
    bool negative;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Spaces, sign, mantissa, exponent, end of text; false for anything else.
bool parse_decimal(StrView text, DecimalText* out) {
    const char* s = text.data;
    int32_t length = text.length;
    int32_t at = 0;
    *out = DecimalText{};
    while (at < length && s[at] == ' ') ++at;
    if (at < length && (s[at] == '+' || s[at] == '-')) out->negative = s[at++] == '-';
    bool seen_point = false;
    for (; at < length; ++at) {
        if (is_digit(s[at])) {
            if (out->count == kMaxDigits) return false;
            out->digits[out->count++] = static_cast<uint8_t>(s[at] - '0');
            if (!seen_point) out->before_point += 1;
        } else if (s[at] == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    if (out->count == 0) return false;
    if (at < length && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        bool negative_exponent = false;
        if (at < length && (s[at] == '+' || s[at] == '-')) negative_exponent = s[at++] == '-';
        if (at == length || !is_digit(s[at])) return false;
        int32_t value = 0;
        for (; at < length && is_digit(s[at]); ++at) {
            value = value * 10 + (s[at] - '0');
            if (value > kMaxExponent) return false;
        }
        out->exponent = negative_exponent ? -value : value;
    }
    return at == length;
}

// The x87 packed decimal: 18 digits, two per byte, the least significant
// pair first; then the sign byte.
struct PackedDecimal {
    uint8_t bytes[10];
};

PackedDecimal pack(const DecimalText& number) {
    PackedDecimal packed{};
    // Digit i of the text is digit (17 - i) counted from the least
    // significant end; unfilled positions stay 0.
    for (int32_t i = 0; i < number.count; ++i) {
        int32_t place = kMaxDigits - 1 - i;
        uint8_t digit = number.digits[i];
        packed.bytes[place / 2] |= static_cast<uint8_t>(place % 2 ? digit << 4 : digit);
    }
    packed.bytes[9] = number.negative ? 0x80 : 0x00;
    return packed;
}

long double load_packed(const PackedDecimal& packed) {
    long double value;
    asm("fbld %1" : "=t"(value) : "m"(packed));
    return value;
}

// significand x 2^-63, a value in [1, 2).
long double unit_significand(uint64_t significand) {
    union {
        long double value;
        struct {
            uint64_t significand;
            uint16_t sign_exponent;
        } bits;
    } u{};
    u.bits.significand = significand;
    u.bits.sign_exponent = 16383;
    return u.value;
}

long double scale_by_power_of_two(long double x, int32_t power) {
    long double scale = power;
    asm("fscale" : "+t"(x) : "u"(scale));
    return x;
}

bool invalid_operation_flagged(long double after) {
    uint16_t status;
    // Taking the result as an input keeps this read behind the operation.
    asm volatile("fnstsw %0" : "=am"(status) : "f"(after));
    return (status & 1) != 0;
}

}  // namespace

long double text_to_number(StrView text, int32_t* ok) {
    DecimalText number;
    if (ok != nullptr) *ok = 0;
    if (!parse_decimal(text, &number)) return 0.0L;

    // digits = the digit string x 10^(18 - count); value = digits x 10^k.
    long double digits = load_packed(pack(number));
    int32_t k = number.exponent - kMaxDigits + number.before_point;

    // A small negative power is applied as a division by the exact 10^-k,
    // so that integers and short decimals come out exact or correctly
    // rounded; every other power is multiplied in, correctly rounded.
    bool divide = k < 0 && k >= -kExactPowers;
    rt::PowerOfTen power = rt::power_of_ten(divide ? -k : k);
    long double unit = unit_significand(power.significand);
    long double value = divide ? digits / unit : digits * unit;
    if (invalid_operation_flagged(value)) {
        // The flag may be left over from earlier work; it is not cleared
        // beforehand, and it fails the conversion.
        fpu_reset();
        return 0.0L;
    }
    int32_t binary_exponent = power.exponent + 63;
    value = scale_by_power_of_two(value, divide ? -binary_exponent : binary_exponent);
    if (ok != nullptr) *ok = 1;
    return value;
}
