// Compile-and-run cases for the built-in objects: the FPU, MEMORY objects,
// VARIANTs and the CONSOLE's records, program text in, exact output out.
#include <gtest/gtest.h>

#include "program_case.h"
#include "program_runner.h"

namespace {

using Case = qxc_test::ProgramCase;

// One fixture serves all the tables below; each INSTANTIATE line adds a table under its own
// prefix, which has to be unique within this suite.
class ObjectPrograms : public testing::TestWithParam<Case> {};

// The status comes from the case because some programs here are meant to stop with a runtime
// error.
TEST_P(ObjectPrograms, PrintExactly) {
    const Case& c = GetParam();
    qxc_test::expect_program_output(c.source, c.input, c.output, c.status);
}

// The status word keeps the top of the stack in bits 11 to 13. The first load moves it from 0 to
// 7, and 7 << 11 is 3800h; the second moves it to 6, or 3000h; two pops bring it back to 0.
// FPU.error reads 32, the precision flag, after the inexact cosine, and printing x clears it, so
// the order of those three PRINTs matters. Values come off in reverse: after loading 6, -300 and
// 7, b gets 7, n gets -300 and d gets 6.
const Case kFpu[] = {
    {"words_after_init",
     "FPU.init\n"
     "PRINT FPU.error; \" \"; HEX$(FPU.status); \" \"; HEX$(FPU.control)\n",
     "", "0 00000000 0000037F\r\n", 0},
    {"load_moves_top_and_reading_words_leaves_the_stack_alone",
     "DIM a AS EXTENDED\n"
     "FPU.init\n"
     "FPU.load 5\n"
     "PRINT HEX$(FPU.status); \" \"; FPU.error; \" \"; HEX$(FPU.status)\n"
     "FPU.load 6\n"
     "PRINT HEX$(FPU.status)\n"
     "FPU.pop a: FPU.pop a\n"
     "PRINT HEX$(FPU.status)\n",
     "", "00003800 0 00003800\r\n00003000\r\n00000000\r\n", 0},
    {"last_loaded_is_popped_first",
     "DIM a AS EXTENDED, b AS EXTENDED\n"
     "FPU.init: FPU.load 2: FPU.load 1: FPU.pop a: FPU.pop b\n"
     "PRINT a; \" \"; b\n",
     "", "1 2\r\n", 0},
    {"mul_leaves_the_second_value",
     "DIM a AS EXTENDED, b AS EXTENDED\n"
     "FPU.init: FPU.load 10: FPU.load 5: FPU.mul: FPU.pop a: FPU.pop b\n"
     "PRINT a; \" \"; b\n",
     "", "50 10\r\n", 0},
    {"pop_into_other_numeric_types_and_load_of_an_expression",
     "DIM n AS INTEGER, b AS BYTE, d AS DOUBLE\n"
     "n = 3\n"
     "FPU.init: FPU.load n * 2: FPU.load -300: FPU.load 7\n"
     "FPU.pop b: FPU.pop n: FPU.pop d\n"
     "PRINT b; \" \"; n; \" \"; d\n",
     "", "7 -300 6\r\n", 0},
    {"precision_flag_stays_until_a_float_is_printed",
     "DIM x AS EXTENDED\n"
     "FPU.init: FPU.load 5: FPU.cos: FPU.pop x\n"
     "PRINT FPU.error\n"
     "PRINT x\n"
     "PRINT FPU.error\n",
     "", "32\r\n0.283662185463226\r\n0\r\n", 0},
};

// Standard output is a pipe here, so the terminal size reads 0.
const Case kBuiltinObjects[] = {
    {"screen_size_without_a_terminal",
     "PRINT SCREEN.Width; SCREEN.Height; \" \"; Screen.width + 1\n",
     "", "00 1\r\n", 0},
};

// "00 1" is a width of 0 and a height of 0 printed with nothing between them, then 0 + 1. The
// differing capitals of SCREEN.Width and Screen.width check that case does not matter in these
// names.
INSTANTIATE_TEST_SUITE_P(AppScreen, ObjectPrograms, testing::ValuesIn(kBuiltinObjects),
                         qxc_test::program_case_name);
INSTANTIATE_TEST_SUITE_P(Fpu, ObjectPrograms, testing::ValuesIn(kFpu),
                         qxc_test::program_case_name);

// Bytes are stored lowest first: &HABCDEF is EF CD AB 00, so Read(2) gives CDEFh = 52719 and then
// 00ABh = 171. Read takes two bytes FFFF as 65535, ReadNumber as -1. Sizes add up: 8 + 10 + 1 + 4
// = 23. Counts are cut to the variable: "hello" whole, 2 bytes of it, and 99 cut to 5 make 12; 9
// cut to 4 gives 16, and -3 adds nothing. In the last case the SUB's own object is not emptied
// between calls, so its length goes from 1 to 2 while total goes from 2 to 4.
const Case kMemory[] = {
    {"new_object_is_empty_with_one_block",
     "DIM m AS MEMORY\n"
     "PRINT m.length; \" \"; m.ram; \" \"; m.position\n",
     "", "0 256 0\r\n", 0},
    {"writing_inside_the_content_keeps_the_length",
     "DIM m AS MEMORY, x AS INTEGER\n"
     "x = &HABCDEF\n"
     "m.Write x\n"
     "m.position = 0: m.Write x, 2\n"
     "PRINT m.length; \" \"; m.position\n"
     "m.position = 0\n"
     "PRINT m.Read(2); \" \"; m.Read(2)\n",
     "", "4 2\r\n52719 171\r\n", 0},
    {"the_same_bytes_read_as_integer_and_as_number",
     "DIM m AS MEMORY, w AS WORD\n"
     "w = 65535: m.Write w\n"
     "m.position = 0: PRINT m.Read(2); \" \";\n"
     "m.position = 0: PRINT m.ReadNumber(2)\n",
     "", "65535 -1\r\n", 0},
    {"whole_variables_of_each_size",
     "DIM m AS MEMORY, d AS DOUBLE, e AS EXTENDED, b AS BYTE, n AS INTEGER\n"
     "d = 2.5: e = -1.25: b = 200: n = -7\n"
     "m.Write d: m.Write e: m.Write b: m.Write n\n"
     "PRINT m.length\n"
     "m.position = 0\n"
     "PRINT m.ReadNumber(8); \" \"; m.ReadNumber(10); \" \"; m.Read(1); \" \"; m.ReadNumber(4)\n"
     "m.position = 0\n"
     "PRINT m.Read(8); \" \"; m.Read(10)\n",
     "", "23\r\n2.5 -1.25 200 -7\r\n2 -1\r\n", 0},
    {"string_text_and_counts_cut_to_what_the_variable_has",
     "DIM m AS MEMORY, s$, x AS INTEGER, n AS INTEGER\n"
     "s$ = \"hello\"\n"
     "m.Write s$: m.Write s$, 2: n = 99: m.Write s$, n\n"
     "PRINT m.length\n"
     "n = 9: m.Write x, n: n = -3: m.Write x, n\n"
     "PRINT m.length\n"
     "m.position = 5: PRINT CHR$(m.Read(1)); CHR$(m.Read(1)); CHR$(m.Read(1))\n",
     "", "12\r\n16\r\nheh\r\n", 0},
    {"clear_after_growth_gives_one_block_again",
     "DIM m AS MEMORY, i AS INTEGER\n"
     "FOR i = 1 TO 300: m.Write i: NEXT\n"
     "PRINT m.length; \" \"; m.ram > 256\n"
     "m.Clear\n"
     "PRINT m.length; \" \"; m.ram; \" \"; m.position\n",
     "", "1200 1\r\n0 256 0\r\n", 0},
    {"objects_of_a_sub_keep_their_content",
     "DIM total AS MEMORY\n"
     "SUB Add(v AS INTEGER)\n"
     "  DIM mine AS MEMORY\n"
     "  mine.Write v, 1: total.Write v, 2\n"
     "  PRINT mine.length; total.length\n"
     "END SUB\n"
     "Add 1: Add 2\n",
     "", "12\r\n24\r\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Memory, ObjectPrograms, testing::ValuesIn(kMemory),
                         qxc_test::program_case_name);

// Standard input is a pipe holding the given bytes; once they are read the
// reader reports the input ended.
const Case kConsole[] = {
    {"keys_until_the_input_ends",
     "DIM e AS BYTE\n"
     "DO\n"
     "  e = CONSOLE.Event\n"
     "  IF e THEN PRINT e; CONSOLE.KeyDown; CONSOLE.RepeatCount; \" \"; CONSOLE.KeyCode; \" \"; CONSOLE.Char\n"
     "LOOP UNTIL CONSOLE.InputEnded\n"
     "PRINT e; CONSOLE.KeyDown; CONSOLE.RepeatCount; CONSOLE.KeyCode; CONSOLE.Char\n",
     "a!\r\x7f", "111 65 97\r\n111 0 33\r\n111 13 13\r\n111 8 0\r\n00000\r\n", 0},
    {"escape_sequences_give_one_event",
     "DIM n AS INTEGER\n"
     "DO WHILE CONSOLE.InputEnded = 0\n"
     "  IF CONSOLE.Event = 1 THEN PRINT CONSOLE.KeyCode; \" \"; CONSOLE.Char\n"
     "LOOP\n",
     "\x1b[A\x1b[6~\x1b[[B", "38 0\r\n34 0\r\n113 0\r\n", 0},
    {"records_that_stay_zero_and_sizes_without_a_terminal",
     "DO: LOOP UNTIL CONSOLE.Event\n"
     "PRINT \"event\"\n"
     "PRINT CONSOLE.ScanCode; CONSOLE.CtrlKeys; CONSOLE.MouseX; CONSOLE.MouseY;\n"
     "PRINT CONSOLE.Buttons; CONSOLE.CtrlMouse; CONSOLE.EventFlags; Console.Width; Console.Height\n",
     "x", "event\r\n000000000\r\n", 0},
    {"terminal_given_back_and_a_tone_without_a_terminal",
     "DO: LOOP UNTIL CONSOLE.Event\n"
     "TTYMODE 7\n"
     "TONE 1000, 10\n"
     "PRINT CONSOLE.Char\n",
     "q", "113\r\n", 0},
};

// In the first case each key prints event, KeyDown and RepeatCount as "111", then the key code and
// the character: a gives 65 and 97, while ! has key code 0 and only its character, 33. Once the
// input has ended, the fields read 0 again, hence "00000". An escape sequence must arrive as one
// event with character 0, not as one event per byte. The loops on CONSOLE.Event go on until it is
// nonzero, so the fields printed after them belong to a real key.
INSTANTIATE_TEST_SUITE_P(Console, ObjectPrograms, testing::ValuesIn(kConsole),
                         qxc_test::program_case_name);

// Several values are printed with nothing between them: "61-36" is x = 6, v = 3 as 1, -v as -3 and
// v + v as 6, and "abc21 a" is the text abc, length 2, a true comparison and the first letter. The
// twenty STR$ calls would show up in v if it only pointed at a text buffer that later calls use
// again. A type error ends the program with status 6: output printed before it stays, "after"
// never appears, and the message has a space before its line end.
const Case kVariant[] = {
    {"holds_what_was_stored_last",
     "DIM v AS VARIANT\n"
     "PRINT v\n"
     "v = 2.5: PRINT v\n"
     "v = \"hi\" + \"!\": PRINT v\n"
     "v = 7: PRINT v\n",
     "", "0\r\n2.5\r\nhi!\r\n7\r\n", 0},
    {"read_as_a_number_or_as_text_by_its_context",
     "DIM v AS VARIANT, w AS VARIANT, x AS INTEGER, s$\n"
     "v = 3: x = v * 2: PRINT x; v = 3; -v; v + v\n"
     "w = \"ab\": s$ = w + \"c\": PRINT s$; LEN(w); w = \"ab\"; \" \"; LEFT$(w, 1)\n"
     "IF v THEN PRINT \"true\"\n",
     "", "61-36\r\nabc21 a\r\ntrue\r\n", 0},
    {"passed_to_procedures_by_value",
     "DIM v AS VARIANT\n"
     "SUB Show(t AS STRING, n AS DOUBLE)\n"
     "  PRINT t; n\n"
     "END SUB\n"
     "v = \"x\": Show v, 1\n"
     "v = 1.5: Show \"y\", v\n",
     "", "x1\r\ny1.5\r\n", 0},
    {"keeps_its_own_copy_of_a_text",
     "DIM v AS VARIANT, s$, i AS INTEGER\n"
     "v = STR$(12345)\n"
     "FOR i = 1 TO 20: s$ = STR$(i) + \"!\": NEXT\n"
     "PRINT v\n",
     "", "12345\r\n", 0},
    {"text_used_as_a_number_is_a_runtime_error",
     "DIM v AS VARIANT\n"
     "v = \"x\": PRINT \"before\"\n"
     "PRINT v + 1\n"
     "PRINT \"after\"\n",
     "", "before\r\nVariant type error \r\n", 6},
    {"number_used_as_text_is_a_runtime_error",
     "DIM v AS VARIANT\n"
     "v = 1\n"
     "PRINT \"a\" + v\n",
     "", "Variant type error \r\n", 6},
};

INSTANTIATE_TEST_SUITE_P(Variant, ObjectPrograms, testing::ValuesIn(kVariant),
                         qxc_test::program_case_name);

}  // namespace
