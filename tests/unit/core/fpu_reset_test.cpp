// The x87 reset leaves exactly the state FNINIT leaves, from whatever state
// the unit was in.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "rtlib/core.h"

namespace {

// Brings the x87 unit into a chosen state, calls fpu_reset, and compares the control, status and
// tag words with those that a real FNINIT leaves. The fields follow the 28-byte layout FNSTENV
// stores in 32-bit protected-mode format, so their order and padding must not change. The
// instruction and data pointers in the rest are not compared.
struct X87Environment {
    uint16_t control, pad0, status, pad1, tags, pad2;
    uint32_t rest[4];
};

X87Environment environment() {
    X87Environment env{};
    asm volatile("fnstenv %0\n\tfldenv %0" : "+m"(env));  // fnstenv masks exceptions; put them back
    return env;
}

struct StartState {
    const char* name;
    std::function<void()> enter;
};

void divide_inexact() {
    // The volatile operands force the division to happen at run time; 1/3 has no exact binary
    // value, so it raises the precision flag.
    volatile long double a = 1, b = 3;
    long double c = a / b;
    asm volatile("" ::"m"(c));
}

class FpuReset : public ::testing::TestWithParam<StartState> {};

TEST_P(FpuReset, LeavesTheSameStateAsFninit) {
    GetParam().enter();
    fpu_reset();
    X87Environment after = environment();
    // Must come after the first reading, because it wipes the state under test.
    asm volatile("fninit");
    X87Environment reference = environment();
    EXPECT_EQ(after.control, reference.control);
    EXPECT_EQ(after.status, reference.status);
    EXPECT_EQ(after.tags, reference.tags);
    EXPECT_EQ(after.control, 0x037F);
    EXPECT_EQ(after.status, 0);
    // Each register has a two-bit tag and 11 means empty, so 0xFFFF is an empty stack.
    EXPECT_EQ(after.tags, 0xFFFF);
}

INSTANTIATE_TEST_SUITE_P(
    States, FpuReset,
    ::testing::Values(
        StartState{"AlreadyInitial", [] { asm volatile("fninit"); }},
        StartState{"InexactQuotient", divide_inexact},
        StartState{"ThreeValuesPushed", [] { asm volatile("fld1\n\tfldz\n\tfldpi"); }},
        StartState{"EightValuesPushedTopBackAtZero",
                   [] { asm volatile("fld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1"); }},
        StartState{"StackOverflowFlagged",
                   [] { asm volatile("fld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1\n\tfld1"); }},
        StartState{"ComparisonCodesSet", [] { asm volatile("fldz\n\tfldz\n\tfcompp"); }},
        StartState{"TruncatingControlWord",
                   [] {
                       // Differs from the default 0x037F in the two rounding bits, 0x0C00, which
                       // select truncation.
                       uint16_t cw = 0x0F7F;
                       asm volatile("fldcw %0" ::"m"(cw));
                   }},
        StartState{"FreedButPushedRegister", [] { asm volatile("fld1\n\tfincstp"); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
