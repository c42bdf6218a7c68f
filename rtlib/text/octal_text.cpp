// OCT$: the eleven octal digits of a 32-bit value.
#include "rtlib/text.h"

#include "text/temporary_text.h"

StrView octal_text(uint32_t value) {
    StrView result;
    char* out = rt::text::temporary_of_length(11, &result);
    for (int32_t i = 10; i >= 0; --i) {
        out[i] = static_cast<char>('0' + (value & 7));
        value >>= 3;
    }
    return result;
}
