// Test-only reference for the float text: exact big-integer arithmetic from
// first principles, written independently of the runtime's scaling.
//
// For a finite x = m * 2^e it finds k = floor(log10 |x|) by exact
// comparison with powers of ten, rounds |x| * 10^p half to even by exact
// division, and builds the text from the decimal string of the result.
#ifndef TESTS_UNIT_TEXT_EXACT_DECIMAL_ORACLE_H
#define TESTS_UNIT_TEXT_EXACT_DECIMAL_ORACLE_H

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace oracle {

using u128 = unsigned __int128;

// A non-negative integer, 64-bit words, least significant first, no
// leading zero words (zero is the empty vector).
struct Big {
    std::vector<uint64_t> w;
};

inline void normalize(Big& a) {
    while (!a.w.empty() && a.w.back() == 0) a.w.pop_back();
}

inline Big from_u64(uint64_t v) {
    Big a;
    if (v != 0) a.w.push_back(v);
    return a;
}

inline size_t bit_length(const Big& a) {
    if (a.w.empty()) return 0;
    return (a.w.size() - 1) * 64 + (64 - __builtin_clzll(a.w.back()));
}

inline Big times(const Big& a, uint64_t f) {
    Big r;
    r.w.resize(a.w.size() + 1);
    uint64_t carry = 0;
    for (size_t i = 0; i < a.w.size(); ++i) {
        u128 t = static_cast<u128>(a.w[i]) * f + carry;
        r.w[i] = static_cast<uint64_t>(t);
        carry = static_cast<uint64_t>(t >> 64);
    }
    r.w[a.w.size()] = carry;
    normalize(r);
    return r;
}

inline Big times(const Big& a, const Big& b) {
    Big r;
    if (a.w.empty() || b.w.empty()) return r;
    r.w.assign(a.w.size() + b.w.size(), 0);
    for (size_t i = 0; i < a.w.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.w.size(); ++j) {
            u128 t = static_cast<u128>(a.w[i]) * b.w[j] + r.w[i + j] + carry;
            r.w[i + j] = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
        r.w[i + b.w.size()] = carry;
    }
    normalize(r);
    return r;
}

inline Big shifted_left(const Big& a, size_t bits) {
    if (a.w.empty()) return a;
    size_t words = bits / 64, rest = bits % 64;
    Big r;
    r.w.assign(a.w.size() + words + 1, 0);
    for (size_t i = 0; i < a.w.size(); ++i) {
        r.w[i + words] |= a.w[i] << rest;
        if (rest != 0) r.w[i + words + 1] |= a.w[i] >> (64 - rest);
    }
    normalize(r);
    return r;
}

inline int compare(const Big& a, const Big& b) {
    if (a.w.size() != b.w.size()) return a.w.size() < b.w.size() ? -1 : 1;
    for (size_t i = a.w.size(); i-- > 0;) {
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
}

// a - b for a >= b.
inline Big minus(const Big& a, const Big& b) {
    Big r = a;
    uint64_t borrow = 0;
    for (size_t i = 0; i < r.w.size(); ++i) {
        uint64_t sub = (i < b.w.size() ? b.w[i] : 0);
        u128 t = static_cast<u128>(r.w[i]) - sub - borrow;
        r.w[i] = static_cast<uint64_t>(t);
        borrow = (t >> 64) != 0 ? 1 : 0;
    }
    if (borrow != 0) throw std::logic_error("oracle: negative difference");
    normalize(r);
    return r;
}

// The top bits of a from bit position `from` on, as a 128-bit number.
inline u128 bits_from(const Big& a, size_t from) {
    u128 r = 0;
    for (size_t bit = bit_length(a); bit-- > from;) {
        // Word-wise would be faster; this runs on at most 128 bits.
        r = (r << 1) | ((a.w[bit / 64] >> (bit % 64)) & 1);
    }
    return r;
}

// 5^j, cached.
inline const Big& power_of_5(int j) {
    static std::vector<Big> cache{from_u64(1)};
    while (static_cast<int>(cache.size()) <= j) cache.push_back(times(cache.back(), 5));
    return cache[j];
}

inline Big power_of_10(int j) { return shifted_left(power_of_5(j), static_cast<size_t>(j)); }

// num / den rounded to nearest, ties to even; the quotient must be below
// 2^62. Quotient estimated from the leading bits, then corrected exactly.
inline uint64_t divide_round_half_even(const Big& num, const Big& den) {
    uint64_t q = 0;
    Big r = num;
    if (compare(num, den) >= 0) {
        size_t den_bits = bit_length(den);
        size_t from = den_bits > 64 ? den_bits - 64 : 0;
        u128 den_top = bits_from(den, from) + (from > 0 ? 1 : 0);  // >= den / 2^from
        if (bit_length(num) - from > 127) throw std::logic_error("oracle: quotient too large");
        u128 num_top = bits_from(num, from);  // <= num / 2^from
        u128 estimate = num_top / den_top;     // <= true quotient
        q = static_cast<uint64_t>(estimate);
        r = minus(num, times(den, q));
        while (compare(r, den) >= 0) {
            r = minus(r, den);
            ++q;
        }
    }
    int side = compare(shifted_left(r, 1), den);
    if (side > 0 || (side == 0 && (q & 1) != 0)) ++q;
    return q;
}

struct Decoded {
    enum Kind { kZero, kFinite, kInvalid } kind;
    bool negative;
    uint64_t m;  // |x| = m * 2^e, m != 0 for kFinite
    int e;
};

// The 80-bit layout: 64-bit significand with an explicit integer bit,
// 15-bit exponent biased by 16383, sign. Exponent 0 scales like exponent 1.
// The x87 rejects infinities, NaNs and non-zero exponents without the
// integer bit.
inline Decoded decode(long double x) {
    unsigned char bytes[10];
    std::memcpy(bytes, &x, 10);
    uint64_t m;
    uint16_t se;
    std::memcpy(&m, bytes, 8);
    std::memcpy(&se, bytes + 8, 2);
    Decoded d{};
    d.negative = (se >> 15) != 0;
    int biased = se & 0x7FFF;
    d.m = m;
    if (biased == 0x7FFF || (biased != 0 && (m >> 63) == 0)) {
        d.kind = Decoded::kInvalid;
    } else if (m == 0) {
        d.kind = Decoded::kZero;
    } else {
        d.kind = Decoded::kFinite;
        d.e = (biased == 0 ? 1 : biased) - 16383 - 63;
    }
    return d;
}

// Sign of m * 2^e - 10^j, exactly.
inline int compare_with_power_of_10(uint64_t m, int e, int j) {
    // 10^j = 5^j * 2^j; for j < 0 compare m * 2^e * 5^-j * 2^-j with 1.
    Big left = from_u64(m), right = from_u64(1);
    int twos = e - j;
    if (j >= 0) right = power_of_5(j);
    else left = times(left, power_of_5(-j));
    if (twos >= 0) left = shifted_left(left, static_cast<size_t>(twos));
    else right = shifted_left(right, static_cast<size_t>(-twos));
    return compare(left, right);
}

// floor(log10(m * 2^e)) for m * 2^e >= 1.
inline int floor_log10(uint64_t m, int e) {
    int binary = static_cast<int>(64 - __builtin_clzll(m)) + e - 1;  // x in [2^binary, 2^(binary+1))
    int k = static_cast<int>(binary * 0.30102999566398119521);
    while (compare_with_power_of_10(m, e, k + 1) >= 0) ++k;
    while (compare_with_power_of_10(m, e, k) < 0) --k;
    return k;
}

// m * 2^e * 10^p rounded half to even.
inline uint64_t scaled_round(uint64_t m, int e, int p) {
    Big num = from_u64(m), den = from_u64(1);
    if (p >= 0) num = times(num, power_of_5(p));
    else den = power_of_5(-p);
    int twos = e + p;
    if (twos >= 0) num = shifted_left(num, static_cast<size_t>(twos));
    else den = shifted_left(den, static_cast<size_t>(-twos));
    return divide_round_half_even(num, den);
}

inline std::string trimmed(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
    return text;
}

// The text float_to_text writes, before any trimming, and its flag.
struct RawText {
    std::string text;
    int flag;  // 16 for the scientific form
};

inline RawText expected_raw_text(long double x) {
    Decoded d = decode(x);
    if (d.kind == Decoded::kInvalid) return {"ERROR", 0};
    if (d.kind == Decoded::kZero) return {"0", 0};
    bool below_one = static_cast<int>(64 - __builtin_clzll(d.m)) + d.e <= 0;
    int k = below_one ? -1 : floor_log10(d.m, d.e);
    int p = k < 0 ? 15 : 15 - k;
    uint64_t n = scaled_round(d.m, d.e, p);
    const uint64_t ten15 = 1000000000000000ull, ten16 = 10 * ten15;
    if (!below_one && (n < ten15 || n > ten16)) throw std::logic_error("oracle: scaled value out of range");

    std::string digits = std::to_string(n);
    std::string sign = d.negative ? "-" : "";
    if (k >= 16) {
        int exponent = k;
        if (n == ten16) {
            digits.pop_back();
            ++exponent;
        }
        std::string e4 = std::to_string(exponent);
        e4.insert(0, 4 - e4.size(), '0');
        return {sign + digits.substr(0, 1) + "." + digits.substr(1) + "E+" + e4, 16};
    }
    size_t decimals = k <= 0 ? 15 : static_cast<size_t>(15 - k);
    if (digits.size() < decimals + 1) digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string text = sign + digits.substr(0, digits.size() - decimals);
    if (decimals > 0) text += "." + digits.substr(digits.size() - decimals);
    return {text, 0};
}

// The text number_to_text gives for a float: the fixed form trimmed.
inline std::string expected_text(long double x) {
    RawText raw = expected_raw_text(x);
    return raw.flag == 0 ? trimmed(raw.text) : raw.text;
}

}  // namespace oracle

#endif
