// One row of a diagnostics table: a program and the place and words of the
// error it must give.
#ifndef QXC_TESTS_LOCATED_ERROR_CASE_H
#define QXC_TESTS_LOCATED_ERROR_CASE_H

#include <string>

#include <gtest/gtest.h>

#include "compile.h"

namespace qxc_test {

struct LocatedErrorCase {
    const char* name;
    const char* source;
    const char* place;    // file:line:col of the error
    const char* message;  // a part of the message
};

// The program fails to compile with an error at the place whose message
// holds the words.
inline void expect_located_error(const LocatedErrorCase& c) {
    qxc::CompileResult r = qxc::compile_source("test.bas", c.source);
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.diagnostics.find(std::string(c.place) + ": error: "), std::string::npos) << r.diagnostics;
    EXPECT_NE(r.diagnostics.find(c.message), std::string::npos) << r.diagnostics;
}

inline std::string located_error_case_name(const testing::TestParamInfo<LocatedErrorCase>& info) {
    return info.param.name;
}

}  // namespace qxc_test

#endif
