// Misuse of DATA, READ, RESTORE, INPUT and the key functions: each program
// is refused with one located message that says what is wrong.
#include <string>

#include <gtest/gtest.h>

#include "compile.h"

namespace {

struct Case {
    const char* name;
    const char* source;
    // Matched as a beginning, so a row may stop before the advice that follows, as the one for the
    // undeclared total does.
    const char* message;  // "line:column: error: text", as the message begins
};

class DataInputDiagnostics : public testing::TestWithParam<Case> {};

TEST_P(DataInputDiagnostics, AreReportedAtTheirPlace) {
    const Case& c = GetParam();
    qxc::CompileResult r = qxc::compile_source("t.bas", c.source);
    ASSERT_FALSE(r.ok);
    // The search below would be content with one match among several messages, so this count is
    // what rules out further errors.
    EXPECT_EQ(r.error_count, 1u) << r.diagnostics;
    // Putting the file name in front anchors the line number: 1:9 cannot match inside 11:9.
    EXPECT_NE(r.diagnostics.find(std::string("t.bas:") + c.message), std::string::npos) << r.diagnostics;
}

const Case kCases[] = {
    {"restore_to_a_misspelled_label",
     "RESTORE blok2\nblock2:\nDATA 1\n",
     "1:9: error: RESTORE to 'blok2', a label that does not exist; did you mean 'block2'?"},
    {"restore_to_a_missing_label",
     "RESTORE later\nDATA 1\n",
     "1:9: error: RESTORE to 'later', a label that does not exist; put later: on the line before the DATA"},
    {"restore_to_a_label_no_data_follows",
     "DATA 1\nlast:\nRESTORE last\n",
     "3:9: error: no DATA follows the label 'last'"},
    {"restore_followed_by_a_number",
     "RESTORE 10\n",
     "1:9: error: expected a label or the end of the statement after RESTORE, found the number 10"},
    {"a_label_defined_twice",
     "here:\nDATA 1\nhere:\nDATA 2\n",
     "3:1: error: the label 'here' is already defined"},
    {"data_without_items",
     "DATA\n",
     "1:5: error: expected the DATA items after DATA"},
    {"read_without_a_target",
     "READ\n",
     "1:5: error: expected a variable to READ into, found the end of the line"},
    {"read_into_an_undeclared_name",
     "READ total\nDATA 1\n",
     "1:6: error: 'total' is not declared"},
    {"read_into_a_constant",
     "CONST limit = 3\nREAD limit\n",
     "2:6: error: 'limit' is a CONST and cannot be changed"},
    {"read_into_a_function_call",
     "READ LEN(\"a\")\n",
     "1:6: error: this is not a variable; READ needs a variable"},
    {"input_into_a_sub",
     "SUB go\nEND SUB\nINPUT go\n",
     "3:7: error: 'go' is a SUB; it cannot be assigned"},
    {"ttymode_with_a_string",
     "TTYMODE \"raw\"\n",
     "1:9: error: argument 1 of TTYMODE mode must be a number, not a string"},
    {"inkey_as_a_statement",
     "INKEY$\n",
     "1:1: error: 'INKEY$' is a value, not a statement"},
    {"inkey_into_a_number",
     "DIM k AS INTEGER\nk = INKEY$\n",
     "2:5: error: cannot assign a string to k, which is INTEGER"},
};

// Row names become test names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Language, DataInputDiagnostics, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
