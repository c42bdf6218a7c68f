// The table of 10^(28a), computed when the runtime is compiled with the
// wide arithmetic that builds the float printer's powers: positive powers
// by repeated 256-bit products of the exact 10^28, negative ones from its
// 256-bit reciprocal. Each product truncates below 2^-255 (relative), so
// after at most 177 steps the 256 bits are within 2^-246 of the true power,
// and rounding to 128 bits stays within one unit of the last place.
#include "arrays/text_power_of_ten.h"

#include "text/float_power_table.h"

namespace {

namespace wide = rt::text::power_table_detail;
using rt::text::u128;
using rt::WidePowerOfTen;

constexpr int32_t kGroups = rt::kLargestPowerGroup - rt::kSmallestPowerGroup + 1;

struct Table {
    WidePowerOfTen entry[kGroups];  // entry[a - kSmallestPowerGroup]
    bool sound;                     // every significand within [2^127, 2^128)
};

// A 128-bit value as a 256-bit significand with its top bit set.
constexpr wide::Wide exact(u128 v) {
    wide::Wide w{};
    int32_t shift = 0;
    while ((v >> 127) == 0) {
        v <<= 1;
        ++shift;
    }
    w.word[3] = static_cast<uint64_t>(v >> 64);
    w.word[2] = static_cast<uint64_t>(v);
    w.shift = 128 + shift;  // value = word * 2^-shift
    return w;
}

constexpr WidePowerOfTen rounded(const wide::Wide& w, bool& sound) {
    u128 top = (static_cast<u128>(w.word[3]) << 64) | w.word[2];
    top += w.word[1] >> 63;  // to nearest
    if ((top >> 127) == 0) sound = false;
    return WidePowerOfTen{static_cast<uint64_t>(top >> 64), static_cast<uint64_t>(top), 128 - w.shift};
}

constexpr Table build() {
    u128 group = 1;
    for (int32_t i = 0; i < rt::kPowerGroupDigits; ++i) group *= 10;
    Table t{};
    t.sound = true;
    const int32_t zero = -rt::kSmallestPowerGroup;
    t.entry[zero] = WidePowerOfTen{uint64_t{1} << 63, 0, -127};
    const wide::Wide up = exact(group);
    wide::Wide power = up;
    for (int32_t a = 1; a <= rt::kLargestPowerGroup; ++a) {
        if (a > 1) power = wide::multiply(power, up);
        t.entry[zero + a] = rounded(power, t.sound);
    }
    const wide::Wide down = wide::reciprocal(group);
    power = down;
    for (int32_t a = 1; a <= -rt::kSmallestPowerGroup; ++a) {
        if (a > 1) power = wide::multiply(power, down);
        t.entry[zero - a] = rounded(power, t.sound);
    }
    return t;
}

constexpr Table kTable = build();
static_assert(kTable.sound, "a power of ten overflowed its 128 bits");

}  // namespace

const rt::WidePowerOfTen& rt::power_of_ten_group(int32_t a) {
    return kTable.entry[a - kSmallestPowerGroup];
}

uint64_t rt::power_of_five(int32_t r) { return rt::text::kPowersOf5.value[r]; }
