// Compile-and-run cases for the system services, screen and sound: the
// command line, the environment, file and directory tests, directory
// listing, whole files and their string methods, file streams, GET$, the
// clock, the bell and the tones. The programs run without a terminal,
// their standard input a pipe; the files they make are their own, under
// /tmp.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

using Case = qxc_test::OutputCase;

// Rows that write under /tmp use fixed names, and each one saves its file with SaveFile before
// opening or loading it, so content left by an earlier run cannot change the expected bytes. A new
// row needs the same first step and a file name of its own, since rows may run in parallel
// processes.
class SystemPrograms : public testing::TestWithParam<Case> {};

// The programs are compiled under the name test.bas and started without arguments. That is why
// App.ExeName prints test and COMMAND$(1) is empty, while COMMAND$(0) still has some length.
TEST_P(SystemPrograms, PrintExactly) {
    const Case& c = GetParam();
    // The clock row compares against bounds instead of printing a time: a sleep of 0.2 must
    // measure at least 0.19 and less than 5 seconds, which leaves room for rounding and a busy
    // machine.
    qxc_test::expect_program_output(c.source, c.input, c.output, 0);
}

// True prints as 1 and false as 0, so 1000 is four separate tests. File lines end in two bytes, CR
// and LF: the stream row's LOF of 22 is 7 + 8 + 5 + 2, and in the append row "one" and "two" take
// 5 bytes each, so SEEK 5 lands on "two". GET$ on seven bytes takes 3, none for 0 and -2, then 2,
// and the request for 5 gets the last 2. ENVIRON splits at the first = or blank, so QX_DEMO=a=b
// stores a=b, and a bare name clears the variable. The cursor queries write ESC[6n and give 0 once
// input has ended.
const Case kCases[] = {
    {"command_line_and_program_name",
     "PRINT \"[\"; COMMAND$(1); \"][\"; COMMAND$(-1); \"]\"; LEN(COMMAND$(0)) > 0\n"
     "PRINT App.ExeName\n",
     "", "[][]1\r\ntest\r\n"},
    {"environment_set_replace_and_clear",
     "ENVIRON \"QX_DEMO=1\"\n"
     "PRINT ENVIRON$(\"QX_DEMO\"); \"|\"; ENVIRON$(\"qx_demo\"); \"|\"; ENVIRON$(\"QX_DEM\")\n"
     "ENVIRON \"QX_DEMO 3\"\n"
     "PRINT ENVIRON$(\"QX_DEMO\")\n"
     "ENVIRON \"QX_DEMO=a=b\"\n"
     "PRINT ENVIRON$(\"QX_DEMO\")\n"
     "ENVIRON \"QX_DEMO\"\n"
     "PRINT \"[\"; ENVIRON$(\"QX_DEMO\"); \"]\"\n",
     "", "1||\r\n3\r\na=b\r\n[]\r\n"},
    {"file_and_directory_tests",
     "PRINT DIREXISTS(\"/dev\"); FILEEXISTS(\"/dev\"); DIREXISTS(\"/no/such/dir\"); FILEEXISTS(\"\")\n"
     "PRINT FILEMODE(\"/dev\") AND &HF000; \" \"; FILEMODE(\"/no/such/file\")\n"
     "PRINT LEFT$(CURDIR$, 1)\n",
     "", "1000\r\n16384 0\r\n/\r\n"},
    {"whole_file_saved_and_loaded",
     "DIM s$, t$, path$\n"
     "path$ = \"/tmp/qxc_system_whole_file.txt\"\n"
     "s$ = \"first\" + CHR$(10) + \"second\"\n"
     "s$.SaveFile path$\n"
     "t$.LoadFile path$\n"
     "PRINT LEN(t$); \" \"; t$ = s$; FILEEXISTS(path$)\n"
     "s$ = \"\"\n"
     "s$.SaveFile path$\n"
     "t$.LoadFile path$\n"
     "PRINT \"[\"; t$; \"]\"\n",
     "", "12 11\r\n[]\r\n"},
    {"loading_a_missing_file_empties_the_string",
     "DIM t$\n"
     "t$ = \"old text\"\n"
     "t$.LoadFile \"/no/such/file\"\n"
     "PRINT \"[\"; t$; \"]\"; LEN(t$)\n",
     "", "[]0\r\n"},
    {"scramble_twice_restores_and_keeps_the_generator",
     "DIM s$\n"
     "s$ = \"Quelbrix\"\n"
     "RANDOMIZE 1000\n"
     "s$.Scramble 1000\n"
     "PRINT s$ = \"Quelbrix\"; LEN(s$)\n"
     "s$.Scramble 1000\n"
     "PRINT s$; \" \"; RND(16777215)\n",
     "", "08\r\nQuelbrix 29784\r\n"},
    {"get_takes_exactly_n_bytes_and_what_is_left_at_the_end",
     "PRINT \"[\"; GET$(3); \"][\"; GET$(0); \"][\"; GET$(-2); \"][\"; GET$(2); \"][\"; GET$(5); \"]\"\n",
     "abcdefg", "[abc][][][de][fg]\r\n"},
    {"bell_and_tone",
     "PRINT \"a\";\nBEEP\nTONE 800, 500\nPRINT \"b\"\n",
     "", "a\ab\r\n"},
    {"cursor_and_screen_queries_without_a_terminal",
     "PRINT CSRLIN; POS; SCREEN.Width; SCREEN.Height\n",
     "", "\x1b[6n0\x1b[6n000\r\n"},
    {"timer_measures_a_sleep",
     "DIM t AS DOUBLE\n"
     "t = TIMER\n"
     "SLEEP 0.2\n"
     "t = TIMER - t\n"
     "PRINT t >= 0.19; t < 5\n",
     "", "11\r\n"},
    {"file_written_line_by_line_and_read_back",
     "DIM s$, line$, n AS INTEGER\n"
     "CONST path$ = \"/tmp/qxc_system_stream.txt\"\n"
     "s$.SaveFile path$\n"
     "OPEN path$ FOR OUTPUT AS #1\n"
     "PRINT #1, \"alpha\"\n"
     "PRINT #1, \"beta\"; 4; 2\n"
     "PRINT #1, \"x\", \"y\"\n"
     "PRINT #1,\n"
     "PRINT LOF(1)\n"
     "OPEN path$ FOR INPUT AS #2\n"
     "WHILE NOT EOF(2)\n"
     "    LINE INPUT #2, line$\n"
     "    n = n + 1\n"
     "    PRINT n; \":\"; line$; \"|\"\n"
     "WEND\n"
     "LINE INPUT #2, line$\n"
     "PRINT \"[\"; line$; \"]\"; EOF(2); EOF(9)\n",
     "", "22\r\n1:alpha|\r\n2:beta42|\r\n3:x\ty|\r\n4:|\r\n[]11\r\n"},
    {"append_and_seek",
     "DIM s$, line$\n"
     "CONST path$ = \"/tmp/qxc_system_append.txt\"\n"
     "s$ = \"one\" + CHR$(13) + CHR$(10)\n"
     "s$.SaveFile path$\n"
     "OPEN path$ FOR APPEND AS #3\n"
     "PRINT #3, \"two\"\n"
     "PRINT LOF(3)\n"
     "OPEN path$ FOR INPUT AS #4\n"
     "SEEK #4, 5\n"
     "LINE INPUT #4, line$\n"
     "PRINT line$; EOF(4)\n"
     "SEEK #4, 0\n"
     "LINE INPUT #4, line$\n"
     "PRINT line$; EOF(4)\n",
     "", "10\r\ntwo1\r\none0\r\n"},
    {"output_cuts_a_longer_file",
     "DIM s$\n"
     "CONST path$ = \"/tmp/qxc_system_tail.txt\"\n"
     "s$ = \"0123456789\"\n"
     "s$.SaveFile path$\n"
     "OPEN path$ FOR OUTPUT AS #1\n"
     "PRINT #1, \"ab\";\n"
     "s$.LoadFile path$\n"
     "PRINT s$; \" \"; LOF(1)\n",
     "", "ab 2\r\n"},
    {"reading_a_missing_file_is_at_its_end",
     "DIM line$\n"
     "OPEN \"/no/such/file\" FOR INPUT AS #1\n"
     "LINE INPUT #1, line$\n"
     "PRINT EOF(1); \"[\"; line$; \"]\"\n",
     "", "1[]\r\n"},
    {"directory_listing",
     "DIM e$, seen AS INTEGER, dots AS INTEGER\n"
     "e$ = DIR$(\"/\", &H4000)\n"
     "WHILE e$ <> \"\"\n"
     "    IF e$ = \"dev\" OR e$ = \"tmp\" THEN seen = seen + 1\n"
     "    IF e$ = \".\" OR e$ = \"..\" THEN dots = dots + 1\n"
     "    e$ = DIR$\n"
     "WEND\n"
     "PRINT seen; dots; \"[\"; DIR$; \"][\"; DIR$(\"/no/such/dir/\", 0); \"]\"\n",
     "", "22[][]\r\n"},
};

// Each row's name becomes the last part of its test's name, so a single program can be picked with
// a filter. It must be unique here and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Language, SystemPrograms, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
