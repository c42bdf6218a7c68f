// text_to_number: the value of decimal_text_bits, unless a flag the x87
// holds from earlier work fails the conversion.
#include "rtlib/core.h"
#include "rtlib/data_list.h"

#include "arrays/decimal_text.h"
#include "arrays/x87_bits.h"

long double text_to_number(StrView text, int32_t* ok) {
    if (ok != nullptr) *ok = 0;
    rt::ExtendedBits bits;
    if (!rt::decimal_text_bits(text.data, text.length, &bits)) return 0.0L;
    if (rt::invalid_operation_flagged()) {
        // A flag left over from earlier work fails the conversion; it is
        // not cleared beforehand.
        fpu_reset();
        return 0.0L;
    }
    if (ok != nullptr) *ok = 1;
    return rt::extended_from_bits(bits);
}
