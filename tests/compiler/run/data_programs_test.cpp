// Compile-and-run cases for DATA, READ and RESTORE: the DATA list in source
// order, items taken verbatim, numbers converted and rounded like any store,
// RESTORE to the start and to labels.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

// Checks that DATA items form one list for the whole program, read in source order through a
// single position that READ advances and RESTORE moves. Each row pairs a program with its exact
// output, and one test body runs it. The row has no input or status field, because the items come
// from the program text and the programs end normally; the body fills in both.
struct Case {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* source;
    const char* output;
};

class DataPrograms : public testing::TestWithParam<Case> {};

TEST_P(DataPrograms, PrintExactly) {
    const Case& c = GetParam();
    // The empty text is standard input and 0 the exit status expected of every row.
    qxc_test::expect_program_output(c.source, "", c.output, 0);
}

// RESTORE to a label counts the items above it: three stand before "third", so READ gives the
// fourth, 4; two stand before "second" and "again", so both give 3, hence "433". Blanks around an
// item are kept, except at the end of the line, and they matter to numbers: " 7" reads as 7, but
// "7 " gives 0, as does Jimmy. Stores then round and wrap as usual, so 300 becomes 44 in a BYTE
// and -1 becomes 65535 in a WORD.
const Case kCases[] = {
    {"read_strings_and_numbers_then_restore",
     "DIM s AS STRING, n AS INTEGER\n"
     "READ s, n\n"
     "PRINT s; n\n"
     "RESTORE\n"
     "READ s\n"
     "PRINT s\n"
     "DATA ten,10\n",
     "ten10\r\nten\r\n"},
    {"restore_counts_the_items_of_every_data_line_before_the_label",
     "DIM n AS INTEGER\n"
     "RESTORE third\n"
     "READ n: PRINT n;\n"
     "RESTORE second\n"
     "READ n: PRINT n;\n"
     "RESTORE again\n"
     "READ n: PRINT n\n"
     "END\n"
     "DATA 1,2\n"
     "second:\n"
     "again:\n"
     "PRINT \"not run\"\n"
     "DATA 3\n"
     "third:\n"
     "DATA 4,5\n",
     "433\r\n"},
    {"items_are_taken_as_written",
     "DIM s AS STRING\n"
     "READ s: PRINT \"[\"; s; \"]\";\n"
     "READ s: PRINT \"[\"; s; \"]\";\n"
     "READ s: PRINT \"[\"; s; \"]\";\n"
     "READ s: PRINT \"[\"; s; \"]\";\n"
     "READ s: PRINT \"[\"; s; \"]\"\n"
     "DATA Jimmy, 5 ,\"q\",,x:y 'z   \n",
     "[Jimmy][ 5 ][\"q\"][][x:y 'z]\r\n"},
    {"numbers_read_like_text_to_number_and_round_to_the_target",
     "DIM i AS INTEGER, b AS BYTE, w AS WORD, d AS DOUBLE\n"
     "READ i: PRINT i;\n"
     "READ i: PRINT i;\n"
     "READ i: PRINT i;\n"
     "READ i: PRINT i;\n"
     "READ i: PRINT i;\n"
     "READ i: PRINT i\n"
     "READ b, w, d\n"
     "PRINT b; w; d\n"
     "DATA 2.5,3.5,-2.5, 7,7 ,Jimmy\n"
     "DATA 300,-1,1e3\n",
     "24-2700\r\n44655351000\r\n"},
    {"reading_past_the_end_gives_empty_and_zero_until_restore",
     "DIM s AS STRING, n AS INTEGER\n"
     "READ s, s, n\n"
     "PRINT \"[\"; s; \"]\"; n\n"
     "READ s, n\n"
     "PRINT \"[\"; s; \"]\"; n\n"
     "RESTORE: READ s\n"
     "PRINT s\n"
     "DATA 9\n",
     "[]0\r\n[]0\r\n9\r\n"},
    {"read_without_any_data_is_empty",
     "DIM s AS STRING, n AS INTEGER\n"
     "n = 5\n"
     "READ s, n\n"
     "PRINT \"[\"; s; \"]\"; n\n",
     "[]0\r\n"},
    {"data_in_procedures_joins_the_list_in_source_order",
     "DIM s AS STRING\n"
     "SUB show\n"
     "    READ s\n"
     "    PRINT s;\n"
     "END SUB\n"
     "DATA a\n"
     "SUB more\n"
     "    DATA b\n"
     "END SUB\n"
     "show\n"
     "show\n"
     "show\n"
     "PRINT\n"
     "DATA c\n",
     "abc\r\n"},
    {"read_into_byref_parameters_and_static_locals",
     "SUB fill(BYREF n AS INTEGER, BYREF t AS STRING)\n"
     "    DIM kept AS DOUBLE\n"
     "    READ n, t, kept\n"
     "    PRINT kept\n"
     "END SUB\n"
     "DIM k AS INTEGER, w AS STRING\n"
     "fill k, w\n"
     "PRINT k; w\n"
     "DATA 42,life,0.25\n",
     "0.25\r\n42life\r\n"},
    {"data_inside_a_block_is_gathered_whether_or_not_it_runs",
     "DIM n AS INTEGER\n"
     "IF 0 THEN\n"
     "    DATA 1\n"
     "END IF\n"
     "READ n: PRINT n\n",
     "1\r\n"},
};

// The lambda builds a std::string because GoogleTest expects that type from a name generator,
// while the row holds a plain C string.
INSTANTIATE_TEST_SUITE_P(Language, DataPrograms, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
