// The FPU object's members on the processor's x87 unit, against the worked
// status words. Between member calls the tests only store integers: any
// long double work (or a test assertion) there could use the x87 stack that
// the members keep their values on. Every test ends with an empty unit.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "rtlib/fpu_object.h"

namespace {

struct Words {
    uint32_t error;
    uint32_t status;
    uint32_t control;
};

Words read_words() { return {fpu_error(), fpu_status(), fpu_control()}; }

constexpr uint32_t kInitialControl = 0x037F;
constexpr uint32_t kC1 = 0x0200;  // set by the processor when it rounded up

class FpuObject : public testing::Test {
protected:
    void SetUp() override { fpu_init(); }
    void TearDown() override { fpu_init(); }
};

TEST_F(FpuObject, InitialisationGivesEmptyUnitAndDefaultControl) {
    fpu_load(3);
    fpu_cos();  // leaves the precision flag and a value behind
    fpu_init();
    Words w = read_words();
    EXPECT_EQ(w.error, 0u);
    EXPECT_EQ(w.status, 0x0000u);
    EXPECT_EQ(w.control, kInitialControl);
}

TEST_F(FpuObject, ExactLoadsAndProductMoveOnlyTop) {
    Words after[5];
    long double first = 0, second = 0;
    fpu_load(10);
    after[0] = read_words();
    fpu_load(5);
    after[1] = read_words();
    fpu_mul();
    after[2] = read_words();
    fpu_pop(&first);
    after[3] = read_words();
    fpu_pop(&second);
    after[4] = read_words();

    const uint32_t expected_status[5] = {0x3800, 0x3000, 0x3000, 0x3800, 0x0000};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].status, expected_status[i]);
        EXPECT_EQ(after[i].error, 0u);
        EXPECT_EQ(after[i].control, kInitialControl);
    }
    // mul leaves the second value where it was.
    EXPECT_EQ(first, 50.0L);
    EXPECT_EQ(second, 10.0L);
}

TEST_F(FpuObject, CosineSetsStickyPrecisionFlag) {
    Words after_cos, after_pop, after_init;
    long double value = 0;
    fpu_load(5);
    fpu_cos();
    after_cos = read_words();
    fpu_pop(&value);
    after_pop = read_words();
    fpu_init();
    after_init = read_words();

    // C1 tells whether the processor rounded the cosine up: 3820 or 3A20.
    EXPECT_EQ(after_cos.status & ~kC1, 0x3820u);
    EXPECT_EQ(after_cos.error, 32u);
    EXPECT_EQ(after_pop.status & ~kC1, 0x0020u);
    EXPECT_EQ(after_pop.error, 32u);
    EXPECT_EQ(after_init.error, 0u);
    EXPECT_NEAR(static_cast<double>(value), std::cos(5.0), 1e-15);
    EXPECT_EQ(value, std::cos(5.0L));
}

TEST_F(FpuObject, LastLoadedIsFirstPopped) {
    long double first = 0, second = 0;
    uint32_t status_after_one = 0;
    fpu_load(2);
    fpu_load_one();
    status_after_one = fpu_status();
    fpu_pop(&first);
    fpu_pop(&second);
    EXPECT_EQ(status_after_one, 0x3000u);
    EXPECT_EQ(first, 1.0L);
    EXPECT_EQ(second, 2.0L);
}

TEST_F(FpuObject, LoadConvertsEveryIntegerExactly) {
    const int32_t values[] = {0, -1, 2147483647, -2147483647 - 1, 16777217};
    for (int32_t n : values) {
        long double popped = 0;
        fpu_load(n);
        fpu_pop(&popped);
        EXPECT_EQ(popped, static_cast<long double>(n)) << n;
    }
}

TEST_F(FpuObject, ReadingTheWordsChangesNothing) {
    fpu_load(5);
    fpu_cos();
    Words once = read_words();
    Words twice = read_words();
    long double ignored = 0;
    fpu_pop(&ignored);
    EXPECT_EQ(once.status, twice.status);
    EXPECT_EQ(once.error, twice.error);
    EXPECT_EQ(once.control, twice.control);
}

// Masked invalid operations show only in error and status: the invalid
// flag (1) and the stack fault (64).
TEST_F(FpuObject, PopFromEmptyStackIsMaskedStackFault) {
    long double value = 0;
    fpu_pop(&value);
    uint32_t error = fpu_error();
    EXPECT_EQ(error, 0x41u);
    EXPECT_TRUE(std::isnan(value));  // the indefinite value
}

TEST_F(FpuObject, NinthLoadOverflowsTheStack) {
    uint32_t error_after_eight = 0, error_after_nine = 0;
    for (int i = 0; i < 8; ++i) fpu_load(i);
    error_after_eight = fpu_error();
    fpu_load(8);
    error_after_nine = fpu_error();
    fpu_init();
    EXPECT_EQ(error_after_eight, 0u);
    EXPECT_EQ(error_after_nine, 0x41u);
}

}  // namespace
