// Random numbers and the buffer scrambler. One generator serves the whole
// program: a multiplicative congruential generator (multiplier 16807,
// modulus 2^31 - 1, Schrage's decomposition) over an unsigned 32-bit state.
#ifndef RTLIB_RANDOM_H
#define RTLIB_RANDOM_H

#include "rtlib/types.h"

// The generator state, process-wide; 12345678 at program start.
RTLIB_API uint32_t generator_state;

// RND(n): advances the state once. n != 0: returns an integer from 0 to n,
// n taken as unsigned (the state reduced modulo n + 1; for n = -1, whose
// modulus would be 2^32, the new state itself). n = 0: returns 0; the float
// form of the same draw is rnd_float.
RTLIB_API int32_t rnd(int32_t n);

// RND(0) as a float: advances the state once and returns a value in [0, 1),
// (state mod 16777215) / 16777215 in extended precision.
RTLIB_API long double rnd_float(void);

// RANDOMIZE x: the state becomes x, all 32 bits.
RTLIB_API void randomize(int32_t x);

// XORs the words of s's content (up to 3 bytes past its length, so the last
// word is whole) with the draws of RND(2147483646) from the state key; a
// second call with the same key restores every byte. The generator state is
// left as it was. A string without a buffer is left alone.
RTLIB_API void scramble_string(DynString* s, int32_t key);

#endif
