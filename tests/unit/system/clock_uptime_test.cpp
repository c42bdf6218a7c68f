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

// Readings taken as the elapsed-time form takes them: the start stored as a
// DOUBLE, the difference formed in extended precision and stored as a DOUBLE.
std::vector<double> elapsed_times_around(timespec (*boundary)(), int clock_id) {
    timespec target = boundary();
    // Sleep until 5 ms before the boundary, then read densely for 10 ms.
    target.tv_nsec -= 5000000;
    if (target.tv_nsec < 0) {
        target.tv_nsec += 1000000000;
        target.tv_sec -= 1;
    }
    clock_nanosleep(clock_id, TIMER_ABSTIME, &target, nullptr);
    std::vector<double> elapsed;
    timespec now;
    do {
        double t = uptime_seconds();
        t = uptime_seconds() - t;
        elapsed.push_back(t);
        clock_gettime(clock_id, &now);
    } while (now.tv_sec == target.tv_sec || now.tv_nsec < 5000000);
    return elapsed;
}

timespec next_second_of(clockid_t clock_id) {
    timespec now;
    clock_gettime(clock_id, &now);
    return timespec{now.tv_sec + 1, 0};
}

TEST(UptimeSeconds, ElapsedTimesAreNeverNegativeAcrossSecondBoundaries) {
    struct Boundary {
        const char* name;
        clockid_t clock_id;
        timespec (*next)();
    };
    const Boundary boundaries[] = {
        {"boot-time second", CLOCK_BOOTTIME, [] { return next_second_of(CLOCK_BOOTTIME); }},
        {"wall-clock second", CLOCK_REALTIME, [] { return next_second_of(CLOCK_REALTIME); }},
    };
    for (const Boundary& b : boundaries) {
        std::vector<double> elapsed = elapsed_times_around(b.next, b.clock_id);
        ASSERT_GT(elapsed.size(), 10u) << b.name;
        for (double t : elapsed) {
            ASSERT_GT(t, 0.0) << b.name;
            // Back-to-back readings; the bound leaves room for preemption on a
            // busy machine but not for a jump of most of a second.
            ASSERT_LT(t, 0.5) << b.name;
        }
    }
}

TEST(UptimeSeconds, ElapsedTimeMeasuresASleep) {
    double t = uptime_seconds();
    timespec pause{0, 50000000};
    nanosleep(&pause, nullptr);
    t = uptime_seconds() - t;
    EXPECT_GE(t, 0.050);
    EXPECT_LT(t, 0.5);
}

TEST(UptimeSeed, IsAReadingRoundedToNearest) {
    long double before = boot_clock_microseconds();
    int32_t seed = uptime_seed();
    long double after = boot_clock_microseconds() + 2e-6L;
    EXPECT_GE(seed, static_cast<int32_t>(std::nearbyint(before)));
    EXPECT_LE(seed, static_cast<int32_t>(std::nearbyint(after)));
}

}  // namespace
