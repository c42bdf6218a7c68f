// The text of a value computed by integer arithmetic on the x87, which is
// exact to 64 bits: 2147483647 + 1 prints as 2147483648, not wrapped.
#include "rtlib/text.h"

#include "core/x87.h"

namespace {

constexpr long double kTwo63 = 9223372036854775808.0L;
constexpr long double kTwo64 = 18446744073709551616.0L;

}  // namespace

// The comparisons are the quiet ones: a NaN raises no flag before it
// reaches float_text.
StrView integer_value_text(long double value) {
    if (__builtin_isless(value, kTwo63)) {
        if (__builtin_isless(value, -kTwo63)) return float_text(value);
        return signed64_text(rt::x87::to_int64(value));
    }
    // From 2^63 up, the value less 2^64 is exact and has the same low 64 bits.
    if (__builtin_isless(value, kTwo64)) return unsigned64_text(static_cast<uint64_t>(rt::x87::to_int64(value - kTwo64)));
    return float_text(value);
}
