// DATE$ and TIME$: the wall clock in local time.
#include "rtlib/clock.h"
#include "rtlib/core.h"

#include "core/syscall.h"
#include "system/local_time.h"
#include "text/temporary_text.h"

namespace {

rt::clock::LocalTime now() {
    rt::sys::Timespec t{};
    rt::sys::clock_gettime(rt::sys::kClockRealtime, &t);
    return rt::clock::local_time_at(t.tv_sec);
}

// Fills from the right with leading zeros and drops higher digits: 7 in two places is "07". The
// value must not be negative, since its remainders would give characters below '0'.
void put_digits(char* out, int64_t value, int32_t count) {
    for (int32_t i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

StrView date_text(void) {
    rt::clock::LocalTime local = now();
    StrView result;
    char* out = rt::text::temporary_of_length(10, &result);
    put_digits(out, local.date.month, 2);
    out[2] = '-';
    put_digits(out + 3, local.date.day, 2);
    out[5] = '-';
    int64_t year = local.date.year;
    // Keeps the field at four digits: year 12024 shows as 2024, and a negative year as 0000.
    put_digits(out + 6, year < 0 ? 0 : year % 10000, 4);
    return result;
}

StrView time_text(void) {
    // One clock reading supplies all three fields, so they can't straddle a change of minute.
    rt::clock::LocalTime local = now();
    StrView result;
    char* out = rt::text::temporary_of_length(8, &result);
    put_digits(out, local.hour, 2);
    out[2] = ':';
    put_digits(out + 3, local.minute, 2);
    out[5] = ':';
    put_digits(out + 6, local.second, 2);
    return result;
}
