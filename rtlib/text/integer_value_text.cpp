// The text of a value computed by integer arithmetic on the x87, which is
// exact past 32 bits: 2147483647 + 1 prints as 2147483648, not wrapped.
#include "rtlib/text.h"

#include "core/x87.h"

StrView integer_value_text(long double value) {
    int64_t whole = rt::x87::to_int64(value);
    if (whole == static_cast<int32_t>(whole)) return signed_text(static_cast<int32_t>(whole));
    if ((static_cast<uint64_t>(whole) >> 32) == 0) return unsigned_text(static_cast<uint32_t>(whole));
    return float_text(value);
}
