// The float text with what number_to_text needs to know to trim it.
#ifndef RTLIB_TEXT_FLOAT_TEXT_WRITER_H
#define RTLIB_TEXT_FLOAT_TEXT_WRITER_H

#include <stdint.h>

namespace rt::text {

inline constexpr int32_t kFloatTextBytes = 32;

struct FloatTextShape {
    int32_t length;    // bytes before the NUL
    int32_t decimals;  // digits after the "." of a fixed-form text, else 0
    int32_t trailing_zeros;  // "0"s ending the decimals (at most decimals)
    int32_t flag;      // 16 for the scientific form, else 0
};

// float_to_text: writes the text and its NUL, then zeros up to
// kFloatTextBytes, into out; resets the x87 unit.
FloatTextShape write_float_text(long double x, char* out);

}  // namespace rt::text

#endif
