// One row of a compile-and-run table: program text and standard input in,
// exact output and exit status out; named for the test's own name.
#ifndef QXC_TESTS_PROGRAM_CASE_H
#define QXC_TESTS_PROGRAM_CASE_H

#include <string>

#include <gtest/gtest.h>

#include "program_runner.h"

namespace qxc_test {

struct ProgramCase {
    const char* name;
    const char* source;
    const char* input;
    const char* output;
    int status;
};

// A row whose program always ends with status 0.
struct OutputCase {
    const char* name;
    const char* source;
    const char* input;
    const char* output;
};

inline std::string program_case_name(const testing::TestParamInfo<ProgramCase>& info) {
    return info.param.name;
}

// Compiles and runs a program and checks its whole output and exit status.
inline void expect_program_output(const std::string& source, const std::string& input, const std::string& output,
                                  int status) {
    RunResult r = compile_and_run(source, input);
    ASSERT_TRUE(r.compiled) << r.diagnostics;
    EXPECT_EQ(r.output, output);
    EXPECT_EQ(r.status, status);
}

}  // namespace qxc_test

#endif
