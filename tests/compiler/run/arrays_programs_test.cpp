// Compile-and-run cases for arrays: DIM and its bounds, elements of every
// type, REDIM, INITARRAY, LBOUND/UBOUND, elements passed BYREF, and the
// bounds check that OPTION BOUNDCHECK ON adds.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

// A whole program with what it must print and how it must end. Output and status belong together:
// a program stopped by a runtime error has both the text printed before the stop and the error
// message in its output.
struct Case {
    const char* name;
    const char* source;
    // Lines end in CR LF. Numbers joined by ';' are printed with nothing between them, so the
    // 07062 of the first case is the five bounds 0, 7, 0, 6 and 2. Blanks count, including the two
    // after "Array index error".
    const char* output;
    // 0 for a program that runs to its end, 4 after an array index error and 3 when the runtime
    // cannot provide the array.
    int status;
};

// The fixture holds no state, so no case depends on another having run before it.
class ArrayPrograms : public testing::TestWithParam<Case> {};

TEST_P(ArrayPrograms, PrintExactly) {
    const Case& c = GetParam();
    // Output and status go to the check in one call, so a program that prints the right text but
    // ends with the wrong status still counts as a failure.
    qxc_test::expect_program_output(c.source, "", c.output, c.status);
}

// The first subscript runs fastest. After REDIM A(9, 9) the element A(3, 4) is number 3 + 10 * 4 =
// 43 of the storage, and in A(7, 6, 2) both A(8, 0, 0) and A(0, 1, 0) are number 8. BOUNDCHECK
// tests this combined offset and not each subscript, so A(8, 0, 0) passes among 168 elements while
// A(4) in an array of four stops the program. REDIM changes the shape over the same bytes, with or
// without PRESERVE: a value stored in A(1) of 1 TO 3 is found in A(0) after REDIM A(2) and in
// A(-1) after REDIM A(-1 TO 1).
const Case kCases[] = {
    {"default_lower_bound_zero_and_the_bound_functions",
     "DIM A(7, 6, 2) AS INTEGER\n"
     "PRINT LBOUND(A); UBOUND(A); LBOUND(A, 2); UBOUND(A, 2); UBOUND(A, 3)\n"
     "PRINT UBOUND(A, 4); UBOUND(A, 0)\n",  // dimensions beyond the shape read 0
     "07062\r\n00\r\n", 0},
    {"explicit_and_computed_bounds",
     "DIM n AS INTEGER, i AS INTEGER\n"
     "n = 2\n"
     "DIM B(-n TO n) AS INTEGER, C(1 TO 2, n * 3) AS INTEGER\n"
     "FOR i = -2 TO 2: B(i) = i * i: NEXT\n"
     "FOR i = -2 TO 2: PRINT B(i); \" \";: NEXT: PRINT\n"
     "PRINT LBOUND(B); \" \"; UBOUND(B); \" \"; LBOUND(C, 1); \" \"; UBOUND(C, 2)\n"
     "C(2, 6) = 9: PRINT C(2, 6)\n",
     "4 1 0 1 4 \r\n-2 2 1 6\r\n9\r\n", 0},
    {"elements_start_at_zero_in_five_dimensions",
     "DIM F(1, 1, 1, 1, 2) AS INTEGER\n"
     "F(1, 1, 1, 1, 2) = 7\n"
     "PRINT F(0, 0, 0, 0, 0); F(1, 0, 1, 0, 1); F(1, 1, 1, 1, 2)\n",
     "007\r\n", 0},
    {"every_numeric_element_type_stores_with_its_own_width",
     "DIM b(1) AS BYTE, s(1) AS SHORT, w(1) AS WORD, i(1) AS INTEGER\n"
     "DIM d(1) AS DWORD, f(1) AS SINGLE, g(1) AS DOUBLE, e(1) AS EXTENDED\n"
     "b(1) = 300: s(1) = -40000: w(1) = -1: i(1) = 2.5: d(1) = 4000000000\n"
     "f(1) = 0.1: g(1) = 0.1: e(1) = 1 / 3\n"
     "PRINT b(1); \" \"; s(1); \" \"; w(1); \" \"; i(1); \" \"; d(1)\n"
     "PRINT f(1) = 0.1; g(1) = 0.1; e(1) * 3\n"
     "PRINT b(0); s(0); w(0); i(0); d(0); f(0); g(0); e(0)\n",  // the neighbours are untouched
     "44 25536 65535 2 4000000000\r\n001\r\n00000000\r\n", 0},
    {"string_elements",
     "DIM s$(3), t(2) AS STRING\n"
     "s$(1) = \"ab\"\n"
     "s$(2) = s$(1) + \"c\"\n"
     "t(0) = s$(2)\n"
     "PRINT \"[\"; s$(0); \"]\"; LEN(s$(3)); s$(1); t(0); STRING$(2, s$(3) + \"x\")\n"
     "IF s$(0) = \"\" AND s$(2) > s$(1) THEN PRINT \"ordered\"\n",
     "[]0ababcxx\r\nordered\r\n", 0},
    {"subscripts_of_every_integer_type_and_byref_parameters",
     "DIM G(-3 TO 3, -3 TO 3, 2) AS INTEGER, s AS SHORT, b AS BYTE, w AS WORD, d AS DWORD, c AS INTEGER\n"
     "SUB Put(BYREF r AS SHORT, BYREF c AS INTEGER)\n"
     "  G(r, c, 1) = 10 * r + c\n"
     "END SUB\n"
     "s = -3: b = 2: w = 3: d = 1: c = -1\n"
     "G(s, b, d) = 7: G(-2, s, 0) = 8\n"
     "Put s, c\n"
     "PRINT G(-3, 2, 1); G(-2, -3, 0); \" \"; G(s, -1, d); \" \"; G(w, w, b)\n",
     "78 -31 0\r\n", 0},
    {"element_subscripts_and_element_values_nest",
     "DIM A(5) AS INTEGER, i AS INTEGER\n"
     "FOR i = 0 TO 5: A(i) = 5 - i: NEXT\n"
     "A(A(5)) = A(A(1)) * 10\n"
     "PRINT A(0); \" \"; A(A(A(5)))\n",
     "10 0\r\n", 0},
    {"redim_reshapes_the_same_bytes_and_growing_keeps_them",
     "DIM A(99) AS INTEGER, i AS INTEGER\n"
     "FOR i = 0 TO 99: A(i) = i: NEXT\n"
     "REDIM A(9, 9)\n"
     "PRINT A(3, 4); \" \"; UBOUND(A, 1); \" \"; UBOUND(A, 2)\n"
     "REDIM PRESERVE A(9, 19)\n"
     "PRINT A(9, 9); \" \"; A(0, 10); \" \"; A(9, 19)\n",
     "43 9 9\r\n99 0 0\r\n", 0},
    {"redim_smaller_hides_elements_and_growing_brings_them_back",
     "DIM A(9) AS INTEGER\n"
     "A(8) = 88\n"
     "REDIM A(3)\n"
     "PRINT UBOUND(A); \" \"; A(3)\n"
     "REDIM A(1000)\n"
     "PRINT A(8); \" \"; A(1000)\n",
     "3 0\r\n88 0\r\n", 0},
    {"redim_resets_lower_bounds_it_does_not_give",
     "DIM A(1 TO 3) AS INTEGER\n"
     "A(1) = 5\n"
     "REDIM A(2)\n"
     "PRINT LBOUND(A); \" \"; UBOUND(A); \" \"; A(0)\n"
     "REDIM A(-1 TO 1)\n"
     "PRINT LBOUND(A); \" \"; A(-1)\n",
     "0 2 5\r\n-1 5\r\n", 0},
    {"missing_subscripts_of_a_wider_shape_count_as_zero",
     "DIM A(9) AS INTEGER\n"
     "REDIM A(4, 1)\n"
     "A(0, 1) = 5: A(2, 1) = 9\n"
     "PRINT A(2); A(5)\n",  // A(2, 0) and A(5, 0), which is A(0, 1)
     "05\r\n", 0},
    {"redim_of_a_string_array_keeps_its_strings",
     "DIM s$(1)\n"
     "s$(1) = \"kept\"\n"
     "REDIM s$(100)\n"
     "s$(100) = \"new\"\n"
     "PRINT s$(1); \" \"; s$(100); \" [\"; s$(50); \"]\"\n",
     "kept new []\r\n", 0},
    {"dim_declared_empty_gets_its_shape_from_redim",
     "DIM A() AS DOUBLE\n"
     "REDIM A(2, 2)\n"
     "A(2, 2) = 1.5\n"
     "PRINT A(2, 2); UBOUND(A, 2)\n",
     "1.52\r\n", 0},
    {"initarray_fills_every_byte",
     "DIM A(9, 19) AS INTEGER, b(3) AS BYTE\n"
     "A(5, 5) = 123\n"
     "INITARRAY A, 1\n"
     "PRINT A(0, 0); \" \"; A(9, 19)\n"
     "INITARRAY A, 0\n"
     "PRINT A(5, 5)\n"
     "INITARRAY b, 258\n"  // the low byte
     "PRINT b(3)\n",
     "16843009 16843009\r\n0\r\n2\r\n", 0},
    {"a_dim_inside_a_sub_gives_zeroed_elements_at_each_call",
     "SUB Count\n"
     "  DIM L(3) AS INTEGER\n"
     "  L(2) = L(2) + 1\n"
     "  PRINT L(2);\n"
     "END SUB\n"
     "Count\n"
     "Count\n"
     "PRINT\n",
     "11\r\n", 0},
    {"elements_passed_byref_are_changed_by_the_procedure",
     "DIM A(3) AS INTEGER, s$(2)\n"
     "SUB Twice(BYREF n AS INTEGER)\n"
     "  n = n * 2\n"
     "END SUB\n"
     "SUB Mark(BYREF t AS STRING)\n"
     "  t = t + \"!\"\n"
     "END SUB\n"
     "A(2) = 21\n"
     "Twice A(2)\n"
     "s$(1) = \"hi\"\n"
     "Mark s$(1)\n"
     "PRINT A(2); s$(1)\n",
     "42hi!\r\n", 0},
    {"elements_in_conditions_and_loops",
     "DIM A(4) AS INTEGER, i AS INTEGER\n"
     "A(0) = 3\n"
     "FOR i = 1 TO A(0): A(i) = A(i - 1) + i: NEXT\n"
     "WHILE A(i - 1) > 3: i = i - 1: WEND\n"
     "PRINT i; A(3)\n",
     "19\r\n", 0},
    {"unchecked_access_by_default_reaches_whatever_the_offset_names",
     "DIM A(7, 6, 2) AS INTEGER\n"
     "A(8, 0, 0) = 5\n"
     "PRINT A(0, 1, 0)\n",
     "5\r\n", 0},
    {"boundcheck_passes_an_offset_inside_the_storage",
     "OPTION BOUNDCHECK ON\n"
     "DIM A(7, 6, 2) AS INTEGER\n"
     "A(8, 0, 0) = 5\n"
     "PRINT A(0, 1, 0); A(7, 6, 2)\n",
     "50\r\n", 0},
    {"boundcheck_ends_the_program_on_a_write_past_the_end",
     "OPTION BOUNDCHECK ON\n"
     "DIM A(3) AS INTEGER\n"
     "A(3) = 1\n"
     "PRINT \"in\"\n"
     "A(4) = 1\n"
     "PRINT \"not reached\"\n",
     "in\r\nArray index error  \r\n", 4},
    {"boundcheck_ends_the_program_on_a_read_before_the_start",
     "OPTION BOUNDCHECK ON\n"
     "DIM A(1 TO 3) AS INTEGER\n"
     "PRINT A(0)\n",
     "Array index error  \r\n", 4},
    {"boundcheck_off_again_leaves_later_accesses_unchecked",
     "OPTION BOUNDCHECK ON\n"
     "OPTION BOUNDCHECK OFF\n"
     "DIM A(3) AS INTEGER\n"
     "PRINT A(4)\n",  // past the size, inside the zeroed storage block
     "0\r\n", 0},
    {"a_shape_the_runtime_cannot_hold_ends_the_program",
     "DIM A(5 TO 1) AS INTEGER\n"
     "PRINT \"not reached\"\n",
     "Insufficient memory\r\n", 3},
};

// Values are cut to the element's width on storing, as the expected texts show: 300 in a BYTE is
// 300 - 256 = 44 and -40000 in a SHORT is 65536 - 40000 = 25536. INITARRAY fills bytes, so 1 makes
// each INTEGER 16843009, four bytes of 1. In elements_in_conditions_and_loops the elements become
// 3, 4, 6 and 9, FOR leaves i at 4, and WHILE steps it down to 1, where A(0) = 3 ends the loop;
// hence 19.
INSTANTIATE_TEST_SUITE_P(Language, ArrayPrograms, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
