// Running out of stack ends the program with runtime error 6 and its
// message; every other fault still ends it by SIGSEGV.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "core/stack_overflow.h"
#include "rtlib/core.h"
#include "support/child_process.h"

namespace {

// Recursion the compiler can neither flatten nor bound.
__attribute__((noinline)) int descend(volatile int* depth) {
    volatile char frame[64];
    frame[0] = static_cast<char>(*depth);
    *depth = *depth + 1;
    return descend(depth) + frame[0];
}

TEST(StackOverflow, EndsTheProgramWithItsRuntimeError) {
    for (rlim_t stack : {rlim_t{256} << 10, rlim_t{8} << 20}) {
        SCOPED_TRACE(stack);
        auto result = rt_test::run_in_child([stack] {
            rlimit limit{stack, stack};
            getrlimit(RLIMIT_STACK, &limit);
            limit.rlim_cur = stack;
            setrlimit(RLIMIT_STACK, &limit);
            rt::core::catch_stack_overflow();
            volatile int depth = 0;
            return descend(&depth);
        });
        EXPECT_EQ(result.output, "Stack overflow     \r\n");
        EXPECT_EQ(result.exit_status, 7);
    }
}

TEST(StackOverflow, AnyOtherFaultStillEndsTheProgramBySigsegv) {
    auto result = rt_test::run_in_child([] {
        rt::core::catch_stack_overflow();
        volatile int* nowhere = reinterpret_cast<int*>(16);
        *nowhere = 1;
        return 0;
    });
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.signal, SIGSEGV);
}

}  // namespace
