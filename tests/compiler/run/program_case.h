// One row of a compile-and-run table: program text and standard input in,
// exact output and exit status out; named for the test's own name.
#ifndef QXC_TESTS_PROGRAM_CASE_H
#define QXC_TESTS_PROGRAM_CASE_H

#include <string>

#include <gtest/gtest.h>

namespace qxc_test {

struct ProgramCase {
    const char* name;
    const char* source;
    const char* input;
    const char* output;
    int status;
};

inline std::string program_case_name(const testing::TestParamInfo<ProgramCase>& info) {
    return info.param.name;
}

}  // namespace qxc_test

#endif
