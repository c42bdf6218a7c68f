// Misused arrays are refused with one located message that says what was
// expected and names the fix: subscript counts, arrays without subscripts,
// subscripts on non-arrays, REDIM of what is not an array, string arrays
// where bytes are filled, and the shape of DIM, REDIM and OPTION.
#include <string>

#include <gtest/gtest.h>

#include "compile.h"

namespace {

// Compiles small faulty programs and checks the first line of the diagnostics, letter for letter.
// Each row of the table holds a test name, a program and the expected line; the suite makes one
// test from each row, and a single test body serves them all. A row passes only if compilation
// fails and the message, its line and its column all match. Rewording a message in the compiler
// therefore means changing its rows here, while a new check usually needs only a new row.
struct Case {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    // Each \n starts a new source line, which the line number in first_line counts from 1.
    const char* source;
    const char* first_line;  // the first line of the diagnostics
};

// Adds nothing to the fixture; it only ties the tests to the Case parameter.
class ArrayDiagnostics : public testing::TestWithParam<Case> {};

TEST_P(ArrayDiagnostics, ReportTheMisuseWhereItIs) {
    const Case& c = GetParam();
    // The name given here is the prefix of each expected line, so changing it means changing the
    // whole table.
    qxc::CompileResult r = qxc::compile_source("t.bas", c.source);
    // ASSERT ends this test at once: if the program compiled, there is no error to compare. The
    // source is printed to show which program was accepted.
    ASSERT_FALSE(r.ok) << "compiled:\n" << c.source;
    // Cuts the text at the first line break. Without one, find returns npos and substr keeps the
    // whole text. Later lines are not checked, but a failure prints them all.
    EXPECT_EQ(r.diagnostics.substr(0, r.diagnostics.find('\n')), c.first_line) << r.diagnostics;
}

// Columns count from 1 and point at the part at fault. In PRINT A(1) the name stands at column 7,
// so a wrong subscript count is reported at 2:7, while the string in PRINT A("1") is reported at
// 2:9, where the quote opens. Suggested elements follow the declared shape: A(3, 4) yields the
// example A(0, 0), and A(3) yields A(0). Where DIM and REDIM use different numbers of bounds, both
// counts are accepted, which is why three subscripts get the answer "1 or 2".
const Case kCases[] = {
    {"too_few_subscripts",
     "DIM A(3, 3) AS INTEGER\nPRINT A(1)\n",
     "t.bas:2:7: error: 'A' takes 2 subscripts, not 1"},
    {"subscripts_matching_no_dim_or_redim",
     "DIM A(9) AS INTEGER\nREDIM A(3, 3)\nA(1, 2, 3) = 4\n",
     "t.bas:3:1: error: 'A' takes 1 or 2 subscripts, not 3"},
    {"empty_subscripts",
     "DIM A(3) AS INTEGER\nPRINT A()\n",
     "t.bas:2:7: error: 'A' takes 1 subscript, not 0"},
    {"string_subscript",
     "DIM A(3) AS INTEGER\nPRINT A(\"1\")\n",
     "t.bas:2:9: error: subscript 1 of 'A' must be a number, not a string"},
    {"array_as_a_value",
     "DIM A(3, 4) AS INTEGER\nPRINT A + 1\n",
     "t.bas:2:7: error: 'A' is an array; name one of its elements with subscripts, for example A(0, 0)"},
    {"array_assigned_whole",
     "DIM A(3) AS INTEGER\nA = 1\n",
     "t.bas:2:1: error: 'A' is an array; name one of its elements with subscripts, for example A(0)"},
    {"array_as_input_target",
     "DIM A$(3)\nINPUT A$\n",
     "t.bas:2:7: error: 'A$' is an array; name one of its elements with subscripts, for example A$(0)"},
    {"array_as_for_index",
     "DIM A(3) AS INTEGER\nFOR A = 1 TO 2: NEXT\n",
     "t.bas:2:5: error: the index of FOR must be a numeric variable"},
    {"subscripted_scalar_read",
     "DIM x AS INTEGER\nPRINT x(1)\n",
     "t.bas:2:7: error: 'x' is not an array, so it takes no subscripts; to make it one, declare it as DIM x(10) AS "
     "INTEGER"},
    {"subscripted_scalar_written",
     "DIM x AS DOUBLE\nx(1) = 2\n",
     "t.bas:2:1: error: 'x' is not an array, so it takes no subscripts; to make it one, declare it as DIM x(10) AS "
     "DOUBLE"},
    {"number_into_string_element",
     "DIM s$(3)\ns$(1) = 5\n",
     "t.bas:2:9: error: cannot assign a number to s$, which is STRING; use STR$ to turn the number into text"},
    {"element_byref_of_another_type",
     "DIM A(3) AS INTEGER\nSUB P(BYREF n AS DOUBLE)\nEND SUB\nP A(1)\n",
     "t.bas:4:3: error: argument 1 of P is passed BYREF and must be a DOUBLE variable or array element"},
    {"initarray_on_a_string_array",
     "DIM s$(3)\nINITARRAY s$, 0\n",
     "t.bas:2:11: error: INITARRAY fills an array's bytes and cannot be used on the STRING array 's$'; assign \"\" "
     "to its elements instead"},
    {"initarray_without_value",
     "DIM A(3) AS INTEGER\nINITARRAY A\n",
     "t.bas:2:1: error: INITARRAY array, value takes 2 arguments, not 1"},
    {"bound_function_of_a_scalar",
     "DIM x AS INTEGER\nPRINT UBOUND(x)\n",
     "t.bas:2:14: error: the first argument of UBOUND(array[, dimension]) must be the name of an array, for example "
     "UBOUND(A)"},
    {"bound_function_with_three_arguments",
     "DIM A(3) AS INTEGER\nPRINT LBOUND(A, 1, 2)\n",
     "t.bas:2:7: error: LBOUND(array[, dimension]) takes 1 or 2 arguments, not 3"},
    {"redim_of_a_scalar",
     "DIM x AS INTEGER\nREDIM x(5)\n",
     "t.bas:2:7: error: 'x' is not an array; REDIM changes the bounds of an array declared with DIM x(...)"},
    {"redim_of_an_undeclared_name",
     "REDIM y(5)\n",
     "t.bas:1:7: error: REDIM needs an array declared with DIM; 'y' is not declared (declare it first, for example "
     "DIM y() AS INTEGER)"},
    {"redim_changing_the_element_type",
     "DIM A(3) AS INTEGER\nREDIM A(5) AS DOUBLE\n",
     "t.bas:2:15: error: REDIM cannot change the element type of 'A' from INTEGER to DOUBLE"},
    {"redim_without_bounds",
     "DIM A(3) AS INTEGER\nREDIM A\n",
     "t.bas:2:8: error: expected the new bounds of 'A' in parentheses (for example REDIM A(20)), found the end of "
     "the line"},
    {"redim_with_empty_bounds",
     "DIM A(3) AS INTEGER\nREDIM A()\n",
     "t.bas:2:7: error: REDIM A() gives no bounds; write at least one"},
    {"six_dimensions",
     "DIM A(1, 2, 3, 4, 5, 6) AS INTEGER\n",
     "t.bas:1:6: error: 'A' has 6 dimensions; an array has at most five"},
    {"string_bound",
     "DIM A(\"3\") AS INTEGER\n",
     "t.bas:1:7: error: the upper bound of 'A' must be a number, not a string"},
    {"array_of_records_without_subscripts",
     "TYPE P\n  n AS INTEGER\nEND TYPE\nDIM A(3) AS P\nA.n = 1\n",
     "t.bas:5:1: error: 'A' is an array of P records; name one of its elements, for example A(0).n"},
    {"array_without_type",
     "DIM A(10)\n",
     "t.bas:1:10: error: expected AS and a type after 'A' (for example DIM A(10) AS INTEGER)"},
    {"option_with_an_unknown_setting",
     "OPTION BOUNDCHECK MAYBE\n",
     "t.bas:1:19: error: expected ON or OFF after OPTION BOUNDCHECK, found 'MAYBE'"},
    {"option_that_does_not_exist",
     "OPTION EXPLICIT\n",
     "t.bas:1:8: error: expected BOUNDCHECK after OPTION, found 'EXPLICIT'"},
};

// The lambda names each test after its row instead of its index, so a failure names the misuse,
// and adding a row in the middle does not rename the others.
INSTANTIATE_TEST_SUITE_P(Language, ArrayDiagnostics, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
