// The three FOR forms are part of the language's contract: what a pass
// costs depends on them (looptime times exactly these). Each case compiles
// one loop with an empty body and looks for the instructions of its pass
// and its test, in order, between the loop's body label and its end.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "compile.h"

namespace {

struct Form {
    const char* name;
    const char* source;
    std::vector<std::string> pass;  // instructions from the body label to the end label
};

// The part of the assembly from the loop's body label to its end label.
std::string loop_text(const std::string& assembly) {
    size_t begin = assembly.find(".Lfor1_body:");
    size_t end = assembly.find(".Lfor1_end:");
    if (begin == std::string::npos || end == std::string::npos || end < begin) return "";
    return assembly.substr(begin, end - begin);
}

class LoopForms : public testing::TestWithParam<Form> {};

TEST_P(LoopForms, PassHasItsInstructionsInOrder) {
    const Form& form = GetParam();
    qxc::CompileResult r = qxc::compile_source("loop.bas", form.source);
    ASSERT_TRUE(r.ok) << r.diagnostics;
    const std::string loop = loop_text(r.assembly);
    ASSERT_FALSE(loop.empty()) << r.assembly;
    // A hidden slot of the frame is written SLOT: where the frame puts it
    // is no part of the form.
    std::string rest = loop;
    for (const std::string& instruction : form.pass) {
        std::string pattern = std::regex_replace(instruction, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
        pattern = std::regex_replace(pattern, std::regex("SLOT"), "-[0-9]+\\(%rbp\\)");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(rest, found, std::regex(pattern)))
            << "missing, or out of order: " << instruction << "\n" << loop;
        rest = found.suffix();
    }
    // Nothing but the form: no call other than the runtime compare.
    size_t calls = 0;
    for (size_t p = loop.find("call "); p != std::string::npos; p = loop.find("call ", p + 1)) ++calls;
    EXPECT_EQ(calls, form.name == std::string("double_index") ? 1u : 0u) << loop;
}

const Form kForms[] = {
    // A 64-bit down-counter beside the index, both changed in memory; no limit.
    {"integer_default_step",
     "DIM i AS INTEGER\nFOR i = 1 TO 100000000: NEXT\n",
     {"addl $1, qx_var.i(%rip)", "subq $1, SLOT", "jnc .Lfor1_body"}},
    // The step and the limit loaded from the loop record, the limit
    // compared with the index in memory.
    {"integer_explicit_step",
     "DIM i AS INTEGER\nFOR i = 1 TO 100000000 STEP 1: NEXT\n",
     {"movl SLOT, %eax", "addl %eax, qx_var.i(%rip)", ".Lfor1_test:", "movl SLOT, %eax",
      "cmpl qx_var.i(%rip), %eax", "jge .Lfor1_body"}},
    // The x87 re-initialised each pass, the sum stored rounded and kept,
    // the limit compared by the runtime.
    {"double_index",
     "DIM x AS DOUBLE\nFOR x = 1 TO 100000000: NEXT\n",
     {"fwait", "fninit", "fldt SLOT", "fldl qx_var.x(%rip)", "faddp", "fstl qx_var.x(%rip)",
      "fldt SLOT", "call compare_numbers", "testl %eax, %eax", "jns .Lfor1_body"}},
};

INSTANTIATE_TEST_SUITE_P(Compiler, LoopForms, testing::ValuesIn(kForms),
                         [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

}  // namespace
