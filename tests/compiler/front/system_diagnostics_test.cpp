// Misuse of the system services, each reported where it happens with the
// fix named: a method a STRING does not have, a method on something that
// is no string variable, wrong argument counts and kinds.
#include <gtest/gtest.h>

#include <string>

#include "compile.h"

namespace {

struct Case {
    const char* name;
    const char* source;
    const char* place;    // file:line:col of the error
    const char* message;  // a part of the message
};

class SystemDiagnostics : public testing::TestWithParam<Case> {};

TEST_P(SystemDiagnostics, ReportedAtThePlace) {
    const Case& c = GetParam();
    qxc::CompileResult r = qxc::compile_source("test.bas", c.source);
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.diagnostics.find(std::string(c.place) + ": error: "), std::string::npos) << r.diagnostics;
    EXPECT_NE(r.diagnostics.find(c.message), std::string::npos) << r.diagnostics;
}

const Case kCases[] = {
    {"unknown_string_method", "DIM s$\ns$.Shuffle 3\n", "test.bas:2:1",
     "a STRING has no method 'Shuffle'; its methods are LoadFile, SaveFile and Scramble"},
    {"method_without_its_argument", "DIM s$\ns$.LoadFile\n", "test.bas:2:1",
     "s.LoadFile path takes 1 argument, not 0"},
    {"method_with_a_number_for_the_path", "DIM s$\ns$.SaveFile 5\n", "test.bas:2:13",
     "the argument of s.SaveFile path must be a string, not a number"},
    {"scramble_key_given_as_text", "DIM s$\ns$.Scramble \"key\"\n", "test.bas:2:13",
     "the argument of s.Scramble key must be a number, not a string"},
    {"method_on_a_constant", "CONST c$ = \"x\"\nc$.Scramble 1\n", "test.bas:2:1",
     "'c$' is a CONST; s.Scramble key needs a STRING variable"},
    {"method_on_a_number", "DIM n AS INTEGER\nn.LoadFile \"x\"\n", "test.bas:2:1", "unknown statement 'n.LoadFile'"},
    {"file_test_of_a_number", "PRINT FILEEXISTS(7)\n", "test.bas:1:18",
     "argument 1 of FILEEXISTS(path) must be a string, not a number"},
    {"get_of_a_text", "PRINT GET$(\"8\")\n", "test.bas:1:12",
     "argument 1 of GET$(count) must be a number, not a string"},
    {"environ_setting_as_a_value", "PRINT ENVIRON\n", "test.bas:1:7", "ENVIRON is a statement and gives no value"},
    {"tone_without_its_duration", "TONE 800\n", "test.bas:1:1", "TONE period, milliseconds takes 2 arguments, not 1"},
    {"current_directory_assigned", "CURDIR$ = \"/\"\n", "test.bas:1:1",
     "'CURDIR$' is a built-in function; an assignment needs a variable"},
};

INSTANTIATE_TEST_SUITE_P(Compiler, SystemDiagnostics, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
