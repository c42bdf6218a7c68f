// The program's one pseudo-random generator: Park-Miller's multiplier and
// modulus computed with Schrage's decomposition, except that the state is an
// unsigned 32-bit value and a negative intermediate is not corrected; the
// subtraction simply wraps. Programs depend on the exact sequence this gives.
#include "rtlib/random.h"

namespace {

constexpr uint32_t kMultiplier = 16807;
constexpr uint32_t kSchrageQuotient = 127773;   // (2^31 - 1) div 16807
constexpr uint32_t kSchrageRemainder = 2836;    // (2^31 - 1) mod 16807
constexpr uint32_t kFloatModulus = 0xFFFFFF;    // 16777215

// One step of the generator; both products fit in 32 bits for every state.
uint32_t next_state(uint32_t s) {
    uint32_t q = s / kSchrageQuotient;
    uint32_t r = s % kSchrageQuotient;
    return kMultiplier * r - kSchrageRemainder * q;
}

}  // namespace

constinit uint32_t generator_state = 12345678;

int32_t rnd(int32_t n) {
    generator_state = next_state(generator_state);
    if (n == 0) return 0;
    // n + 1 as unsigned; n = -1 would make it 0, so the modulus is taken to
    // be 2^32 there and the draw is the whole state.
    uint32_t modulus = static_cast<uint32_t>(n) + 1u;
    uint32_t value = modulus == 0 ? generator_state : generator_state % modulus;
    return static_cast<int32_t>(value);
}

long double rnd_float(void) {
    generator_state = next_state(generator_state);
    int32_t value = static_cast<int32_t>(generator_state % kFloatModulus);
    // Drawn modulo 16777215 and divided by it: the largest result is below 1.
    return static_cast<long double>(value) / static_cast<long double>(static_cast<int32_t>(kFloatModulus));
}

void randomize(int32_t x) {
    generator_state = static_cast<uint32_t>(x);
}
