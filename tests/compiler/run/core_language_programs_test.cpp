// Compile-and-run cases for every construct of the core language, grouped
// as the language reference orders them: program text (and standard input)
// in, exact output bytes and exit status out.
#include <gtest/gtest.h>

#include "program_case.h"
#include "program_runner.h"

namespace {

using Case = qxc_test::ProgramCase;

// Checks the core language by running small BASIC programs and comparing what they print, byte for
// byte, with text written out by hand. Each row of the table below holds a name, a program, its
// standard input, the expected output and the expected exit status; GoogleTest hands the rows one
// at a time to a single test body, which passes them on to the shared helper. The rows share no
// state, so they can be added, removed or reordered freely. Most programs print several results
// side by side without separators, so an expected text such as "33" may be two values and not one
// number.
class CoreLanguage : public testing::TestWithParam<Case> {};

// The body runs once for each row, and every row counts as a test of its own, so a failure in one
// construct leaves the others to be reported separately. Because the comparison is exact, a change
// in number formatting, in a line end or in an escape sequence fails rows that are about something
// else; many rows failing together therefore point to printing rather than to the constructs they
// are named after.
TEST_P(CoreLanguage, PrintsExactly) {
    // ValuesIn copies the rows when the tests are registered, and GoogleTest keeps the current one
    // alive for the whole test, so holding it by reference is enough.
    const Case& c = GetParam();
    // The arguments follow the order of the row without its name: program, input, output, status.
    // In a row the first three are all string literals, so an input and an output written in the
    // wrong order still compile, and only the comparison shows it. A program that reads nothing
    // still needs its empty input text, since leaving it out would move the output into the
    // input's place.
    qxc_test::expect_program_output(c.source, c.input, c.output, c.status);
}

const Case kCases[] = {
    // 1. Lexical rules
    {"keywords_and_names_ignore_case",
     "dim Total as Integer\n"
     "TOTAL = 3\n"
     "print total; TotaL\n",
     "",
     "33\r\n", 0},
    {"comments_with_quote_and_rem",
     "' a comment line\n"
     "REM another\n"
     "PRINT 1 ' after a statement\n"
     "PRINT 2: REM after a colon\n"
     "rem lower case\n",
     "",
     "1\r\n2\r\n", 0},
    {"colon_separates_statements",
     "DIM a AS INTEGER\n"
     "a = 1: PRINT a: a = a + 1: PRINT a\n",
     "",
     "1\r\n2\r\n", 0},
    {"underscore_continues_a_line",
     "PRINT 1 + _\n"
     "      2; _   ' a comment after the mark\n"
     "      \"x\"\n",
     "",
     "3x\r\n", 0},
    {"integer_hex_float_literals",
     "PRINT 42; \" \"; &HFF; \" \"; &hff; \" \"; &H7FFFFFFF; \" \"; &HFFFFFFFF\n"
     "PRINT 1.5; \" \"; .5; \" \"; 1E3; \" \"; 2.5E-1; \" \"; 1e+2\n"
     "PRINT 4294967296; \" \"; 18446744073709551616\n",
     "",
     "42 255 255 2147483647 4294967295\r\n1.5 0.5 1000 0.25 100\r\n4294967296 1.844674407370955E+0019\r\n", 0},
    {"string_literal_doubled_quote",
     "PRINT \"say \"\"hi\"\"\"; LEN(\"\"\"\")\n"
     "PRINT \"\"; \"|\"\n",
     "",
     "say \"hi\"1\r\n|\r\n", 0},
    {"crlf_line_ends",
     "DIM a AS INTEGER\r\n"
     "a = 5\r\n"
     "PRINT a\r\n",
     "",
     "5\r\n", 0},
    // 2. Types and values
    {"each_type_prints_by_its_kind",
     "DIM b AS BYTE, s AS SHORT, w AS WORD, i AS INTEGER, l AS LONG, d AS DWORD\n"
     "DIM f AS SINGLE, x AS DOUBLE, e AS EXTENDED, t AS STRING, n$\n"
     "b = 200: s = -300: w = 60000: i = -70000: l = 5: d = 4000000000\n"
     "f = 0.1: x = 0.1: e = 0.1: t = \"text\": n$ = \"name\"\n"
     "PRINT b; \" \"; s; \" \"; w; \" \"; i; \" \"; l; \" \"; d\n"
     "PRINT f; \" \"; x; \" \"; e\n"
     "PRINT t; \" \"; n$\n",
     "",
     "200 -300 60000 -70000 5 4000000000\r\n0.100000001490116 0.1 0.1\r\ntext name\r\n", 0},
    {"variables_start_at_zero_and_empty",
     "DIM i AS INTEGER, x AS DOUBLE, s AS STRING\n"
     "PRINT i; x; \"[\"; s; \"]\"; LEN(s)\n",
     "",
     "00[]0\r\n", 0},
    {"integer_stores_round_to_nearest_even",
     "DIM i AS INTEGER\n"
     "i = 2.5: PRINT i;\n"
     "i = 3.5: PRINT \" \"; i;\n"
     "i = -2.5: PRINT \" \"; i;\n"
     "i = 0.5: PRINT \" \"; i;\n"
     "i = 1.5: PRINT \" \"; i;\n"
     "i = 2.50001: PRINT \" \"; i;\n"
     "i = -0.4: PRINT \" \"; i\n",
     "",
     "2 4 -2 0 2 3 0\r\n", 0},
    {"integer_stores_wrap_to_their_width",
     "DIM b AS BYTE, s AS SHORT, w AS WORD, i AS INTEGER, d AS DWORD\n"
     "b = 256: PRINT b;: b = 300: PRINT \" \"; b;: b = -1: PRINT \" \"; b\n"
     "s = 32768: PRINT s;: s = -32769: PRINT \" \"; s\n"
     "w = 65536: PRINT w;: w = -1: PRINT \" \"; w\n"
     "i = 2147483648: PRINT i;: d = -1: PRINT \" \"; d;: d = 4294967296: PRINT \" \"; d\n",
     "",
     "0 44 255\r\n-32768 32767\r\n0 65535\r\n-2147483648 4294967295 0\r\n", 0},
    {"float_variables_hold_the_rounded_value",
     "DIM x AS DOUBLE, f AS SINGLE, e AS EXTENDED, i AS INTEGER\n"
     "x = 4 / 3: f = 4 / 3: e = 4 / 3: i = 4 / 3\n"
     "PRINT x; \" \"; f; \" \"; e; \" \"; i\n"
     "x = 5 / 3: i = 5 / 3\n"
     "PRINT x; \" \"; i\n",
     "",
     "1.333333333333333 1.333333373069763 1.333333333333333 1\r\n1.666666666666667 2\r\n", 0},
    {"integer_expressions_print_their_exact_value",
     "DIM d AS DWORD, i AS INTEGER\n"
     "d = 4000000000: i = 2147483647\n"
     "PRINT d + 1; \" \"; -d; \" \"; i + 1; \" \"; 100000 * 100000; \" \"; STR$(i * 2)\n",
     "",
     "4000000001 -4000000000 2147483648 10000000000 4294967294\r\n", 0},
    // 3. DIM and CONST
    {"dim_lists_and_shared",
     "DIM SHARED a AS INTEGER, b$, c AS DOUBLE\n"
     "a = 1: b$ = \"two\": c = 3.5\n"
     "PRINT a; b$; c\n",
     "",
     "1two3.5\r\n", 0},
    {"const_numbers_are_64_bit_floats",
     "CONST third = 1 / 3, big = 123456789012\n"
     "CONST twice = third * 2\n"
     "CONST greeting = \"hello\"\n"
     "DIM i AS INTEGER\n"
     "i = twice * 3\n"
     "PRINT third; \" \"; twice; \" \"; big; \" \"; greeting; \" \"; i\n",
     "",
     "0.333333333333333 0.666666666666667 123456789012 hello 2\r\n", 0},
    {"const_inside_a_sub_is_its_own",
     "SUB Show\n"
     "  CONST limit = 7\n"
     "  PRINT limit\n"
     "END SUB\n"
     "Show\n",
     "",
     "7\r\n", 0},
    // 4. Expressions
    {"operator_precedence",
     "PRINT 2 + 3 * 4; \" \"; (2 + 3) * 4; \" \"; 10 - 4 - 3; \" \"; 2 * 3 ^ 2; \" \"; -2 ^ 2; \" \"; 2 ^ -1\n"
     "PRINT 7 \\ 2 * 2; \" \"; 7 MOD 4 \\ 2; \" \"; 9 \\ 2 MOD 3; \" \"; 1 + 2 = 3; \" \"; 5 AND 3 = 3\n"
     "PRINT NOT 1 = 2; \" \"; 12 OR 3 XOR 1; \" \"; 2 ^ 3 ^ 2; \" \"; NOT 0 AND 3\n",
     "",
     "14 20 3 18 -4 0.5\r\n1 1 1 1 1\r\n1 14 512 1\r\n", 0},
    {"not_is_logical_and_or_xor_are_bitwise",
     "PRINT NOT 0; NOT 5; NOT -1; NOT 0.5\n"
     "PRINT 12 AND 10; \" \"; 12 OR 10; \" \"; 12 XOR 10; \" \"; -1 AND 255; \" \"; 2.6 AND 7\n",
     "",
     "1000\r\n8 14 6 255 3\r\n", 0},
    {"integer_division_and_mod_round_operands_first",
     "PRINT 7 \\ 2; \" \"; -7 \\ 2; \" \"; 7 \\ -2; \" \"; 7.5 \\ 2; \" \"; 6.5 \\ 2; \" \"; 2.4 \\ 1\n"
     "PRINT 7 MOD 3; \" \"; -7 MOD 3; \" \"; 7 MOD -3; \" \"; 6.5 MOD 4; \" \"; 7.5 MOD 4\n"
     "PRINT 7 \\ 0; \" \"; 7 MOD 0; \" \"; 1 / 0\n",
     "",
     "3 -3 -3 4 3 2\r\n1 -1 1 2 0\r\nERROR ERROR ERROR\r\n", 0},
    {"power",
     "PRINT 2 ^ 10; \" \"; 2 ^ 0.5; \" \"; (-2) ^ 3; \" \"; (-2) ^ 2; \" \"; 0 ^ 0; \" \"; 9 ^ 0.5; \" \"; (-8) ^ 0.5; \" \"; 0 ^ -1\n",
     "",
     "1024 1.414213562373095 -8 4 1 3 ERROR ERROR\r\n", 0},
    {"string_concatenation_and_comparison",
     "DIM a$, b$\n"
     "a$ = \"ab\": b$ = \"abc\"\n"
     "PRINT a$ + \"-\" + b$; \" \"; a$ < b$; b$ > a$; \"B\" < \"a\"; a$ = \"ab\"; a$ <> \"ab\"; \"\" < a$; \"abd\" >= b$; \"abc\" <= \"abc\"\n",
     "",
     "ab-abc 11110111\r\n", 0},
    {"relations_on_nan_compare_as_equal",
     "DIM z AS DOUBLE, n AS DOUBLE\n"
     "n = z / z\n"
     "PRINT n; \" \"; n = 1; n <> 1; n < 1; n > 1; n <= 1; n >= 1\n"
     "IF n = n THEN PRINT \"equal\"\n"
     "IF NOT n THEN PRINT \"zero\" ELSE PRINT \"not zero\"\n",
     "",
     "ERROR 100011\r\nequal\r\nnot zero\r\n", 0},
    {"relations_give_one_or_zero",
     "DIM i AS INTEGER\n"
     "i = (3 > 2) + (2 > 3) + (1 = 1)\n"
     "PRINT i; \" \"; 2 < 3; \" \"; -(2 < 3)\n",
     "",
     "2 1 -1\r\n", 0},
    {"chr_and_hex_texts_survive_a_second_call",
     "PRINT CHR$(65) + CHR$(66); \" \"; HEX$(1) + HEX$(2)\n"
     "IF CHR$(65) = CHR$(66) THEN PRINT \"same\" ELSE PRINT \"differ\"\n"
     "PRINT LEFT$(CHR$(67) + CHR$(68), 2)\n",
     "",
     "AB 0000000100000002\r\ndiffer\r\nCD\r\n", 0},
    // 5. Statements
    {"assignment_with_and_without_let",
     "DIM a AS INTEGER, s$\n"
     "LET a = 4\n"
     "a = a * 2\n"
     "LET s$ = \"x\": s$ = s$ + s$\n"
     "PRINT a; s$\n",
     "",
     "8xx\r\n", 0},
    {"print_separators",
     "PRINT 1; 2; -3\n"
     "PRINT \"a\", \"b\"\n"
     "PRINT \"no line end\";\n"
     "PRINT \"|\"\n"
     "PRINT \"tab after\",\n"
     "PRINT \"|\"\n"
     "PRINT\n"
     "PRINT ;\n"
     "PRINT \"x\";;\"y\"\n",
     "",
     "12-3\r\na\tb\r\nno line end|\r\ntab after\t|\r\n\r\nxy\r\n", 0},
    {"if_block_elseif_chain",
     "DIM i AS INTEGER\n"
     "FOR i = 1 TO 4\n"
     "  IF i = 1 THEN\n"
     "    PRINT \"one\";\n"
     "  ELSEIF i = 2 THEN\n"
     "    PRINT \"two\";\n"
     "  ELSEIF i = 3 THEN\n"
     "    PRINT \"three\";\n"
     "  ELSE\n"
     "    PRINT \"many\";\n"
     "  END IF\n"
     "NEXT\n"
     "PRINT\n"
     "IF 0 THEN\n"
     "  PRINT \"not shown\"\n"
     "END IF\n",
     "",
     "onetwothreemany\r\n", 0},
    {"one_line_if_forms",
     "DIM i AS INTEGER\n"
     "IF 1 THEN PRINT \"a\";: PRINT \"b\" ELSE PRINT \"c\";: PRINT \"d\"\n"
     "IF 0 THEN PRINT \"a\";: PRINT \"b\" ELSE PRINT \"c\";: PRINT \"d\"\n"
     "IF 1 THEN IF 0 THEN PRINT \"x\" ELSE PRINT \"inner else\"\n"
     "IF 0 THEN i = 1: PRINT \"x\"\n"
     "PRINT \"i=\"; i\n"
     "IF NOT 2 = 1 THEN PRINT \"not\"\n",
     "",
     "ab\r\ncd\r\ninner else\r\ni=0\r\nnot\r\n", 0},
    {"while_tests_before_each_pass",
     "DIM i AS INTEGER\n"
     "WHILE i > 0\n"
     "  PRINT \"never\"\n"
     "WEND\n"
     "i = 3\n"
     "WHILE i > 0\n"
     "  PRINT i;\n"
     "  i = i - 1\n"
     "WEND\n"
     "PRINT\n",
     "",
     "321\r\n", 0},
    {"do_loop_four_forms_and_bare",
     "DIM i AS INTEGER\n"
     "i = 0: DO WHILE i < 3: PRINT i;: i = i + 1: LOOP: PRINT\n"
     "i = 5: DO WHILE i < 3: PRINT i;: i = i + 1: LOOP: PRINT \"top while none\"\n"
     "i = 0: DO UNTIL i = 3: PRINT i;: i = i + 1: LOOP: PRINT\n"
     "i = 5: DO: PRINT i;: i = i + 1: LOOP WHILE i < 3: PRINT \" bottom while once\"\n"
     "i = 0: DO: PRINT i;: i = i + 1: LOOP UNTIL i >= 3: PRINT\n"
     "i = 0: DO: i = i + 1: IF i = 4 THEN EXIT DO\n"
     "LOOP: PRINT \"bare\"; i\n",
     "",
     "012\r\ntop while none\r\n012\r\n5 bottom while once\r\n012\r\nbare4\r\n", 0},
    {"exit_leaves_the_innermost_loop_of_its_kind",
     "DIM i AS INTEGER, j AS INTEGER\n"
     "FOR i = 1 TO 3\n"
     "  j = 0\n"
     "  WHILE 1\n"
     "    j = j + 1\n"
     "    IF j = 2 THEN EXIT WHILE\n"
     "  WEND\n"
     "  DO\n"
     "    IF i = 2 THEN EXIT FOR\n"
     "    EXIT DO\n"
     "  LOOP\n"
     "  PRINT i; j;\n"
     "NEXT\n"
     "PRINT \" i=\"; i\n",
     "",
     "12 i=2\r\n", 0},
    {"end_stops_the_program",
     "SUB Stop\n"
     "  PRINT \"in sub\"\n"
     "  END\n"
     "END SUB\n"
     "PRINT \"before\"\n"
     "Stop\n"
     "PRINT \"after\"\n",
     "",
     "before\r\nin sub\r\n", 0},
    {"labels_stand_on_their_own",
     "start:\n"
     "PRINT \"a\"\n"
     "middle: PRINT \"b\"\n"
     "CLS: PRINT \"c\"\n",
     "",
     "a\r\nb\r\n\x1b""[1;1H\x1b""[2Jc\r\n", 0},
    {"input_with_a_prompt_reads_a_line",
     "DIM s$\n"
     "INPUT \"name? \"; s$\n"
     "PRINT \"[\" + s$ + \"]\"\n",
     "Ada\n",
     "name? [Ada]\r\n", 0},
    {"input_without_a_prompt_prints_nothing_first",
     "DIM s$\n"
     "INPUT s$\n"
     "PRINT \"[\" + s$ + \"]\"\n",
     "Bob\n",
     "[Bob]\r\n", 0},
    {"input_at_the_end_of_input_gives_the_empty_text",
     "DIM s$\n"
     "s$ = \"old\"\n"
     "INPUT \"? \", s$\n"
     "PRINT \"[\" + s$ + \"]\"\n",
     "",
     "? []\r\n", 0},
    // 6. SUB and FUNCTION
    {"recursive_factorial_and_fibonacci",
     "FUNCTION fact(n AS INTEGER) AS DOUBLE\n"
     "  IF n <= 1 THEN fact = 1 ELSE fact = n * fact(n - 1)\n"
     "END FUNCTION\n"
     "FUNCTION fib(n AS INTEGER) AS INTEGER\n"
     "  IF n < 2 THEN\n"
     "    fib = n\n"
     "  ELSE\n"
     "    fib = fib(n - 1) + fib(n - 2)\n"
     "  END IF\n"
     "END FUNCTION\n"
     "DIM i AS INTEGER\n"
     "FOR i = 0 TO 10: PRINT fib(i); \" \";: NEXT\n"
     "PRINT\n"
     "PRINT fact(20); \" \"; fact(1)\n",
     "",
     "0 1 1 2 3 5 8 13 21 34 55 \r\n2.432902008176640E+0018 1\r\n", 0},
    {"result_kept_across_a_recursive_call",
     "FUNCTION sum(n AS INTEGER) AS INTEGER\n"
     "  sum = n\n"
     "  IF n > 0 THEN sum = sum + sum(n - 1)\n"
     "END FUNCTION\n"
     "PRINT sum(4)\n",
     "",
     "10\r\n", 0},
    {"sub_call_forms",
     "SUB Show(a AS INTEGER, b$)\n"
     "  PRINT a; b$\n"
     "END SUB\n"
     "SUB Hello\n"
     "  PRINT \"hello\"\n"
     "END SUB\n"
     "Show 1, \"x\"\n"
     "CALL Show(2, \"y\")\n"
     "Show(3, \"z\")\n"
     "Hello\n"
     "CALL Hello\n",
     "",
     "1x\r\n2y\r\n3z\r\nhello\r\nhello\r\n", 0},
    {"byval_numbers_are_copies_byref_numbers_are_shared",
     "SUB Change(BYVAL a AS INTEGER, BYREF b AS INTEGER, c AS DOUBLE)\n"
     "  a = a + 1: b = b + 1: c = c + 1\n"
     "END SUB\n"
     "DIM x AS INTEGER, y AS INTEGER, z AS DOUBLE\n"
     "x = 1: y = 1: z = 1\n"
     "Change x, y, z\n"
     "PRINT x; y; z\n",
     "",
     "121\r\n", 0},
    {"byref_strings_and_modified_byval_strings",
     "SUB Grow(BYREF s$, t$)\n"
     "  s$ = s$ + \"!\"\n"
     "  t$ = t$ + \"?\"\n"
     "  PRINT t$\n"
     "END SUB\n"
     "DIM a$, b$\n"
     "a$ = \"hi\": b$ = \"ho\"\n"
     "Grow a$, b$\n"
     "Grow a$, b$\n"
     "PRINT a$; \" \"; b$\n",
     "",
     "ho?\r\nho?\r\nhi!! ho\r\n", 0},
    {"byref_passes_on_through_a_byref_parameter",
     "SUB Inner(BYREF n AS INTEGER)\n"
     "  n = n * 10\n"
     "END SUB\n"
     "SUB Outer(BYREF n AS INTEGER, BYVAL m AS INTEGER)\n"
     "  Inner n\n"
     "  Inner m\n"
     "  PRINT m\n"
     "END SUB\n"
     "DIM v AS INTEGER\n"
     "v = 2\n"
     "Outer v, 3\n"
     "PRINT v\n",
     "",
     "30\r\n20\r\n", 0},
    {"arguments_take_the_parameter_type",
     "SUB Show(b AS BYTE, i AS INTEGER, s AS SINGLE)\n"
     "  PRINT b; \" \"; i; \" \"; s\n"
     "END SUB\n"
     "Show 257, 2.5, 0.1\n",
     "",
     "1 2 0.100000001490116\r\n", 0},
    {"static_locals_keep_their_values",
     "SUB Count\n"
     "  DIM calls AS INTEGER, trail$\n"
     "  calls = calls + 1\n"
     "  trail$ = trail$ + \"*\"\n"
     "  PRINT calls; trail$\n"
     "END SUB\n"
     "Count\n"
     "Count\n"
     "Count\n",
     "",
     "1*\r\n2**\r\n3***\r\n", 0},
    {"function_results",
     "FUNCTION Unset AS INTEGER\n"
     "END FUNCTION\n"
     "FUNCTION Half(x AS DOUBLE) AS INTEGER\n"
     "  Half = x / 2\n"
     "END FUNCTION\n"
     "FUNCTION Greet$(who$)\n"
     "  Greet$ = \"hi \" + who$\n"
     "END FUNCTION\n"
     "FUNCTION Early AS INTEGER\n"
     "  Early = 1\n"
     "  EXIT FUNCTION\n"
     "  Early = 2\n"
     "END FUNCTION\n"
     "PRINT Unset; \" \"; Half(5); \" \"; Half(7); \" \"; Greet$(\"bo\"); \" \"; Early; \" \"; Early()\n",
     "",
     "0 2 4 hi bo 1 1\r\n", 0},
    {"exit_sub_returns_at_once",
     "SUB Check(n AS INTEGER)\n"
     "  IF n < 0 THEN EXIT SUB\n"
     "  PRINT n;\n"
     "END SUB\n"
     "Check 1: Check -1: Check 2\n"
     "PRINT\n",
     "",
     "12\r\n", 0},
    {"string_result_from_a_byval_parameter",
     "FUNCTION Shout$(s$)\n"
     "  s$ = s$ + \"!\"\n"
     "  Shout$ = s$\n"
     "END FUNCTION\n"
     "DIM a$, b$\n"
     "a$ = Shout$(\"hey\")\n"
     "b$ = \"other\" + Shout$(\"you\")\n"
     "PRINT a$; \" \"; b$\n",
     "",
     "hey! otheryou!\r\n", 0},
    {"functions_and_subs_see_globals",
     "DIM total AS INTEGER\n"
     "SUB Add(n AS INTEGER)\n"
     "  total = total + n\n"
     "END SUB\n"
     "FUNCTION Twice AS INTEGER\n"
     "  Twice = total * 2\n"
     "END FUNCTION\n"
     "Add 3: Add 4\n"
     "PRINT total; Twice\n",
     "",
     "714\r\n", 0},
    // 7. Built-in functions
    {"text_functions",
     "DIM s$\n"
     "s$ = \"  ab c  \"\n"
     "PRINT \"[\"; LTRIM$(s$); \"][\"; RTRIM$(s$); \"][\"; LEFT$(\"hello\", 2); \"][\"; RIGHT$(\"hello\", 3); \"]\"\n"
     "PRINT \"[\"; LEFT$(\"hi\", 5); \"][\"; LEFT$(\"hi\", -1); \"][\"; RIGHT$(\"hi\", 0); \"][\"; STRING$(3, \"xy\"); \"][\"; SPACE$(2); \"][\"; STRING$(0, \"x\"); \"]\"\n",
     "",
     "[ab c  ][  ab c][he][llo]\r\n[hi][][][xxx][  ][]\r\n", 0},
    {"chr_asc_len",
     "PRINT CHR$(72) + CHR$(105); \" \"; ASC(\"A\"); \" \"; ASC(\"\"); \" \"; ASC(CHR$(200)); \" \"; LEN(\"four\"); \" \"; LEN(\"\")\n",
     "",
     "Hi 65 0 200 4 0\r\n", 0},
    {"str_and_hex",
     "DIM d AS DWORD, b AS BYTE\n"
     "d = 4294967295: b = 255\n"
     "PRINT STR$(5); \"|\"; STR$(-1.5); \"|\"; STR$(d); \"|\"; STR$(b); \"|\"; STR$(1 / 3)\n"
     "PRINT HEX$(255); \" \"; HEX$(-1); \" \"; HEX$(0); \" \"; RIGHT$(HEX$(4096), 4)\n",
     "",
     "5|-1.5|4294967295|255|0.333333333333333\r\n000000FF FFFFFFFF 00000000 1000\r\n", 0},
    {"pi_and_timer",
     "DIM x AS DOUBLE\n"
     "x = PI\n"
     "PRINT x; \" \"; PI\n"
     "IF TIMER >= 0 THEN PRINT \"timer ok\"\n",
     "",
     "3.141592653589793 3.141592653589793\r\ntimer ok\r\n", 0},
    // 8. Screen, keyboard and sound
    {"screen_statements_write_their_sequences",
     "CLS\n"
     "COLOR 15, 1\n"
     "LOCATE 4, 30\n"
     "BEEP\n"
     "COLOR 7, 0\n"
     "SLEEP 0\n"
     "PRINT \"done\"\n",
     "",
     "\x1b""[1;1H\x1b""[2J\x1b""[1;37;44m\x1b""[4;30H\x07""\x1b""[0;37;40mdone\r\n", 0},
    {"pause_waits_for_a_key",
     "PRINT \"a\"\n"
     "PAUSE\n"
     "PRINT \"b\"\n",
     "x",
     "a\r\nPress a key to continue...\r\nb\r\n", 0},
    {"cursor_queries_without_a_terminal_give_zero",
     "DIM r AS INTEGER\n"
     "r = CSRLIN\n"
     "PRINT \"row\"; r; \" col\"; POS\n",
     "",
     "\x1b""[6nrow0 col\x1b""[6n0\r\n", 0},
};

// The full test name is built from the prefix, the suite, the test and the row's own part, as in
// Constructs/CoreLanguage.PrintsExactly/power, which is the form a --gtest_filter pattern has to
// match. The last part comes from program_case_name; GoogleTest wants it unique within this table
// and made of letters, digits and underscores, so a new row needs a name that no other row has.
// The table must stand above this line, because its size is taken from the array itself; a new row
// needs no other change.
INSTANTIATE_TEST_SUITE_P(Constructs, CoreLanguage, testing::ValuesIn(kCases),
                         qxc_test::program_case_name);

}  // namespace
