// VAL: the number a text begins with. The digits are gathered as READ's
// conversion gathers them (value = w * 10^k, up to 19 significant digits)
// and rounded once by the same exact decimal-to-extended step.
#include "rtlib/text.h"

#include "arrays/decimal_to_extended.h"
#include "math/extended_bits.h"

namespace {

// Significant digits that go into w: 19 always fit 64 bits.
constexpr int32_t kKeptDigits = 19;
// Exponents beyond these make every value infinite or 0; the written
// exponent saturates here.
constexpr int32_t kExponentLimit = 100000;
constexpr int32_t kLowestPower = -4949;  // decimal_to_extended's range
constexpr int32_t kHighestPower = 4932;
constexpr int32_t kHexDigits = 16;  // as many as a literal &H may have

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int32_t hex_digit(char c) {
    if (is_digit(c)) return c - '0';
    char lower = static_cast<char>(c | 0x20);
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

long double with_sign(long double magnitude, bool negative) { return negative ? -magnitude : magnitude; }

long double from_fields(rt::ExtendedFields fields, bool negative) {
    rt::math::ExtendedBits e{};
    e.bits.significand = fields.significand;
    e.bits.sign_exponent = static_cast<uint16_t>(fields.biased_exponent | (negative ? 0x8000 : 0));
    return e.value;
}

// w * 10^k, correctly rounded for w below 10^19 and k in the converter's
// range; beyond it, infinite or 0.
long double decimal_value(uint64_t w, int32_t k, bool negative) {
    if (w == 0) return with_sign(0.0L, negative);
    // Trailing digits dropped to bring k into range only meet values far
    // below the smallest denormal's precision.
    while (k < kLowestPower && w >= 10) w /= 10, ++k;
    if (k < kLowestPower) return with_sign(0.0L, negative);
    if (k > kHighestPower) return with_sign(__builtin_huge_vall(), negative);
    return from_fields(rt::decimal_to_extended(w, k), negative);
}

}  // namespace

long double text_value(StrView s) {
    const char* p = s.data;
    int32_t n = s.length;
    int32_t at = 0;
    while (at < n && (p[at] == ' ' || p[at] == '\t')) ++at;
    bool negative = false;
    if (at < n && (p[at] == '+' || p[at] == '-')) negative = p[at++] == '-';

    if (at + 1 < n && p[at] == '&' && (p[at + 1] == 'H' || p[at + 1] == 'h')) {
        at += 2;
        uint64_t value = 0;
        for (int32_t count = 0; count < kHexDigits && at < n && hex_digit(p[at]) >= 0; ++count, ++at)
            value = (value << 4) | static_cast<uint64_t>(hex_digit(p[at]));
        return with_sign(static_cast<long double>(value), negative);
    }

    uint64_t w = 0;
    int64_t power = 0;  // of ten, for the digits dropped or after the point
    int32_t first_digit = at;
    while (at < n && p[at] == '0') ++at;  // leading zeros are not significant
    // Digits past the 19th significant one are read but do not count; only
    // their place does.
    int32_t significant = at;
    for (; at < n && is_digit(p[at]); ++at) {
        if (at - significant < kKeptDigits) w = w * 10 + static_cast<uint64_t>(p[at] - '0');
        else ++power;
    }
    int32_t kept = at - significant < kKeptDigits ? at - significant : kKeptDigits;
    bool seen_digit = at > first_digit;
    if (at < n && p[at] == '.') {
        int32_t fraction = ++at;
        if (kept == 0) {
            for (; at < n && p[at] == '0'; ++at) --power;
        }
        for (; at < n && is_digit(p[at]); ++at) {
            if (kept < kKeptDigits) {
                w = w * 10 + static_cast<uint64_t>(p[at] - '0');
                ++kept;
                --power;
            }
        }
        seen_digit |= at > fraction;
    }
    if (!seen_digit) return 0.0L;
    if (at < n && (p[at] == 'e' || p[at] == 'E')) {
        int32_t e = at + 1;
        bool negative_exponent = false;
        if (e < n && (p[e] == '+' || p[e] == '-')) negative_exponent = p[e++] == '-';
        if (e < n && is_digit(p[e])) {
            int32_t exponent = 0;
            for (; e < n && is_digit(p[e]); ++e)
                if (exponent < kExponentLimit) exponent = exponent * 10 + (p[e] - '0');
            power += negative_exponent ? -exponent : exponent;
        }
    }
    if (w != 0 && power >= kLowestPower && power <= kHighestPower)
        return from_fields(rt::decimal_to_extended(w, static_cast<int32_t>(power)), negative);
    if (power < -kExponentLimit) power = -kExponentLimit;
    if (power > kExponentLimit) power = kExponentLimit;
    return decimal_value(w, static_cast<int32_t>(power), negative);
}
