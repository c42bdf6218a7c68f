// Argument access and the program name.
#include <gtest/gtest.h>

#include <string>

#include "rtlib/command_line.h"
#include "rtlib/core.h"

// This test program's own name, as a compiled program gives it.
extern "C" const char program_name[] = "zedtest";

namespace {

// Copies exactly the view's length, so the comparison does not depend on a terminating NUL.
std::string text_of(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

// Points the runtime's argument globals at a fixed vector for each test and puts the saved values
// back afterwards, so other tests in the process keep theirs.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        saved_count_ = arg_count;
        saved_vector_ = arg_vector;
        // Leaves out the closing null pointer, so index 2 is the last valid one.
        arg_count = 3;
        arg_vector = arguments_;
    }
    void TearDown() override {
        arg_count = saved_count_;
        arg_vector = saved_vector_;
    }

    char program_[16] = "./zedlinux";
    char first_[16] = "alpha";
    char empty_[1] = "";
    char* arguments_[4] = {program_, first_, empty_, nullptr};

private:
    int32_t saved_count_ = 0;
    char** saved_vector_ = nullptr;
};

TEST_F(CommandLine, ArgumentsComeBackUncopiedAndOutOfRangeGivesEmpty) {
    struct Case {
        int32_t n;
        const char* expected;
    };
    const Case cases[] = {
        {0, "./zedlinux"}, {1, "alpha"}, {2, ""},
        {3, ""},  // the argument count itself
        {4, ""}, {-1, ""}, {INT32_MIN, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        StrView arg = command_arg(c.n);
        EXPECT_EQ(text_of(arg), c.expected);
        // Equal text cannot tell the empty argument 2 from an out-of-range result; its address
        // can. The guard keeps -1 and INT32_MIN from indexing arguments_.
        if (c.n >= 0 && c.n < arg_count) EXPECT_EQ(arg.data, arguments_[c.n]);
    }
}

TEST_F(CommandLine, ExeNameIsTheBuiltInNameNotArgumentZero) {
    StrView name = exe_name();
    EXPECT_EQ(text_of(name), "zedtest");
    EXPECT_EQ(name.data, program_name);
}

}  // namespace
