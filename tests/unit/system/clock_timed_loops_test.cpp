// The three loop forms that looptime times run their 100 million passes:
// each leaves its index at 100000001 and its hidden state as the form says,
// and the x87 stack empty. These run the real loops, once each.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "../examples/looptime/for_loops.h"

namespace {

int32_t int_slot(const unsigned char* slot) {
    int32_t value;
    std::memcpy(&value, slot, 4);
    return value;
}

long double extended_slot(const unsigned char* slot) {
    long double value = 0;
    std::memcpy(&value, slot, 10);
    return value;
}

// The x87 tag word: 0xFFFF when every register is empty.
uint16_t x87_tags() {
    struct {
        uint32_t control, status, tags, rest[4];
    } environment;
    asm volatile("fnstenv %0\n\tfldenv %0" : "=m"(environment));
    return static_cast<uint16_t>(environment.tags);
}

TEST(TimedLoops, IntegerIndexWithDefaultStep) {
    int32_t i = -7;
    int32_t counter = 12345;
    for_integer_default_step(&i, &counter);
    EXPECT_EQ(i, 100000001);
    EXPECT_EQ(counter, -1);  // 99999999 counted down past 0
}

TEST(TimedLoops, IntegerIndexWithExplicitStep) {
    int32_t i = -7;
    ForLoopRecord record{};
    for_integer_with_step(&i, &record);
    EXPECT_EQ(i, 100000001);
    EXPECT_EQ(int_slot(record.limit), 100000000);
    EXPECT_EQ(int_slot(record.step), 1);
}

TEST(TimedLoops, DoubleIndexWithDefaultStep) {
    double x = -7;
    ForLoopRecord record{};
    for_double_index(&x, &record);
    EXPECT_EQ(x, 100000001.0);
    EXPECT_EQ(extended_slot(record.limit), 100000000.0L);
    EXPECT_EQ(extended_slot(record.step), 1.0L);
    EXPECT_EQ(x87_tags(), 0xFFFF) << "values left on the x87 stack";
}

}  // namespace
