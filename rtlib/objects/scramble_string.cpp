// Reversible scrambling of a string's bytes: each 32-bit word is XORed with
// the next draw of the generator seeded with the key. The program's own
// sequence of random numbers is not disturbed.
#include "rtlib/random.h"

namespace {

constexpr int32_t kWordDrawLimit = 2147483646;  // draws 0 .. 2^31 - 2

}  // namespace

void scramble_string(DynString* s, int32_t key) {
    if (s->data == nullptr) return;
    uint32_t saved = generator_state;
    randomize(key);
    char* p = s->data;
    char* end = s->data + s->length;
    // The first word is processed before the test, and the last one is whole
    // even when the length is not a multiple of 4: the bytes up to 3 past the
    // length (the NUL among them) lie inside the buffer, whose capacity is a
    // whole number of blocks larger than the length.
    do {
        uint32_t word;
        __builtin_memcpy(&word, p, 4);
        word ^= static_cast<uint32_t>(rnd(kWordDrawLimit));
        __builtin_memcpy(p, &word, 4);
        p += 4;
    } while (p < end);
    generator_state = saved;
}
