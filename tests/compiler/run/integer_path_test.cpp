// Integer expressions run off the x87 unit when their exact value fits;
// these cases pin the results the extended-precision meaning gives, at the
// edges where the two could part: wrap-around on store, mixed signedness,
// products near the 64-bit limit, division and remainder signs.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

struct Case {
    const char* name;
    const char* source;
    const char* output;
};

class IntegerPath : public testing::TestWithParam<Case> {};

TEST_P(IntegerPath, GivesTheExtendedPrecisionResult) {
    qxc_test::expect_program_output(GetParam().source, "", GetParam().output, 0);
}

const Case kCases[] = {
    {"store_wraps_to_32_bits", "DIM i AS INTEGER\ni = 2147483647\ni = i + 1\nPRINT i\n", "-2147483648\r\n"},
    {"store_wraps_to_a_byte", "DIM b AS BYTE, i AS INTEGER\ni = 300\nb = i + 1\nPRINT b\n", "45\r\n"},
    {"dword_against_negative", "DIM d AS DWORD, i AS INTEGER\nd = 4294967295\ni = -1\nIF d > i THEN PRINT \"more\"\n",
     "more\r\n"},
    {"product_of_two_integers", "DIM a AS INTEGER, b AS INTEGER, c AS INTEGER\na = -2147483647 - 1\nb = a\nc = (a * b) MOD 7\nPRINT c\n",
     "4\r\n"},
    // (2^31 - 1)^4 needs 124 bits: each product is rounded to the x87's 64,
    // and the remainder is that of the rounded value.
    {"product_too_wide_for_registers",
     "DIM a AS INTEGER, c AS INTEGER\na = 2147483647\nc = a * a * a * a MOD 1000\nPRINT c\n", "472\r\n"},
    {"division_and_remainder_signs",
     "DIM a AS INTEGER\na = -7\nPRINT a \\ 2; \" \"; a MOD 2; \" \"; 7 \\ -2; \" \"; 7 MOD -2\n", "-3 -1 -3 1\r\n"},
    {"relation_as_a_value", "DIM a AS INTEGER, r AS INTEGER\na = 5\nr = (a > 3) + (a < 3) * 10\nPRINT r\n", "1\r\n"},
    {"function_result_in_arithmetic",
     "FUNCTION twice(n AS INTEGER) AS INTEGER\n twice = n * 2\nEND FUNCTION\nDIM w AS WORD\nw = twice(40000) - 1\nPRINT w\n",
     "14463\r\n"},
    {"float_leaf_stays_on_the_x87", "DIM i AS INTEGER, x AS DOUBLE\nx = 2.5\ni = x * 1\nPRINT i\ni = 3.5\nPRINT i\n",
     "2\r\n4\r\n"},
    // Array elements: read after a call to their address, stored at it.
    {"element_store_wraps_to_its_width",
     "DIM b(3) AS BYTE, w(3) AS WORD, i AS INTEGER\ni = 300\nb(1) = i + 1\nw(2) = -1\nb(3) = 1\n"
     "PRINT b(1); \" \"; w(2); \" \"; b(3)\n",
     "45 65535 1\r\n"},
    {"element_compared_and_summed",
     "DIM a(4) AS INTEGER, i AS INTEGER, s AS INTEGER\nFOR i = 0 TO 4\n a(i) = i * i - 3\nNEXT\n"
     "FOR i = 0 TO 4\n IF a(i) > 0 THEN s = s + a(i) * a(4 - i)\nNEXT\nPRINT s; \" \"; a(0) = -3\n",
     "-50 1\r\n"},
    {"element_value_computed_before_its_address",
     "DIM a(3) AS SHORT, i AS INTEGER\nFUNCTION bump() AS INTEGER\n i = i + 1\n bump = 7\nEND FUNCTION\n"
     "i = 1\na(i) = bump() + a(2)\nPRINT a(1); \" \"; a(2)\n",
     "0 7\r\n"},
    {"dword_element_prints_unsigned",
     "DIM d(1) AS DWORD\nd(1) = 4294967295\nPRINT d(1); \" \"; d(1) > 0\n", "4294967295 1\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Arithmetic, IntegerPath, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
