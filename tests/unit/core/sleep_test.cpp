// SLEEP's request and the truncation it uses.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "core/sleep_request.h"
#include "core/x87.h"
#include "rtlib/core.h"

namespace {

// Checks how a duration in seconds becomes a kernel sleep request, together with the truncation
// helper and the sleep call itself. Rows compare the whole seconds and the nanoseconds exactly.
struct RequestCase {
    long double seconds;
    int64_t tv_sec;
    int64_t tv_nsec;
};

class SleepRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(SleepRequest, SplitsIntoWholeSecondsAndRoundedNanoseconds) {
    rt::sys::Timespec request = rt::sleep_request(GetParam().seconds);
    EXPECT_EQ(request.tv_sec, GetParam().tv_sec);
    EXPECT_EQ(request.tv_nsec, GetParam().tv_nsec);
}

// Lies slightly above one half, and the excess must vanish when the nanoseconds are rounded.
constexpr long double kHalfPlus = 0.5L + 0x1p-62L;  // a compiled 0.5 literal

// For 2.9999999999 the whole part is 2 and the rest rounds to 1000000000 ns, which is carried to
// give 3 and 0. For -0.5 truncation gives 0 seconds, so the sign stays in the nanoseconds.
INSTANTIATE_TEST_SUITE_P(
    Table, SleepRequest,
    ::testing::Values(RequestCase{3, 3, 0}, RequestCase{0.5L, 0, 500000000}, RequestCase{kHalfPlus, 0, 500000000},
                      RequestCase{1.5L, 1, 500000000}, RequestCase{0.15L, 0, 150000000},
                      RequestCase{0.12L, 0, 120000000}, RequestCase{0.999L, 0, 999000000},
                      RequestCase{0, 0, 0},
                      // Invalid for the kernel, which then returns at once.
                      RequestCase{-2, -2, 0}, RequestCase{-0.5L, 0, -500000000},
                      RequestCase{0x1p31L, INT32_MIN, 0},
                      // Within half a nanosecond of a whole second: carried.
                      RequestCase{2.9999999999L, 3, 0}));

TEST(SleepRequest, NaNIsTheIntegerIndefiniteValue) {
    rt::sys::Timespec request = rt::sleep_request(std::numeric_limits<long double>::quiet_NaN());
    EXPECT_EQ(request.tv_sec, INT32_MIN);
}

TEST(TruncateFloat, TruncatesTowardZeroAndKeepsTheRoundingMode) {
    // The four rounding modes in turn: nearest, down, up and toward zero.
    const uint16_t modes[] = {0x037F, 0x077F, 0x0B7F, 0x0F7F};
    for (uint16_t mode : modes) {
        rt::x87::set_control_word(mode);
        EXPECT_EQ(truncate_float(2.7L), 2.0L);
        EXPECT_EQ(truncate_float(-2.7L), -2.0L);
        long double negative_zero = truncate_float(-0.5L);
        EXPECT_EQ(negative_zero, 0.0L);
        // Negative zero compares equal to zero, so the sign needs its own check.
        EXPECT_TRUE(std::signbit(negative_zero));
        EXPECT_EQ(rt::x87::control_word(), mode);
    }
    // The last mode truncates, so the default is restored for the tests that follow.
    fpu_reset();
}

TEST(SleepSeconds, InvalidDurationsReturnWithoutSleeping) {
    // The calls must come back; a hang here would be the failure.
    sleep_seconds(0);
    sleep_seconds(-2);
    sleep_seconds(std::numeric_limits<long double>::quiet_NaN());
    SUCCEED();
}

}  // namespace
