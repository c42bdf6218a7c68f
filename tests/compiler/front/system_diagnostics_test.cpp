// Misuse of the system services, each reported where it happens with the
// fix named: a method a STRING does not have, a method on something that
// is no string variable, wrong argument counts and kinds, file numbers
// that are texts or out of range, and the file statements misspelt.
#include <gtest/gtest.h>

#include <string>

#include "located_error_case.h"

namespace {

using Case = qxc_test::LocatedErrorCase;

// Adds nothing to the fixture; it gives the suite its name and fixes the parameter type to the
// shared case type.
class SystemDiagnostics : public testing::TestWithParam<Case> {};

// The check itself is shared with other diagnostics tests that use the same case type, so a change
// to it reaches beyond this table.
TEST_P(SystemDiagnostics, ReportedAtThePlace) {
    qxc_test::expect_located_error(GetParam());
}

// Each entry gives a name, the program, the place and the message text. A wrong number of
// arguments is reported at the start of the call or statement, a wrong kind at the argument:
// s$.LoadFile without a path gives 2:1, while the 5 in s$.SaveFile 5 gives 2:13. The s in
// s.Scramble key belongs to the usage form and is not the program's variable, as the entry with c$
// shows. For file numbers the place is just after the '#', so #17 gives column 8. INPUT #1 is
// eight characters long, and its missing targets are reported at column 9.
const Case kCases[] = {
    {"unknown_string_method", "DIM s$\ns$.Shuffle 3\n", "test.bas:2:1",
     "a STRING has no method 'Shuffle'; its methods are LoadFile, SaveFile and Scramble"},
    {"method_without_its_argument", "DIM s$\ns$.LoadFile\n", "test.bas:2:1",
     "s.LoadFile path takes 1 argument, not 0"},
    {"method_with_a_number_for_the_path", "DIM s$\ns$.SaveFile 5\n", "test.bas:2:13",
     "the argument of s.SaveFile path must be a string, not a number"},
    {"scramble_key_given_as_text", "DIM s$\ns$.Scramble \"key\"\n", "test.bas:2:13",
     "the argument of s.Scramble key must be a number, not a string"},
    {"method_on_a_constant", "CONST c$ = \"x\"\nc$.Scramble 1\n", "test.bas:2:1",
     "'c$' is a CONST; s.Scramble key needs a STRING variable"},
    {"method_on_a_number", "DIM n AS INTEGER\nn.LoadFile \"x\"\n", "test.bas:2:1", "unknown statement 'n.LoadFile'"},
    {"file_test_of_a_number", "PRINT FILEEXISTS(7)\n", "test.bas:1:18",
     "argument 1 of FILEEXISTS(path) must be a string, not a number"},
    {"get_of_a_text", "PRINT GET$(\"8\")\n", "test.bas:1:12",
     "argument 1 of GET$(count) must be a number, not a string"},
    {"environ_setting_as_a_value", "PRINT ENVIRON\n", "test.bas:1:7", "ENVIRON is a statement and gives no value"},
    {"tone_without_its_duration", "TONE 800\n", "test.bas:1:1", "TONE period, milliseconds takes 2 arguments, not 1"},
    {"current_directory_assigned", "CURDIR$ = \"/\"\n", "test.bas:1:1",
     "'CURDIR$' is a built-in function; an assignment needs a variable"},
    {"open_in_an_unknown_mode", "OPEN \"x\" FOR RANDOM AS #1\n", "test.bas:1:14",
     "expected INPUT, OUTPUT or APPEND after FOR, found 'RANDOM'"},
    {"open_without_the_hash", "OPEN \"x\" FOR INPUT AS 1\n", "test.bas:1:23",
     "expected '#' and the file number, found the number 1"},
    {"open_of_a_number", "OPEN 5 FOR INPUT AS #1\n", "test.bas:1:6",
     "the file name of OPEN must be a string, not a number"},
    {"file_number_out_of_range", "PRINT #17, \"x\"\n", "test.bas:1:8",
     "a file number is a whole number from 1 to 16"},
    {"file_number_as_text", "DIM k$\nSEEK #k$, 0\n", "test.bas:2:7",
     "a file number is a number from 1 to 16, not a string"},
    {"end_test_of_a_file_zero", "PRINT EOF(0)\n", "test.bas:1:11", "a file number is a whole number from 1 to 16"},
    {"line_input_into_a_number", "DIM n AS INTEGER\nLINE INPUT #1, n\n", "test.bas:2:16",
     "LINE INPUT reads a whole line of text, and n is INTEGER; read into a STRING, or use INPUT for a number"},
    {"line_input_prompt_without_separator", "DIM s$\nLINE INPUT \"Name\" s$\n", "test.bas:2:19",
     "expected ';' after the LINE INPUT prompt, found 's$'"},
    {"input_from_a_file_without_targets", "INPUT #1\n", "test.bas:1:9",
     "',' and the variables to read after the file number"},
    {"close_of_a_text", "CLOSE #\"a\"\n", "test.bas:1:8", "a file number is a number from 1 to 16, not a string"},
    {"listing_with_a_path_only", "PRINT DIR$(\"/\")\n", "test.bas:1:7", "DIR$(path, mask) takes 2 arguments, not 1"},
    {"listing_mask_as_text", "PRINT DIR$(\"/\", \"dirs\")\n", "test.bas:1:17",
     "argument 2 of DIR$(path, mask) must be a number, not a string"},
};

// The shared name function takes the test name from the case, so the names in the table must
// differ and hold only letters, digits and underscores. The first argument is a prefix that
// becomes part of the full test name, so filters that select these tests depend on it.
INSTANTIATE_TEST_SUITE_P(Compiler, SystemDiagnostics, testing::ValuesIn(kCases),
                         qxc_test::located_error_case_name);

}  // namespace
