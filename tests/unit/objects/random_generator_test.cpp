// The generator's check values: its exact sequence, the unsigned wrap that
// sets it apart from the published method, and the two result forms.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "rtlib/random.h"

namespace {

// The published method: Schrage's step with 2^31 - 1 added when the
// difference is negative. The runtime's state departs from it exactly there.
uint32_t published_step(uint32_t s) {
    int64_t next = 16807 * int64_t(s % 127773) - 2836 * int64_t(s / 127773);
    return uint32_t(next < 0 ? next + 2147483647 : next);
}

TEST(RandomGeneratorDeathTest, StartStateGivesFiftyForOneHundred) {
    // The threadsafe style re-runs the test binary, so the child sees the
    // state as a program starts with it, whatever earlier tests drew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool ok = generator_state == 12345678u && rnd(100) == 50 && generator_state == 1335380034u;
            _exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

struct CheckValue {
    int32_t seed;
    int32_t argument;
    int32_t value;
    uint32_t state;
};

class RandomCheckValues : public ::testing::TestWithParam<CheckValue> {};

TEST_P(RandomCheckValues, OneDrawFromSeed) {
    const CheckValue& c = GetParam();
    randomize(c.seed);
    EXPECT_EQ(rnd(c.argument), c.value);
    EXPECT_EQ(generator_state, c.state);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, RandomCheckValues,
    ::testing::Values(
        CheckValue{12345678, 100, 50, 1335380034u},
        // 0xFFFFFF draws modulo 2^24, not modulo 2^24 - 1 as the float form.
        CheckValue{1000, 16777215, 29784, 16807000u},
        // The wrap: 16807 r < 2836 q, and the state becomes a large value.
        CheckValue{1099103433, -1, int32_t(4272034233u), 4272034233u},
        // -1 would make the modulus 0: the draw is the whole state instead.
        CheckValue{12345678, -1, 1335380034, 1335380034u},
        // Other negative arguments are huge unsigned moduli: the state itself.
        CheckValue{12345678, -2, 1335380034, 1335380034u},
        // A zero state stays zero.
        CheckValue{0, 6, 0, 0u},
        // Argument 0: the integer result is 0, but the state still advances.
        CheckValue{12345678, 0, 0, 1335380034u}));

struct WrapStep {
    int32_t seed;
    int step;
    uint32_t before;
    uint32_t after;
};

class RandomWrap : public ::testing::TestWithParam<WrapStep> {};

TEST_P(RandomWrap, FirstWrapComesAtTheKnownStep) {
    const WrapStep& c = GetParam();
    randomize(c.seed);
    for (int k = 1; k < c.step; ++k) {
        uint32_t before = generator_state;
        rnd(1);
        ASSERT_EQ(generator_state, published_step(before)) << "unexpected wrap at step " << k;
    }
    EXPECT_EQ(generator_state, c.before);
    rnd(1);
    EXPECT_EQ(generator_state, c.after);
    EXPECT_NE(published_step(c.before), c.after);
}

INSTANTIATE_TEST_SUITE_P(Figures, RandomWrap,
                         ::testing::Values(WrapStep{12345678, 158, 1099103433u, 4272034233u},
                                           WrapStep{1000, 29, 1973456509u, 4293586144u}));

TEST(RandomGenerator, FloatFormIsTheDrawModulo16777215DividedByIt) {
    // rnd(16777214) reduces by the same modulus as the float form.
    for (int32_t seed : {1, 1000, 12345678, 2147483647, int32_t(0xFFFFFFFFu)}) {
        randomize(seed);
        int32_t whole = rnd(16777214);
        randomize(seed);
        long double fraction = rnd_float();
        EXPECT_EQ(fraction, static_cast<long double>(whole) / 16777215.0L) << seed;
        EXPECT_GE(fraction, 0.0L);
        EXPECT_LT(fraction, 1.0L);
    }
    randomize(0);
    EXPECT_EQ(rnd_float(), 0.0L);
}

TEST(RandomGenerator, DrawsStayInsideTheirRangeAndReplayAfterRandomize) {
    randomize(4242);
    std::vector<int32_t> first;
    for (int k = 0; k < 2000; ++k) {
        int32_t one = rnd(1), six = rnd(6);
        ASSERT_TRUE(one == 0 || one == 1);
        ASSERT_TRUE(six >= 0 && six <= 6);
        first.push_back(one * 7 + six);
    }
    randomize(4242);
    for (int k = 0; k < 2000; ++k) ASSERT_EQ(rnd(1) * 7 + rnd(6), first[k]) << k;
}

}  // namespace
