// The number a whole text spells, as the bits of an extended float, with
// integer arithmetic only: text_to_number's value, and the value the
// compiler gives a numeric DATA item when it compiles the program.
#ifndef RTLIB_ARRAYS_DECIMAL_TEXT_H
#define RTLIB_ARRAYS_DECIMAL_TEXT_H

#include <stdint.h>

namespace rt {

struct ExtendedBits {
    uint64_t significand;
    uint16_t sign_exponent;
};

// The grammar and rounding of text_to_number; false for a text that is not
// a number, and for one whose exponent 4932 makes it infinite.
bool decimal_text_bits(const char* text, int32_t length, ExtendedBits* out);

}  // namespace rt

#endif
