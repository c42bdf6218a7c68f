// Lengths and counts at which 32-bit size arithmetic breaks, and a child
// process to try an operation on one: the operation either gives its text or
// ends the program with "Insufficient memory", never writes out of bounds.
#ifndef RTLIB_TESTS_HUGE_SIZES_H
#define RTLIB_TESTS_HUGE_SIZES_H

#include <stdint.h>
#include <sys/mman.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include "rtlib/rtlib.h"
#include "support/child_process.h"

namespace rt_test {

constexpr int32_t kLargestCount = INT32_MAX;      // 2^31 - 1
constexpr int32_t kNearLargest = INT32_MAX - 15;  // 2^31 - 16
constexpr int32_t kMinusOne = -1;
constexpr int32_t kMostNegative = INT32_MIN;      // -2^31

struct SizeOutcome {
    std::string output;
    int exit_status;
};
inline const SizeOutcome kOutOfMemory{"Insufficient memory\r\n", 3};
inline SizeOutcome gives(std::string text) { return SizeOutcome{std::move(text), 0}; }

// One operation at one count; call returns the operation's text.
struct HugeCountCase {
    const char* operation;
    StrView (*call)(int32_t n);
    int32_t n;
    SizeOutcome expected;
    std::string input = {};  // pending on standard input
};

inline std::ostream& operator<<(std::ostream& out, const HugeCountCase& c) {
    return out << c.operation << "(" << c.n << ")";
}

// Runs the case in a child that prints the operation's text.
inline ChildResult run_huge_count_case(const HugeCountCase& c) {
    return run_with_input(c.input, [&c] {
        StrView result = c.call(c.n);
        (void)!write(1, result.data, static_cast<size_t>(result.length > 0 ? result.length : 0));
        return 0;
    });
}

// A readable view of length bytes, all zero, that costs no memory until it
// is read: big enough for a length near 2^31. Never unmapped.
inline StrView huge_zero_view(int32_t length) {
    void* p = mmap(nullptr, static_cast<size_t>(length) + 1, PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return StrView{p == MAP_FAILED ? nullptr : static_cast<const char*>(p), length};
}

}  // namespace rt_test

#endif
