// Every loop form at its boundaries: zero passes, negative and computed
// steps, a limit or index changed inside the loop, indexes of every width,
// EXIT FOR in each form.
#include <gtest/gtest.h>

#include "program_case.h"
#include "program_runner.h"

namespace {

using Case = qxc_test::ProgramCase;

// Pins down how often each loop runs and what its index holds afterwards. The programs print the
// index in every pass and usually once more after the loop, so one expected text shows the number
// of passes, the values seen and the final value together. Rows go through the same helper as
// other program cases, one test for each row. They are grouped by the kind of index and step,
// since a plain integer loop, a stepped one and a float one follow different rules when the index
// is changed inside the loop or runs past its range.
class LoopBoundaries : public testing::TestWithParam<Case> {};

// A loop that does not end where it should shows up here as extra or absent digits in the output,
// so the text after the loop, such as " after", is what separates the last pass from the final
// index.
TEST_P(LoopBoundaries, PrintsExactly) {
    const Case& c = GetParam();
    // The programs here read no input and end with status 0, so the printed text alone decides the
    // result.
    qxc_test::expect_program_output(c.source, c.input, c.output, c.status);
}

// In a counted loop the index does not decide the end: FOR i = 1 TO 3 with i = i + 10 inside
// prints 1, 12 and 23, then leaves 33 + 1 = 34. For the same reason a BYTE index from 0 TO 255
// makes 256 passes and wraps to 0, printed as "2560". With STEP the index does decide: setting i
// to 8 after the second pass skips to 9 and 10. Even so a wrap ends the loop, as 2147483647 + 2
// becomes -2147483647. Adding 0.1 from 0 TO 1 makes 11 passes in DOUBLE but 10 in SINGLE, whose
// sum has risen just above 1.
const Case kCases[] = {
    // Integer index, default step: a pass count fixed at the start
    {"counted_passes_and_index_after",
     "DIM i AS INTEGER\n"
     "FOR i = 1 TO 3: PRINT i;: NEXT i\n"
     "PRINT \" after\"; i\n"
     "FOR i = -2 TO -2: PRINT i;: NEXT\n"
     "PRINT \" after\"; i\n",
     "",
     "123 after4\r\n-2 after-1\r\n", 0},
    {"counted_zero_passes_leaves_the_start",
     "DIM i AS INTEGER\n"
     "FOR i = 5 TO 1: PRINT \"never\": NEXT\n"
     "PRINT i\n",
     "",
     "5\r\n", 0},
    {"counted_limit_changed_inside_the_loop",
     "DIM i AS INTEGER, n AS INTEGER\n"
     "n = 3\n"
     "FOR i = 1 TO n: PRINT i;: n = 10: NEXT\n"
     "PRINT \" n=\"; n\n",
     "",
     "123 n=10\r\n", 0},
    {"counted_index_changed_inside_keeps_the_pass_count",
     "DIM i AS INTEGER\n"
     "FOR i = 1 TO 3: PRINT i;: i = i + 10: NEXT\n"
     "PRINT \" after\"; i\n",
     "",
     "11223 after34\r\n", 0},
    {"counted_byte_index_covers_its_whole_range",
     "DIM b AS BYTE, n AS INTEGER\n"
     "FOR b = 0 TO 255: n = n + 1: NEXT\n"
     "PRINT n; b\n",
     "",
     "2560\r\n", 0},
    {"counted_dword_index_above_the_signed_range",
     "DIM d AS DWORD\n"
     "FOR d = 4294967293 TO 4294967295: PRINT d; \" \";: NEXT\n"
     "PRINT d\n",
     "",
     "4294967293 4294967294 4294967295 0\r\n", 0},
    {"counted_exit_for",
     "DIM i AS INTEGER\n"
     "FOR i = 1 TO 10\n"
     "  IF i = 4 THEN EXIT FOR\n"
     "  PRINT i;\n"
     "NEXT\n"
     "PRINT \" after\"; i\n",
     "",
     "123 after4\r\n", 0},
    // Integer index with STEP: limit and step kept in the loop record
    {"stepped_up_down_and_zero_passes",
     "DIM i AS INTEGER\n"
     "FOR i = 1 TO 10 STEP 4: PRINT i;: NEXT: PRINT \" after\"; i\n"
     "FOR i = 3 TO 1 STEP -1: PRINT i;: NEXT: PRINT \" after\"; i\n"
     "FOR i = 1 TO 3 STEP -1: PRINT \"never\";: NEXT: PRINT \"down none\"; i\n"
     "FOR i = 3 TO 1 STEP 1: PRINT \"never\";: NEXT: PRINT \"up none\"; i\n",
     "",
     "159 after13\r\n321 after0\r\ndown none1\r\nup none3\r\n", 0},
    {"stepped_step_from_a_variable_of_either_sign",
     "DIM i AS INTEGER, s AS INTEGER\n"
     "s = 2: FOR i = 0 TO 5 STEP s: PRINT i;: NEXT: PRINT \" after\"; i\n"
     "s = -2: FOR i = 5 TO 0 STEP s: PRINT i;: NEXT: PRINT \" after\"; i\n"
     "s = -2: FOR i = 0 TO 5 STEP s: PRINT \"never\";: NEXT: PRINT \"none\"; i\n",
     "",
     "024 after6\r\n531 after-1\r\nnone0\r\n", 0},
    {"stepped_limit_and_step_changed_inside_the_loop",
     "DIM i AS INTEGER, n AS INTEGER, s AS INTEGER\n"
     "n = 3: s = 1\n"
     "FOR i = 1 TO n STEP s: PRINT i;: n = 0: s = 5: NEXT\n"
     "PRINT \" after\"; i\n",
     "",
     "123 after4\r\n", 0},
    {"stepped_index_changed_inside_the_loop",
     "DIM i AS INTEGER\n"
     "FOR i = 1 TO 10 STEP 1: PRINT i;: IF i = 2 THEN i = 8\n"
     "NEXT\n"
     "PRINT \" after\"; i\n",
     "",
     "12910 after11\r\n", 0},
    {"stepped_index_ends_where_its_type_wraps",
     "DIM b AS BYTE, d AS DWORD, w AS WORD, s AS SHORT, i AS INTEGER, k AS INTEGER\n"
     "FOR b = 2 TO 0 STEP -1: PRINT b;: NEXT: PRINT \" after\"; b\n"
     "FOR b = 254 TO 255 STEP 1: PRINT b; \" \";: NEXT: PRINT \"after\"; b\n"
     "FOR d = 1 TO 0 STEP -1: PRINT d;: NEXT: PRINT \" after\"; d\n"
     "k = -1: FOR w = 1 TO 0 STEP k: PRINT w;: NEXT: PRINT \" after\"; w\n"
     "k = 1: FOR b = 254 TO 255 STEP k: PRINT b; \" \";: NEXT: PRINT \"after\"; b\n"
     "FOR s = -32767 TO -32768 STEP -1: PRINT s; \" \";: NEXT: PRINT \"after\"; s\n"
     "FOR i = 2147483645 TO 2147483647 STEP 2: PRINT i; \" \";: NEXT: PRINT \"after\"; i\n",
     "",
     "210 after255\r\n254 255 after0\r\n10 after4294967295\r\n10 after65535\r\n254 255 after0\r\n-32767 -32768 after32767\r\n2147483645 2147483647 after-2147483647\r\n", 0},
    {"stepped_exit_for",
     "DIM i AS INTEGER\n"
     "FOR i = 10 TO 1 STEP -3\n"
     "  IF i < 5 THEN EXIT FOR\n"
     "  PRINT i;\n"
     "NEXT\n"
     "PRINT \" after\"; i\n",
     "",
     "107 after4\r\n", 0},
    // Float index: each pass adds the step and compares with the runtime
    {"float_index_passes_and_value_after",
     "DIM x AS DOUBLE, f AS SINGLE\n"
     "FOR x = 1 TO 2 STEP 0.25: PRINT x; \" \";: NEXT: PRINT \"after\"; x\n"
     "FOR x = 1 TO 3: PRINT x;: NEXT: PRINT \" after\"; x\n"
     "FOR f = 0.5 TO 2: PRINT f; \" \";: NEXT: PRINT \"after\"; f\n",
     "",
     "1 1.25 1.5 1.75 2 after2.25\r\n123 after4\r\n0.5 1.5 after2.5\r\n", 0},
    {"float_index_zero_passes_and_negative_step",
     "DIM x AS DOUBLE\n"
     "FOR x = 3 TO 1: PRINT \"never\": NEXT: PRINT x\n"
     "FOR x = 1 TO 0 STEP -0.5: PRINT x; \" \";: NEXT: PRINT \"after\"; x\n",
     "",
     "3\r\n1 0.5 0 after-0.5\r\n", 0},
    {"float_index_step_from_a_variable_of_either_sign",
     "DIM x AS DOUBLE, s AS DOUBLE\n"
     "s = 0.5: FOR x = 0 TO 1 STEP s: PRINT x; \" \";: NEXT: PRINT \"after\"; x\n"
     "s = -0.5: FOR x = 1 TO 0 STEP s: PRINT x; \" \";: NEXT: PRINT \"after\"; x\n",
     "",
     "0 0.5 1 after1.5\r\n1 0.5 0 after-0.5\r\n", 0},
    {"float_index_limit_changed_inside_the_loop",
     "DIM x AS DOUBLE, n AS DOUBLE\n"
     "n = 2\n"
     "FOR x = 1 TO n: PRINT x;: n = 100: NEXT\n"
     "PRINT \" after\"; x\n",
     "",
     "12 after3\r\n", 0},
    {"float_index_tenths_and_single_rounding",
     "DIM x AS DOUBLE, f AS SINGLE, n AS INTEGER\n"
     "FOR x = 0 TO 1 STEP 0.1: n = n + 1: NEXT: PRINT n; \" \"; x\n"
     "n = 0: FOR f = 0 TO 1 STEP 0.1: n = n + 1: NEXT: PRINT n; \" \"; f\n",
     "",
     "11 1.1\r\n10 1.00000011920929\r\n", 0},
    {"float_index_exit_for",
     "DIM x AS DOUBLE\n"
     "FOR x = 0 TO 10 STEP 1.5\n"
     "  IF x > 4 THEN EXIT FOR\n"
     "  PRINT x; \" \";\n"
     "NEXT\n"
     "PRINT \"after\"; x\n",
     "",
     "0 1.5 3 after4.5\r\n", 0},
    // Loops inside procedures and nested loops
    {"loop_in_a_recursive_function",
     "FUNCTION Tri(n AS INTEGER) AS INTEGER\n"
     "  DIM k AS INTEGER\n"
     "  IF n = 0 THEN EXIT FUNCTION\n"
     "  Tri = Tri(n - 1)\n"
     "  FOR k = 1 TO n\n"
     "    Tri = Tri + 1\n"
     "  NEXT\n"
     "END FUNCTION\n"
     "PRINT Tri(4)\n",
     "",
     "10\r\n", 0},
    {"nested_loops_with_named_next",
     "DIM i AS INTEGER, j AS INTEGER\n"
     "FOR i = 1 TO 3\n"
     "  FOR j = i TO 3\n"
     "    PRINT j;\n"
     "  NEXT j\n"
     "  PRINT \"|\";\n"
     "NEXT i\n"
     "PRINT\n",
     "",
     "123|23|3|\r\n", 0},
};

// The prefix keeps these tests apart in a filter, for example ForLoops/LoopBoundaries.*; names
// need to be unique only within this table, as every file has its own suite.
INSTANTIATE_TEST_SUITE_P(ForLoops, LoopBoundaries, testing::ValuesIn(kCases),
                         qxc_test::program_case_name);

}  // namespace
