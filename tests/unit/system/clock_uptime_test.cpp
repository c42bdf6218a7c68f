// The clock: one reading of the boot-time clock, seconds with a microsecond
// fraction, and elapsed times that are never negative, also across the
// second boundaries of the boot-time clock and of the wall clock.
#include <gtest/gtest.h>
#include <time.h>

#include <cmath>
#include <vector>

#include "rtlib/clock.h"

namespace {

long double boot_clock_microseconds() {
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<long double>(now.tv_sec) + static_cast<long double>(now.tv_nsec / 1000) / 1e6L;
}

TEST(UptimeSeconds, IsTheBootTimeClockInWholeMicroseconds) {
    for (int k = 0; k < 1000; ++k) {
        long double before = boot_clock_microseconds();
        long double reading = uptime_seconds();
        long double after = boot_clock_microseconds();
        ASSERT_GE(reading, before);
        // A reading may wait for the microsecond after the previous one.
        ASSERT_LE(reading, after + 2e-6L);
        long double micros = (reading - std::floor(reading)) * 1e6L;
        ASSERT_LT(std::fabs(micros - std::round(micros)), 1e-3L) << "not a whole microsecond";
    }
}

long double seconds_of(const timespec& t) {
    return static_cast<long double>(t.tv_sec) + static_cast<long double>(t.tv_nsec) / 1e9L;
}

struct Samples {
    std::vector<double> elapsed;
    // For each elapsed time, the boot-time clock's own elapsed time over a
    // span that encloses both readings: the most it can truthfully be.
    std::vector<long double> limit;
    bool crossed = false;  // the readings spanned the boundary
};

// Elapsed times between successive readings, formed as programs form them
// (the start stored as a DOUBLE, the difference formed in extended precision
// and stored as a DOUBLE), densely from 20 ms before the next whole second
// of clock_id to 20 ms after it.
Samples elapsed_times_around_second_of(clockid_t clock_id) {
    constexpr long double kMargin = 0.100L;
    timespec now;
    clock_gettime(clock_id, &now);
    const long double boundary = static_cast<long double>(now.tv_sec + 1);
    const long double wake = boundary - kMargin;
    timespec target{static_cast<time_t>(wake), static_cast<long>((wake - std::floor(wake)) * 1e9L)};
    clock_nanosleep(clock_id, TIMER_ABSTIME, &target, nullptr);
    Samples samples;
    clock_gettime(clock_id, &now);
    const long double first = seconds_of(now);
    // Each reading ends one interval and starts the next, so whichever two
    // readings a boundary falls between, their elapsed time is checked.
    long double enclosing_start = boot_clock_microseconds();
    double start = uptime_seconds();
    do {
        long double before = boot_clock_microseconds();
        long double reading = uptime_seconds();
        double t = reading - start;
        samples.elapsed.push_back(t);
        samples.limit.push_back(boot_clock_microseconds() - enclosing_start);
        enclosing_start = before;
        start = reading;
        clock_gettime(clock_id, &now);
    } while (seconds_of(now) < boundary + kMargin);
    samples.crossed = first < boundary;
    return samples;
}

TEST(UptimeSeconds, ElapsedTimesAreNeverNegativeAcrossSecondBoundaries) {
    struct Boundary {
        const char* name;
        clockid_t clock_id;
    };
    for (const Boundary& b : {Boundary{"boot-time second", CLOCK_BOOTTIME},
                              Boundary{"wall-clock second", CLOCK_REALTIME}}) {
        // On a busy machine the sleep can overshoot the boundary; try again.
        bool crossed = false;
        for (int attempt = 0; attempt < 10 && !crossed; ++attempt) {
            Samples samples = elapsed_times_around_second_of(b.clock_id);
            crossed = samples.crossed;
            for (size_t i = 0; i < samples.elapsed.size(); ++i) {
                ASSERT_GT(samples.elapsed[i], 0.0) << b.name;
                // Never more than the clock itself saw pass, give or take the
                // microsecond a reading may wait and the DOUBLE rounding.
                ASSERT_LE(samples.elapsed[i], samples.limit[i] + 3e-6L) << b.name;
            }
        }
        EXPECT_TRUE(crossed) << "never read across a " << b.name << " boundary";
    }
}

TEST(UptimeSeconds, ElapsedTimeMeasuresASleep) {
    double t = uptime_seconds();
    timespec pause{0, 50000000};
    nanosleep(&pause, nullptr);
    t = uptime_seconds() - t;
    EXPECT_GE(t, 0.050);
}

TEST(UptimeSeed, IsAReadingRoundedToNearest) {
    long double before = boot_clock_microseconds();
    int32_t seed = uptime_seed();
    long double after = boot_clock_microseconds() + 2e-6L;
    EXPECT_GE(seed, static_cast<int32_t>(std::nearbyint(before)));
    EXPECT_LE(seed, static_cast<int32_t>(std::nearbyint(after)));
}

}  // namespace
