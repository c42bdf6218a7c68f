// Number fields of PRINT USING. The number is taken as its 16 significant
// digits (those PRINT shows, for every size), then rounded to the field
// half away from zero.
#include "text/using_number.h"

#include "text/float_power_table.h"
#include "text/float_scale.h"

namespace rt::text {
namespace {

constexpr int32_t kDigits = 16;
constexpr long double kTen27 = 1e27L;  // exact in extended precision
constexpr int32_t kOneExponent = 16383;  // the biased exponent of 1

// |x| = 0.d0 d1 ... d15 * 10^(power + 1): d[0] weighs 10^power.
struct Significant {
    char d[kDigits];
    int32_t power;
    bool zero;
};

// mantissa and biased_exponent are |x|'s fields.
Significant significant_digits(long double x, uint64_t mantissa, int32_t biased_exponent) {
    Significant s{};
    if (mantissa == 0) {
        s.zero = true;
        for (char& c : s.d) c = '0';
        return s;
    }
    // Below 1, whole powers of 10^27 (exact factors, one rounding each)
    // bring the value to where its 16 digits are significant ones.
    int32_t lifted = 0;
    if (biased_exponent < kOneExponent) {
        long double magnitude = x < 0 ? -x : x;
        while (magnitude < 1) magnitude *= kTen27, lifted += 27;
        uint16_t sign_exponent;
        __builtin_memcpy(&mantissa, &magnitude, 8);
        __builtin_memcpy(&sign_exponent, reinterpret_cast<const char*>(&magnitude) + 8, 2);
        biased_exponent = sign_exponent & 0x7FFF;
    }
    ScaledDecimal scaled = scale_to_16_digits(mantissa, biased_exponent);
    uint64_t n = scaled.digits;
    s.power = scaled.exponent - lifted;
    if (n == kPowersOf10.value[16]) n /= 10, ++s.power;
    // Two halves of eight digits, each in 32 bits.
    uint32_t halves[2] = {static_cast<uint32_t>(n / 100000000), static_cast<uint32_t>(n % 100000000)};
    for (int32_t h = 0; h < 2; ++h) {
        uint32_t v = halves[h];
        for (int32_t i = 7; i >= 0; --i) {
            s.d[8 * h + i] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
    }
    return s;
}

// The rounded digits as a short prefix and a run of zeros.
struct Rounded {
    char prefix[kDigits + 1];
    int32_t prefix_length;
    int32_t zeros;
    int32_t length() const { return prefix_length + zeros; }
    char at(int32_t i) const { return i < prefix_length ? prefix[i] : '0'; }
};

// The first `keep` digits of s (zeros past the 16th), rounded half away
// from zero at the digit after them; a carry makes one digit more.
Rounded round_digits(const Significant& s, int32_t keep) {
    Rounded r{};
    if (keep < 0) return r;
    r.prefix_length = keep < kDigits ? keep : kDigits;
    r.zeros = keep - r.prefix_length;
    for (int32_t i = 0; i < r.prefix_length; ++i) r.prefix[i] = s.d[i];
    if (keep >= kDigits || s.d[keep] < '5') return r;
    int32_t i = r.prefix_length - 1;
    for (; i >= 0 && r.prefix[i] == '9'; --i) r.prefix[i] = '0';
    if (i >= 0) {
        ++r.prefix[i];
    } else {
        for (int32_t j = r.prefix_length; j > 0; --j) r.prefix[j] = r.prefix[j - 1];
        r.prefix[0] = '1';
        ++r.prefix_length;
    }
    return r;
}

bool rounded_zero(const Rounded& r) {
    for (int32_t i = 0; i < r.prefix_length; ++i)
        if (r.prefix[i] != '0') return false;
    return true;
}

int32_t field_width(const UsingField& f) { return f.end - f.begin; }

// The sign before the digits ('-', '+' or none) and after them.
struct Signs {
    char before;
    char after;
};

Signs signs_for(const UsingField& f, bool negative) {
    switch (f.sign) {
        case SignPlace::kLeadingPlus: return Signs{negative ? '-' : '+', 0};
        case SignPlace::kTrailingPlus: return Signs{0, negative ? '-' : '+'};
        case SignPlace::kTrailingMinus: return Signs{0, negative ? '-' : ' '};
        default: return Signs{negative ? '-' : static_cast<char>(0), 0};
    }
}

// The places left of the point: the digit places, the $ and a leading +.
int32_t left_places(const UsingField& f) {
    return f.integer_places + (f.dollar ? 1 : 0) + (f.sign == SignPlace::kLeadingPlus ? 1 : 0);
}

void write_left(const UsingField& f, int32_t pad, bool overflow, char sign, UsingOutput& out) {
    if (overflow) out.put('%');
    else out.put_run(f.asterisks ? '*' : ' ', pad);
    if (sign != 0) out.put(sign);
    if (f.dollar) out.put('$');
}

void write_fixed(const UsingField& f, const Significant& s, bool negative, UsingOutput& out) {
    Rounded r = round_digits(s, s.zero ? 0 : s.power + f.decimals + 1);
    bool zero = rounded_zero(r);
    Signs signs = signs_for(f, negative && !zero);
    int32_t integer_digits = r.length() > f.decimals ? r.length() - f.decimals : 0;
    int32_t integer_chars = integer_digits + (f.commas && integer_digits > 0 ? (integer_digits - 1) / 3 : 0);
    int32_t need = (signs.before != 0 ? 1 : 0) + (f.dollar ? 1 : 0) + integer_chars;
    int32_t places = left_places(f);
    // A value below 1 shows "0." when a place is left for it (always
    // without a point).
    bool lone_zero = integer_digits == 0 && (need < places || !f.point);
    if (lone_zero) ++need;
    bool overflow = need > places;
    write_left(f, places - need, overflow, signs.before, out);
    if (lone_zero) out.put('0');
    for (int32_t i = 0; i < integer_digits; ++i) {
        if (f.commas && i > 0 && (integer_digits - i) % 3 == 0) out.put(',');
        out.put(r.at(i));
    }
    if (f.point) out.put('.');
    for (int32_t i = 0; i < f.decimals; ++i) {
        int32_t at = r.length() - f.decimals + i;
        out.put(at >= 0 ? r.at(at) : '0');
    }
    if (signs.after != 0) out.put(signs.after);
}

void write_exponent_form(const UsingField& f, const Significant& s, bool negative, UsingOutput& out) {
    // Without a + or - in the field, one place is the sign's.
    int32_t reserved = f.sign == SignPlace::kFloating ? 1 : 0;
    int32_t integer_digits = f.integer_places > reserved ? f.integer_places - reserved : 0;
    bool widened = false;
    if (integer_digits + f.decimals == 0) integer_digits = 1, widened = true;
    int32_t count = integer_digits + f.decimals;
    Rounded r = round_digits(s, count);
    int32_t power = s.power;
    if (r.length() > count) {
        --r.prefix_length;  // the carry's last digit is a 0
        ++power;
    }
    int32_t exponent = s.zero ? 0 : power - (integer_digits - 1);
    int32_t size = exponent < 0 ? -exponent : exponent;
    int32_t exponent_digits = 1;
    for (int32_t v = size; v >= 10; v /= 10) ++exponent_digits;
    if (exponent_digits > f.exponent_digits) widened = true;
    else exponent_digits = f.exponent_digits;

    Signs signs = signs_for(f, negative && !rounded_zero(r));
    // Zero shows one integer digit; the other places are padding.
    int32_t shown = s.zero && integer_digits > 1 ? 1 : integer_digits;
    int32_t need = (signs.before != 0 ? 1 : 0) + (f.dollar ? 1 : 0) + shown;
    int32_t places = left_places(f) - (integer_digits - shown);
    bool overflow = widened || need > places;
    write_left(f, places - need + (integer_digits - shown), overflow, signs.before, out);
    for (int32_t i = 0; i < shown; ++i) out.put(r.at(i));
    if (f.point) out.put('.');
    for (int32_t i = 0; i < f.decimals; ++i) out.put(r.at(integer_digits + i));
    out.put('E');
    out.put(exponent < 0 ? '-' : '+');
    char digits[8];
    for (int32_t i = exponent_digits - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + size % 10);
        size /= 10;
    }
    out.put_text(digits, exponent_digits);
    if (signs.after != 0) out.put(signs.after);
}

}  // namespace

void write_using_number(const UsingField& f, long double x, UsingOutput& out) {
    uint16_t sign_exponent;
    uint64_t mantissa;
    __builtin_memcpy(&mantissa, &x, 8);
    __builtin_memcpy(&sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    int32_t biased = sign_exponent & 0x7FFF;
    if (biased == 0x7FFF || (biased != 0 && (mantissa >> 63) == 0)) {
        // Not a number, infinite, or an encoding the unit rejects: ERROR,
        // as PRINT shows it.
        int32_t width = field_width(f);
        if (width < 5) out.put('%');
        else out.put_run(' ', width - 5);
        out.put_text("ERROR", 5);
        return;
    }
    bool negative = (sign_exponent & 0x8000) != 0;
    Significant s = significant_digits(x, mantissa, biased);
    if (f.exponent_digits > 0) write_exponent_form(f, s, negative, out);
    else write_fixed(f, s, negative, out);
}

}  // namespace rt::text
