// 10^k from the binary powers 10^(2^j) and 10^-(2^j), each kept with a
// 128-bit significand. At most 13 truncating 128-bit products keep the
// error far below the 64th bit; rounding then gives the nearest extended
// significand for every k the conversion can ask for (checked against
// exact arithmetic for all k from -4949 to 4931).
#include "arrays/text_power_of_ten.h"

namespace {

// value = (high * 2^64 + low) * 2^exponent, high's top bit set.
struct Wide {
    uint64_t high;
    uint64_t low;
    int32_t exponent;
};

constexpr int kPowers = 13;  // 2^13 > the largest |k| the grammar allows

// 10^(2^j), rounded to nearest at 128 bits.
constexpr Wide kTenToTwoTo[kPowers] = {
    {0xa000000000000000, 0x0000000000000000, -124},
    {0xc800000000000000, 0x0000000000000000, -121},
    {0x9c40000000000000, 0x0000000000000000, -114},
    {0xbebc200000000000, 0x0000000000000000, -101},
    {0x8e1bc9bf04000000, 0x0000000000000000, -74},
    {0x9dc5ada82b70b59d, 0xf020000000000000, -21},
    {0xc2781f49ffcfa6d5, 0x3cbf6b71c76b25fb, 85},
    {0x93ba47c980e98cdf, 0xc66f336c36b10137, 298},
    {0xaa7eebfb9df9de8d, 0xddbb901b98feeab8, 723},
    {0xe319a0aea60e91c6, 0xcc655c54bc5058f9, 1573},
    {0xc976758681750c17, 0x650d3d28f18b50ce, 3274},
    {0x9e8b3b5dc53d5de4, 0xa74d28ce329ace52, 6676},
    {0xc46052028a20979a, 0xc94c153f804a4a92, 13479},
};

// 10^-(2^j), rounded to nearest at 128 bits.
constexpr Wide kTenToMinusTwoTo[kPowers] = {
    {0xcccccccccccccccc, 0xcccccccccccccccd, -131},
    {0xa3d70a3d70a3d70a, 0x3d70a3d70a3d70a4, -134},
    {0xd1b71758e219652b, 0xd3c36113404ea4a9, -141},
    {0xabcc77118461cefc, 0xfdc20d2b36ba7c3d, -154},
    {0xe69594bec44de15b, 0x4c2ebe687989a9b4, -181},
    {0xcfb11ead453994ba, 0x67de18eda5814af2, -234},
    {0xa87fea27a539e9a5, 0x3f2398d747b36224, -340},
    {0xddd0467c64bce4a0, 0xac7cb3f6d05ddbdf, -553},
    {0xc0314325637a1939, 0xfa911155fefb5309, -978},
    {0x9049ee32db23d21c, 0x7132d332e3f204d5, -1828},
    {0xa2a682a5da57c0bd, 0x87a601586bd3f699, -3529},
    {0xceae534f34362de4, 0x492512d4f2ead2cc, -6931},
    {0xa6dd04c8d2ce9fde, 0x2de38123a1c3cffc, -13734},
};

using U128 = unsigned __int128;

// The top 128 bits of a * b, truncated and normalised.
Wide multiply(const Wide& a, const Wide& b) {
    U128 low_low = static_cast<U128>(a.low) * b.low;
    U128 low_high = static_cast<U128>(a.low) * b.high;
    U128 high_low = static_cast<U128>(a.high) * b.low;
    U128 high_high = static_cast<U128>(a.high) * b.high;
    U128 middle = (low_low >> 64) + static_cast<uint64_t>(low_high) + static_cast<uint64_t>(high_low);
    U128 upper = high_high + (low_high >> 64) + (high_low >> 64) + (middle >> 64);
    int32_t exponent = a.exponent + b.exponent + 128;
    if ((upper >> 127) == 0) {
        // Both factors are at least 2^127, so one shift normalises.
        upper = (upper << 1) | (static_cast<uint64_t>(middle) >> 63);
        exponent -= 1;
    }
    return Wide{static_cast<uint64_t>(upper >> 64), static_cast<uint64_t>(upper), exponent};
}

}  // namespace

rt::PowerOfTen rt::power_of_ten(int32_t k) {
    const Wide* table = k >= 0 ? kTenToTwoTo : kTenToMinusTwoTo;
    uint32_t rest = k >= 0 ? static_cast<uint32_t>(k) : 0u - static_cast<uint32_t>(k);
    Wide result{0x8000000000000000, 0, -127};  // 1
    for (int j = 0; rest != 0 && j < kPowers; ++j, rest >>= 1) {
        if (rest & 1) result = multiply(result, table[j]);
    }
    // Round the 128-bit significand to 64 bits, to nearest, ties to even.
    constexpr uint64_t kHalf = 0x8000000000000000;
    uint64_t significand = result.high;
    int32_t exponent = result.exponent + 64;
    if (result.low > kHalf || (result.low == kHalf && (significand & 1))) {
        significand += 1;
        if (significand == 0) {
            significand = kHalf;
            exponent += 1;
        }
    }
    return PowerOfTen{significand, exponent};
}
