// Compile-and-run cases for records: the packed layout, numeric and
// fixed-length string fields, whole-record copies and SIZEOF.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

using Case = qxc_test::OutputCase;

// Two rows depend on when storage is set. In the procedures row, the local record in grow keeps
// its value between calls: mine.top is 1, then 2, so box.top becomes 10, then 30, and 30 / 4
// prints 7.5. In the last row, the second INPUT finds no more lines and stores 0 in box.bottom,
// after its prompt has been written.
class RecordPrograms : public testing::TestWithParam<Case> {};

// A refused program stops the test with the compiler's diagnostics. Otherwise the whole output is
// compared byte for byte, including the \r\n that ends each printed line, and the status must be 0
// because OutputCase has no field for another one.
TEST_P(RecordPrograms, PrintExactly) {
    const Case& c = GetParam();
    qxc_test::expect_program_output(c.source, c.input, c.output, 0);
}

// The record of the record example: 4 + 4 + 2 + 2 + 32 bytes.
#define MY_TYPE                      \
    "TYPE MyType\n"                  \
    "    top AS LONG\n"              \
    "    bottom AS LONG\n"           \
    "    left AS WORD\n"             \
    "    right AS WORD\n"            \
    "    text AS STRING * 32\n"      \
    "END TYPE\n"

// Items separated by semicolons print with nothing between them, so expected digits run together:
// 442828 is 44, 28 and 28, where Mixed packs 1 + 2 + 10 + 8 + 4 + 3 bytes without padding.
// Integers too large for a field keep their low bits: 300 in a BYTE is 300 - 256 = 44, -1 in a
// WORD is 65535, and 70000 read into a WORD is 70000 - 65536 = 4464. Storing 2.5 in an INTEGER
// gives 2, a tie rounded to even. In abcd94 the text is cut to four bytes, then come a.n, 9, and
// the length, 4.
const Case kCases[] = {
    {"fields_start_zero_and_keep_their_own_values",
     MY_TYPE
     "DIM b AS MyType\n"
     "PRINT b.top; b.bottom; b.left; b.right; \"[\"; b.text; \"]\"\n"
     "b.top = -7: b.bottom = 2: b.left = 65535: b.right = 3\n"
     "PRINT b.top; b.bottom; b.left; b.right\n",
     "", "0000[]\r\n-72655353\r\n"},
    {"sizes_of_records_and_types_are_the_packed_sums",
     MY_TYPE
     "TYPE Mixed\n"
     "    b AS BYTE: s AS SHORT\n"
     "    e AS EXTENDED\n"
     "    d AS DOUBLE\n"
     "    f AS SINGLE\n"
     "    c AS STRING * 3\n"
     "END TYPE\n"
     "DIM m AS Mixed\n"
     "PRINT SIZEOF(MyType); SIZEOF(m); SIZEOF(Mixed)\n",
     "", "442828\r\n"},
    {"every_numeric_field_type_stores_and_widens_like_its_variable",
     "TYPE Mixed\n"
     "    b AS BYTE\n"
     "    s AS SHORT\n"
     "    w AS WORD\n"
     "    i AS INTEGER\n"
     "    u AS DWORD\n"
     "    f AS SINGLE\n"
     "    d AS DOUBLE\n"
     "    e AS EXTENDED\n"
     "END TYPE\n"
     "DIM m AS Mixed\n"
     "m.b = 300: m.s = -2: m.w = -1: m.i = 2.5: m.u = 4000000000\n"
     "m.f = 0.5: m.d = 1.25: m.e = m.d * 2\n"
     "PRINT m.b; \" \"; m.s; \" \"; m.w; \" \"; m.i; \" \"; m.u; \" \"; m.f; \" \"; m.d; \" \"; m.e\n",
     "", "44 -2 65535 2 4000000000 0.5 1.25 2.5\r\n"},
    {"fixed_strings_are_cut_at_their_width_and_keep_bytes_after_the_nul",
     "TYPE T\n"
     "    s AS STRING * 4\n"
     "    n AS BYTE\n"
     "END TYPE\n"
     "DIM a AS T, b AS T\n"
     "a.n = 9\n"
     "a.s = \"abcdef\"\n"
     "PRINT a.s; a.n; LEN(a.s)\n"
     "a.s = \"xyz\"\n"
     "PRINT a.s; LEN(a.s)\n"
     "a.s = \"\"\n"
     "PRINT \"[\"; a.s; \"]\"\n"
     "a.s = \"q\"\n"
     "b = a\n"
     "b.s = b.s + \"r\"\n"
     "PRINT a.s; b.s; b.n\n",
     "", "abcd94\r\nxyz3\r\n[]\r\nqqr9\r\n"},
    {"a_copy_is_independent_of_its_source",
     MY_TYPE
     "DIM box AS MyType, fox AS MyType\n"
     "box.top = 1: box.bottom = 2: box.text = \"Second UDT String.\"\n"
     "fox = box\n"
     "fox.left = 5: fox.top = 9: fox.text = \"changed\"\n"
     "PRINT fox.top; fox.bottom; fox.left; fox.text\n"
     "PRINT box.top; box.bottom; box.left; box.text\n",
     "", "925changed\r\n120Second UDT String.\r\n"},
    {"fields_in_expressions_comparisons_and_procedures",
     MY_TYPE
     "DIM box AS MyType\n"
     "SUB grow\n"
     "    DIM mine AS MyType\n"
     "    mine.top = mine.top + 1\n"
     "    box.top = box.top + mine.top * 10\n"
     "END SUB\n"
     "FUNCTION label(t AS STRING) AS STRING\n"
     "    label = \"<\" + t + \">\"\n"
     "END FUNCTION\n"
     "grow\n"
     "grow\n"
     "box.text = \"hi\"\n"
     "IF box.text = \"hi\" AND box.top > 20 THEN PRINT box.top; label(box.text); STR$(box.top / 4)\n",
     "", "30<hi>7.5\r\n"},
    {"a_type_may_follow_the_dims_that_use_it",
     "DIM late AS Later\n"
     "late.n = 3\n"
     "PRINT late.n * SIZEOF(Later)\n"
     "TYPE Later\n"
     "    n AS SHORT\n"
     "END TYPE\n",
     "", "6\r\n"},
    {"read_and_input_fill_fields",
     MY_TYPE
     "DIM box AS MyType\n"
     "READ box.text, box.left, box.top\n"
     "PRINT box.text; box.left; box.top\n"
     "INPUT box.text\n"
     "PRINT box.text\n"
     "INPUT \"n? \"; box.bottom\n"
     "PRINT box.bottom\n"
     "DATA Jimmy,70000,-3\n",
     "typed,rest\n", "Jimmy4464-3\r\ntyped\r\nn? 0\r\n"},
};

// The shared program_case_name takes ProgramCase, so OutputCase rows need this lambda. googletest
// accepts only letters, digits and underscores in these names and requires them to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Language, RecordPrograms, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
