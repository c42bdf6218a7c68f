// Misuse of TYPE and record variables: each program is refused with one
// located message that says what is wrong and how to put it right.
#include <string>

#include <gtest/gtest.h>

#include "compile.h"

namespace {

// One program and the single diagnostic it must draw. The members point at string literals, which
// live for the whole run, so copying a Case into the test parameters is enough. The unnamed
// namespace keeps this type apart from the different Case types that other test sources declare.
struct Case {
    const char* name;
    const char* source;
    const char* message;  // "line:column: error: text", as the message begins
};

class RecordDiagnostics : public testing::TestWithParam<Case> {};

TEST_P(RecordDiagnostics, AreReportedAtTheirPlace) {
    const Case& c = GetParam();
    qxc::CompileResult r = qxc::compile_source("t.bas", c.source);
    // Stops the test here if the program was accepted, since the checks below would then have no
    // message to look at.
    ASSERT_FALSE(r.ok);
    // One mistake must not set off further reports. In dim_as_an_unknown_type_is_reported_once the
    // type of p is unknown and four later lines use p, yet none of them may add an error.
    EXPECT_EQ(r.error_count, 1u) << r.diagnostics;
    // The file name is joined to the position before the search, so an expected 7:1 cannot match
    // inside 17:1. Whatever follows the expected text is left open, which lets an entry give just
    // the start of a long message.
    EXPECT_NE(r.diagnostics.find(std::string("t.bas:") + c.message), std::string::npos) << r.diagnostics;
}

#define POINT "TYPE Point\n    x AS INTEGER\n    y AS INTEGER\n    tag AS STRING * 8\nEND TYPE\n"

// Columns count from 1 and name the offending part, so in p.tag = 5 the value is reported at
// column 9. Something missing is reported where it was expected: STRING ends at column 15 in
// a_dynamic_string_field and the error stands at 16. Names are compared without regard to case, so
// A repeats the field a and TYPE t repeats TYPE T, while the message keeps the later spelling.
const Case kCases[] = {
    {"a_field_that_does_not_exist",
     POINT "DIM p AS Point\np.depth = 1\n",
     "7:1: error: 'depth' is not a field of p (a Point); its fields are x, y and tag"},
    {"a_misspelled_field",
     POINT "DIM p AS Point\nPRINT p.tagg\n",
     "7:7: error: 'tagg' is not a field of p (a Point); did you mean 'tag'?"},
    {"read_into_a_whole_record",
     POINT "DIM p AS Point\nREAD p\nDATA 1\n",
     "7:6: error: READ cannot fill the record 'p' as a whole; READ into its fields, for example READ p.x"},
    {"input_into_a_whole_record",
     POINT "DIM p AS Point\nINPUT p\n",
     "7:7: error: INPUT cannot fill the record 'p' as a whole"},
    {"a_number_into_a_string_field",
     POINT "DIM p AS Point\np.tag = 5\n",
     "7:9: error: cannot assign a number to p.tag, which is STRING * 8"},
    {"a_string_into_a_number_field",
     POINT "DIM p AS Point\np.x = \"5\"\n",
     "7:7: error: cannot assign a string to p.x, which is INTEGER"},
    {"a_record_given_a_record_of_another_type",
     POINT "TYPE Other\n    x AS INTEGER\nEND TYPE\nDIM p AS Point, o AS Other\np = o\n",
     "10:5: error: a Point record can be given only another Point record"},
    {"a_record_given_a_number",
     POINT "DIM p AS Point\np = 3\n",
     "7:5: error: a Point record can be given only another Point record"},
    {"a_record_used_as_a_value",
     POINT "DIM p AS Point\nPRINT p\n",
     "7:7: error: 'p' is a record; use one of its fields, for example p.x, or SIZEOF(p) for its size"},
    {"len_of_a_record",
     POINT "DIM p AS Point, n AS INTEGER\nn = LEN(p)\n",
     "7:9: error: 'p' is a record"},
    {"a_record_as_a_for_index",
     POINT "DIM p AS Point\nFOR p = 1 TO 2\nNEXT\n",
     "7:5: error: the index of FOR must be a numeric variable"},
    {"sizeof_of_a_number",
     "DIM n AS INTEGER\nPRINT SIZEOF(n)\n",
     "2:7: error: SIZEOF takes a record variable, a fixed-length string variable or the name of a TYPE"},
    {"dim_as_an_unknown_type_is_reported_once",
     "DIM p AS Piont\nTYPE Point\n    x AS INTEGER\nEND TYPE\nDIM q AS Point\np.x = 1\nPRINT p; p.y\nREAD p\nq = p\n",
     "1:10: error: 'Piont' is not a type; did you mean 'Point'?"},
    {"fields_of_a_variable_that_is_no_record",
     "DIM s AS STRING\nPRINT s.x\n",
     "2:7: error: 's' is STRING, not a record, and has no fields"},
    {"dim_as_a_misspelled_number_type",
     "DIM n AS INTEGR\n",
     "1:10: error: 'INTEGR' is not a type; did you mean 'INTEGER'?"},
    {"a_dynamic_string_field",
     "TYPE T\n    s AS STRING\nEND TYPE\n",
     "2:16: error: a STRING field has a fixed length; write s AS STRING * 32"},
    {"a_string_field_of_length_zero",
     "TYPE T\n    s AS STRING * 0\nEND TYPE\n",
     "2:19: error: expected the length of the STRING field, a whole number from 1 to 32767, found the number 0"},
    {"a_record_field_in_a_record",
     POINT "TYPE Line\n    a AS Point\nEND TYPE\n",
     "7:10: error: a field holds a number or a fixed-length string, not 'Point'"},
    {"a_field_declared_twice",
     "TYPE T\n    a AS INTEGER\n    A AS BYTE\nEND TYPE\n",
     "3:5: error: the TYPE T already has a field 'A'"},
    {"a_type_defined_twice",
     "TYPE T\n    a AS INTEGER\nEND TYPE\nTYPE t\n    b AS INTEGER\nEND TYPE\n",
     "4:6: error: the TYPE 't' is already defined"},
    {"a_type_without_fields",
     "TYPE Empty\nEND TYPE\n",
     "1:6: error: the TYPE Empty has no fields"},
    {"a_type_never_closed",
     "TYPE T\n    a AS INTEGER\n",
     "3:1: error: missing END TYPE; this TYPE is never closed"},
    {"a_type_inside_a_sub",
     "SUB s\n    TYPE T\n        a AS INTEGER\n    END TYPE\nEND SUB\n",
     "2:5: error: a TYPE cannot be defined inside another block"},
    {"end_type_without_type",
     "END TYPE\n",
     "1:1: error: END TYPE without TYPE"},
};

// The name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Language, RecordDiagnostics, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A TYPE of `fields` fields of STRING * 32767, then the given lines.
std::string big_type(int fields, const std::string& rest) {
    std::string source = "TYPE Big\n";
    // Numbering starts at 0, so a TYPE of 32768 fields ends with f32767.
    for (int i = 0; i < fields; ++i) source += "    f" + std::to_string(i) + " AS STRING * 32767\n";
    return source + "END TYPE\n" + rest;
}

// Sizes are added in 64 bits: a TYPE past 4 GiB does not wrap round to a
// small size, and static data past what the code can reach is refused.
TEST(RecordSizes, PastTheLimitAreRefusedAtTheirPlace) {
    // 131077 * 32767 = 4295000059, which is 32763 more than 2^32. It is the smallest count that
    // passes 2^32, and a sum kept in 32 bits would come out as 32763 and look harmless.
    qxc::CompileResult r = qxc::compile_source("t.bas", big_type(131077, "DIM b AS Big\nPRINT SIZEOF(b)\n"));
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error_count, 1u) << r.diagnostics.substr(0, 400);
    EXPECT_NE(r.diagnostics.find("t.bas:1:6: error: the TYPE Big takes 4295000059 bytes, more than the 1073741824"),
              std::string::npos)
        << r.diagnostics.substr(0, 400);

    // Each Big is 1000 * 32767 = 32767000 bytes. Thirty-two of them take 1048544000 and still fit
    // in 1073741824; the thirty-third brings the sum to 1081311000, so a33 is the one named. The
    // seven variables after it must not be reported again.
    std::string many = "DIM a1 AS Big";
    for (int i = 2; i <= 40; ++i) many += ", a" + std::to_string(i) + " AS Big";
    r = qxc::compile_source("t.bas", big_type(1000, many + "\n"));
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error_count, 1u) << r.diagnostics.substr(0, 400);
    EXPECT_NE(r.diagnostics.find("error: with 'a33' the program's variables take more than the 1073741824 bytes"),
              std::string::npos)
        << r.diagnostics.substr(0, 400);

    // The accepted side of the limit: 32768 * 32767 = 1073709056 bytes, 32768 below it. Writing
    // and reading the last field makes the compiler handle an offset of 32767 * 32767 =
    // 1073676289.
    r = qxc::compile_source("t.bas", big_type(32768, "DIM b AS Big\nb.f32767 = \"end\"\nPRINT SIZEOF(b); b.f32767\n"));
    EXPECT_TRUE(r.ok) << r.diagnostics.substr(0, 400);
}

}  // namespace
