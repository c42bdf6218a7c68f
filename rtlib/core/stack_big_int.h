// Unsigned big integers on the stack, for the exact comparisons that settle
// the few conversions a wide product cannot decide. Words is chosen by each
// user for the largest value it builds.
#ifndef RTLIB_CORE_STACK_BIG_INT_H
#define RTLIB_CORE_STACK_BIG_INT_H

#include <stdint.h>

namespace rt {

template <int32_t Words>
struct StackBigInt {
    uint64_t word[Words];  // least significant first
    int32_t size;          // words in use; word[size - 1] != 0
};

template <int32_t Words>
inline void big_set(StackBigInt<Words>& b, unsigned __int128 v) {
    b.word[0] = static_cast<uint64_t>(v);
    b.word[1] = static_cast<uint64_t>(v >> 64);
    b.size = b.word[1] != 0 ? 2 : 1;
}

template <int32_t Words>
inline void big_multiply_small(StackBigInt<Words>& b, uint64_t factor) {
    uint64_t carry = 0;
    for (int32_t i = 0; i < b.size; ++i) {
        unsigned __int128 t = static_cast<unsigned __int128>(b.word[i]) * factor + carry;
        b.word[i] = static_cast<uint64_t>(t);
        carry = static_cast<uint64_t>(t >> 64);
    }
    if (carry != 0) b.word[b.size++] = carry;
}

template <int32_t Words>
inline int32_t big_bit_length(const StackBigInt<Words>& b) {
    return (b.size - 1) * 64 + (64 - __builtin_clzll(b.word[b.size - 1]));
}

// Only called when the result has the other side's bit length, which is
// within Words words.
template <int32_t Words>
inline void big_shift_left(StackBigInt<Words>& b, int32_t bits) {
    int32_t words = bits / 64;
    int32_t rest = bits % 64;
    int32_t new_size = b.size + words + 1;
    b.word[new_size - 1] = 0;
    for (int32_t i = b.size - 1; i >= 0; --i) {
        uint64_t w = b.word[i];
        if (rest != 0) {
            b.word[i + words + 1] |= w >> (64 - rest);
            b.word[i + words] = w << rest;
        } else {
            b.word[i + words] = w;
        }
    }
    for (int32_t i = 0; i < words; ++i) b.word[i] = 0;
    b.size = new_size;
    while (b.size > 1 && b.word[b.size - 1] == 0) --b.size;
}

template <int32_t Words>
inline int32_t big_compare(const StackBigInt<Words>& a, const StackBigInt<Words>& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int32_t i = a.size - 1; i >= 0; --i) {
        if (a.word[i] != b.word[i]) return a.word[i] < b.word[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace rt

#endif
