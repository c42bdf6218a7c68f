// The clock reading. Whole seconds and microseconds are taken from one
// reading of the boot-time clock: combining the uptime of one clock with the
// microseconds of another (the wall clock) lets a reading jump back by
// almost a second, which would make short timings wrong or negative.
#include "rtlib/clock.h"

#include "core/syscall.h"
#include "core/x87.h"

namespace {

constexpr int32_t kMicrosecondsPerSecond = 1000000;
constexpr int64_t kNanosecondsPerMicrosecond = 1000;
// Re-reads while waiting for the next microsecond; far more than the one
// microsecond can take, and a bound in case the clock stands still.
constexpr int kMaxRereads = 100000;

// Receives the kernel's answer. A failed call leaves the previous reading in
// place, and the value is formed from that; nothing is reported.
constinit rt::sys::Timespec reading{};
// The microsecond of the previous reading.
constinit int64_t previous_microsecond = -1;

int64_t microsecond_of(const rt::sys::Timespec& t) {
    return t.tv_sec * kMicrosecondsPerSecond + t.tv_nsec / kNanosecondsPerMicrosecond;
}

}  // namespace

long double uptime_seconds(void) {
    // Successive readings are strictly increasing: a reading that falls into
    // the microsecond of the previous one waits for the next. Programs store
    // a start reading as a DOUBLE, which may round it up by a fraction of a
    // nanosecond; with equal readings the elapsed time would then come out
    // slightly negative.
    for (int rereads = 0;; ++rereads) {
        long result = rt::sys::clock_gettime(rt::sys::kClockBoottime, &reading);
        if (result < 0 || microsecond_of(reading) != previous_microsecond || rereads == kMaxRereads) {
            break;
        }
    }
    previous_microsecond = microsecond_of(reading);
    // Whole microseconds: a reading carries six decimals of information.
    int64_t microseconds = reading.tv_nsec / kNanosecondsPerMicrosecond;
    long double fraction =
        static_cast<long double>(microseconds) / static_cast<long double>(kMicrosecondsPerSecond);
    return fraction + static_cast<long double>(reading.tv_sec);
}

int32_t uptime_seed(void) {
    return rt::x87::to_int32(uptime_seconds());
}
