// Runtime errors print their fixed 19-character message on standard output
// and exit with the code plus one.
#include <gtest/gtest.h>

#include <string>

#include "rtlib/core.h"
#include "support/child_process.h"

namespace {

// A detail far longer than any fixed message buffer.
const std::string kLongDetail(3000, 'd');

// Runs runtime_error in a child for each code and compares the complete output and exit status.
// The message, the optional detail and a CR LF pair must appear in that order, and a null detail
// adds nothing. The table also covers a code beyond the last one and a detail of 3000 characters.
struct ErrorCase {
    int32_t code;
    const char* detail;
    std::string output;
    int status;
};

class RuntimeError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RuntimeError, PrintsTheFixedMessageAndExitsWithCodePlusOne) {
    const ErrorCase& c = GetParam();
    auto result = rt_test::run_in_child([&] {
        runtime_error(c.code, c.detail);
        // Reached only if runtime_error returns; no row expects 99, so that would fail.
        return 99;
    });
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.exit_status, c.status);
}

// Padding brings each message to 19 characters, so a detail starts in the same column: "Stack
// overflow" has 14 and gets five spaces. Code 11 is treated as code 4, so its status is 5 and not
// 12.
INSTANTIATE_TEST_SUITE_P(
    Table, RuntimeError,
    ::testing::Values(ErrorCase{0, nullptr, "Library not found  \r\n", 1},
                      ErrorCase{0, "abc", "Library not found  abc\r\n", 1},
                      ErrorCase{1, nullptr, "Function not found \r\n", 2},
                      ErrorCase{2, nullptr, "Insufficient memory\r\n", 3},
                      ErrorCase{3, nullptr, "Array index error  \r\n", 4},
                      ErrorCase{4, nullptr, "Resource not found \r\n", 5},
                      ErrorCase{5, nullptr, "Variant type error \r\n", 6},
                      ErrorCase{6, nullptr, "Stack overflow     \r\n", 7},
                      ErrorCase{7, nullptr, "File position error\r\n", 8},
                      ErrorCase{8, "out/log.txt", "File open error    out/log.txt\r\n", 9},
                      ErrorCase{9, nullptr, "Bad file number    \r\n", 10},
                      ErrorCase{10, "old AS new", "File access error  old AS new\r\n", 11},
                      ErrorCase{11, nullptr, "Resource not found \r\n", 5},  // no such code
                      ErrorCase{4, kLongDetail.c_str(), "Resource not found " + kLongDetail + "\r\n",
                                5}));

}  // namespace
