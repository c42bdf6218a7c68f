// Malformed or ill-typed program text in, every diagnostic out: its exact
// line:col and message, with the note where one points at the start of a
// block. One bad construct gives one message (no cascade), and a run shows
// every mistake in source order.
#include <string>

#include <gtest/gtest.h>

#include "compile.h"

namespace {

// A row is one program with the complete list of messages it must produce. The test reduces the
// rendered text to its message lines and compares them with messages as a single string, so a row
// fails on an extra message, a lost one or a changed order as well as on a wrong word. To add a
// row, count lines and columns from 1 and put a note right after the error it belongs to.
struct Case {
    // Becomes the last part of the test's name, so it may hold just letters, digits and
    // underscores and must be unique within the table; GoogleTest refuses the suite otherwise.
    const char* name;
    // Blanks and line ends matter here, since a message about something absent is placed where the
    // parser stopped. In the row with "x = " the blank after = is column 4, so the expected value
    // is reported at column 5, the line end.
    const char* source;
    const char* messages;  // every "t.bas:line:col: ..." line, in order
};

// The message lines of the rendered diagnostics, without the source lines
// and carets under them.
std::string message_lines(const std::string& rendered) {
    // Walks the text line by line and copies the lines that begin with the file name. From the
    // rendering of the misspelled total in the last test below it would keep the line starting
    // t.bas:2:2: and drop the indented source line and the caret line.
    std::string out;
    size_t start = 0;
    while (start < rendered.size()) {
        size_t end = rendered.find('\n', start);
        // Without a final line break, the rest of the string is the last line; start then becomes
        // size + 1 and the loop ends.
        if (end == std::string::npos) end = rendered.size();
        // The 6 is the length of "t.bas:" and must change with it. Source lines are rendered with
        // an indent of four blanks, so program text that itself starts with t.bas: does not match.
        // The + 1 takes the line break along; substr cuts the count short when there is none.
        if (rendered.compare(start, 6, "t.bas:") == 0) out += rendered.substr(start, end - start + 1);
        start = end + 1;
    }
    return out;
}

// Carries no state of its own. It exists so that the rows of kCases run as separate tests with a
// compile of their own: a failure in one row leaves the others running, and a single row can be
// picked by its name.
class CoreDiagnostics : public testing::TestWithParam<Case> {};

// Goes through compile_source instead of calling lexer, parser and checker in turn as the checker
// tests do, so a row can hold a mistake of whichever kind: an unclosed string, an IF without THEN
// or an undeclared name. Texts are compared to the letter, so rewording a diagnostic means
// changing its rows here too.
TEST_P(CoreDiagnostics, ExactPlacesAndMessages) {
    const Case& c = GetParam();
    // The name given here becomes the prefix of the messages; message_lines and the table both
    // rely on it being t.bas.
    qxc::CompileResult r = qxc::compile_source("t.bas", c.source);
    // Stops the row when the program is accepted, since there is then no refusal to compare; the
    // source is printed to show which program got through.
    ASSERT_FALSE(r.ok) << "compiled:\n" << c.source;
    // On a mismatch the full rendering is printed as well, with the source lines and carets that
    // the comparison left out.
    EXPECT_EQ(message_lines(r.diagnostics), c.messages) << r.diagnostics;
}

// A string and number mixed in an operation are reported on the operator, a wrong argument kind on
// the argument, a wrong count on the called name. Recovery is pinned too: after a syntax error
// parsing resumes on the next line, and an outer closer still closes its block after the inner
// error. ELSEIF after ELSE gives two messages, as END IF then finds no open IF. In
// byref_with_a_constant the parameter is DOUBLE because a numeric CONST is DOUBLE as well, which
// leaves being a constant as the sole reason for the refusal.
const Case kCases[] = {
    // Blocks left open: the closer that is missing, and where its block starts
    {"missing_end_if",
     "IF 1 THEN\n"
     "  PRINT 1\n",
     "t.bas:3:1: error: missing END IF; this IF is never closed\n"
     "t.bas:1:1: note: the IF starts here\n"},
    {"missing_next",
     "DIM i AS INTEGER\n"
     "FOR i = 1 TO 2\n"
     "  PRINT i\n",
     "t.bas:4:1: error: missing NEXT; this FOR is never closed\n"
     "t.bas:2:1: note: the FOR starts here\n"},
    {"missing_wend",
     "WHILE 1\n"
     "  PRINT 1\n",
     "t.bas:3:1: error: missing WEND; this WHILE is never closed\n"
     "t.bas:1:1: note: the WHILE starts here\n"},
    {"missing_loop",
     "DO\n"
     "  PRINT 1\n",
     "t.bas:3:1: error: missing LOOP; this DO is never closed\n"
     "t.bas:1:1: note: the DO starts here\n"},
    {"missing_end_sub",
     "SUB Show\n"
     "  PRINT 1\n",
     "t.bas:3:1: error: missing END SUB; add it after the last statement of the procedure\n"
     "t.bas:1:1: note: the SUB starts here\n"},
    {"missing_end_function",
     "FUNCTION f AS INTEGER\n"
     "  f = 1\n",
     "t.bas:3:1: error: missing END FUNCTION; add it after the last statement of the procedure\n"
     "t.bas:1:1: note: the FUNCTION starts here\n"},
    {"missing_next_before_end_sub",
     "SUB Show\n"
     "  DIM i AS INTEGER\n"
     "  FOR i = 1 TO 2\n"
     "    PRINT i\n"
     "END SUB\n",
     "t.bas:5:1: error: missing NEXT; this FOR is never closed\n"
     "t.bas:3:3: note: the FOR starts here\n"},
    {"missing_end_if_before_wend",
     "WHILE 1\n"
     "  IF 1 THEN\n"
     "    PRINT 1\n"
     "WEND\n",
     "t.bas:4:1: error: missing END IF; this IF is never closed\n"
     "t.bas:2:3: note: the IF starts here\n"},
    {"end_function_closing_a_sub",
     "SUB Show\n"
     "END FUNCTION\n",
     "t.bas:2:5: error: expected END SUB, found END FUNCTION\n"
     "t.bas:1:1: note: the SUB starts here\n"},
    {"closers_without_openers",
     "WEND\n"
     "NEXT\n"
     "LOOP\n"
     "END IF\n"
     "ELSE\n"
     "END SUB\n",
     "t.bas:1:1: error: WEND without WHILE\n"
     "t.bas:2:1: error: NEXT without FOR\n"
     "t.bas:3:1: error: LOOP without DO\n"
     "t.bas:4:1: error: END IF without IF\n"
     "t.bas:5:1: error: ELSE without IF\n"
     "t.bas:6:1: error: END SUB without SUB\n"},
    {"next_with_the_wrong_variable",
     "DIM i AS INTEGER, j AS INTEGER\n"
     "FOR i = 1 TO 2\n"
     "NEXT j\n",
     "t.bas:3:6: error: NEXT j does not match FOR i\n"
     "t.bas:2:1: note: the FOR starts here\n"},
    {"do_with_two_conditions",
     "DO WHILE 1\n"
     "LOOP UNTIL 0\n",
     "t.bas:2:6: error: a DO loop can test its condition at the top or at the bottom, not both\n"},
    {"else_not_last",
     "IF 1 THEN\n"
     "ELSE\n"
     "ELSEIF 0 THEN\n"
     "END IF\n",
     "t.bas:3:1: error: ELSE must be the last branch of IF\n"
     "t.bas:4:1: error: END IF without IF\n"},
    {"procedure_inside_a_block",
     "IF 1 THEN\n"
     "  SUB Inner\n"
     "  END SUB\n"
     "END IF\n",
     "t.bas:2:3: error: a SUB cannot be defined inside another block; move it to the top level\n"},
    // Statement and expression syntax
    {"missing_then",
     "IF 1 PRINT 1\n",
     "t.bas:1:6: error: expected THEN after the condition of IF, found PRINT\n"},
    {"missing_to",
     "DIM i AS INTEGER\n"
     "FOR i = 1 5\n"
     "NEXT\n",
     "t.bas:2:11: error: expected TO and the limit of the FOR loop, found the number 5\n"},
    {"missing_value",
     "DIM x AS INTEGER\n"
     "x = \n",
     "t.bas:2:5: error: expected a value, found the end of the line\n"},
    {"unclosed_parenthesis",
     "PRINT (1 + 2\n",
     "t.bas:1:13: error: expected ')' to close the parenthesis, found the end of the line\n"},
    {"print_items_without_separator",
     "PRINT 1 2\n",
     "t.bas:1:9: error: expected ';' or ',' between PRINT items, found the number 2\n"},
    {"exit_without_what",
     "EXIT\n",
     "t.bas:1:5: error: expected FOR, WHILE, DO, SUB or FUNCTION after EXIT, found the end of the line\n"},
    {"dim_without_type",
     "DIM count\n",
     "t.bas:1:10: error: expected AS and a type after 'count' (for example DIM count AS INTEGER)\n"},
    {"dim_unknown_type",
     "DIM count AS NUMBER\n",
     "t.bas:1:14: error: 'NUMBER' is not a type; declare it with TYPE NUMBER ... END TYPE, or use BYTE, SHORT, WORD, "
     "INTEGER, DWORD, LONGINT, ULONGINT, SINGLE, DOUBLE, EXTENDED or STRING\n"},
    {"dollar_name_with_numeric_type",
     "DIM a$ AS INTEGER\n",
     "t.bas:1:5: error: a name ending in '$' is a STRING; it cannot be declared AS INTEGER\n"},
    {"function_without_result_type",
     "FUNCTION f\n"
     "END FUNCTION\n",
     "t.bas:1:11: error: expected AS and the result type after FUNCTION f\n"},
    {"parameter_without_type",
     "SUB s(n)\n"
     "END SUB\n",
     "t.bas:1:8: error: expected AS and a type after the parameter 'n'\n"},
    {"unclosed_string",
     "PRINT \"abc\n"
     "PRINT 1\n",
     "t.bas:1:7: error: this string has no closing quote; add \" before the line end\n"},
    {"bad_hex_literal",
     "PRINT &HZ\n",
     "t.bas:1:7: error: expected hexadecimal digits after &H\n"},
    {"several_errors_in_one_run",
     "PRINT 1 2\n"
     "IF 1 PRINT 2\n"
     "DIM x\n"
     "PRINT \"abc\n",
     "t.bas:1:9: error: expected ';' or ',' between PRINT items, found the number 2\n"
     "t.bas:2:6: error: expected THEN after the condition of IF, found PRINT\n"
     "t.bas:3:6: error: expected AS and a type after 'x' (for example DIM x AS INTEGER)\n"
     "t.bas:4:7: error: this string has no closing quote; add \" before the line end\n"},
    // Names
    {"misspelled_variable",
     "DIM total AS INTEGER\n"
     "totl = 1\n",
     "t.bas:2:1: error: 'totl' is not declared; did you mean 'total'?\n"},
    {"misspelled_function",
     "PRINT LEFT(\"abc\", 1)\n",
     "t.bas:1:7: error: 'LEFT' is not declared; did you mean 'LEFT$'?\n"},
    {"misspelled_statement",
     "PRNT 1\n",
     "t.bas:1:1: error: unknown statement 'PRNT'; did you mean 'PRINT'?\n"},
    {"undeclared_variable",
     "count = 1\n"
     "PRINT name$\n",
     "t.bas:1:1: error: 'count' is not declared; declare it with DIM count AS INTEGER (or another type)\n"
     "t.bas:2:7: error: 'name$' is not declared; declare it with DIM name$ (or another type)\n"},
    {"declared_twice",
     "DIM a AS INTEGER\n"
     "DIM A AS DOUBLE\n",
     "t.bas:2:5: error: 'A' is already declared\n"
     "t.bas:1:5: note: the first declaration is here\n"},
    {"builtin_name_as_variable",
     "DIM len AS INTEGER\n"
     "DIM integer AS INTEGER\n",
     "t.bas:1:5: error: 'len' is the name of a built-in; choose another name\n"
     "t.bas:2:5: error: 'integer' is the name of a built-in; choose another name\n"},
    {"procedure_defined_twice",
     "SUB s\n"
     "END SUB\n"
     "SUB S\n"
     "END SUB\n",
     "t.bas:3:5: error: 'S' is already defined\n"
     "t.bas:1:5: note: the first definition is here\n"},
    {"variable_named_like_a_procedure",
     "SUB s\n"
     "END SUB\n"
     "DIM s AS INTEGER\n",
     "t.bas:3:5: error: 's' is already the name of a procedure\n"
     "t.bas:1:5: note: the procedure is defined here\n"},
    // Types
    {"string_assigned_to_a_number",
     "DIM i AS INTEGER\n"
     "i = \"x\"\n",
     "t.bas:2:5: error: cannot assign a string to i, which is INTEGER\n"},
    {"number_assigned_to_a_string",
     "DIM s$\n"
     "s$ = 1\n",
     "t.bas:2:6: error: cannot assign a number to s$, which is STRING; use STR$ to turn the number into text\n"},
    {"string_where_a_number_belongs",
     "DIM s$\n"
     "PRINT s$ * 2\n"
     "PRINT -s$\n"
     "PRINT NOT s$\n"
     "COLOR s$, 1\n"
     "PRINT CHR$(s$)\n",
     "t.bas:2:10: error: '*' cannot combine a string with a number; use STR$ to turn the number into text\n"
     "t.bas:3:7: error: '-' needs a number, not a string\n"
     "t.bas:4:7: error: NOT needs a number, not a string\n"
     "t.bas:5:7: error: argument 1 of COLOR foreground, background must be a number, not a string\n"
     "t.bas:6:12: error: argument 1 of CHR$(code) must be a number, not a string\n"},
    {"number_where_a_string_belongs",
     "PRINT LEN(5)\n"
     "PRINT LEFT$(1, 2)\n",
     "t.bas:1:11: error: argument 1 of LEN(text) must be a string, not a number\n"
     "t.bas:2:13: error: argument 1 of LEFT$(text, count) must be a string, not a number\n"},
    {"string_and_number_combined",
     "PRINT \"a\" + 1\n"
     "PRINT 1 < \"a\"\n",
     "t.bas:1:11: error: '+' cannot combine a string with a number; use STR$ to turn the number into text\n"
     "t.bas:2:9: error: '<' cannot combine a number with a string\n"},
    {"string_condition",
     "DIM s$\n"
     "IF s$ THEN PRINT 1\n"
     "WHILE s$\n"
     "WEND\n",
     "t.bas:2:4: error: the condition of IF is a string; compare it, for example: s <> \"\"\n"
     "t.bas:3:7: error: the condition of WHILE is a string; compare it, for example: s <> \"\"\n"},
    {"string_for_limits",
     "DIM i AS INTEGER\n"
     "FOR i = \"a\" TO 2 STEP \"b\"\n"
     "NEXT\n",
     "t.bas:2:9: error: the start of FOR must be a number, not a string\n"
     "t.bas:2:23: error: the STEP of FOR must be a number, not a string\n"},
    {"string_for_index",
     "DIM s$\n"
     "FOR s$ = 1 TO 2\n"
     "NEXT\n",
     "t.bas:2:5: error: the index of FOR must be a numeric variable\n"},
    {"const_not_known_when_compiling",
     "DIM x AS INTEGER\n"
     "CONST c = x + 1\n",
     "t.bas:2:13: error: the value of a CONST must be a number or a string known when compiling\n"},
    {"const_dollar_name_with_a_number",
     "CONST c$ = 1\n",
     "t.bas:1:7: error: 'c$' ends in '$' but its value is a number\n"},
    // Calls and arguments
    {"builtin_function_argument_count",
     "PRINT LEFT$(\"a\")\n"
     "PRINT LEN(\"a\", 2)\n",
     "t.bas:1:7: error: LEFT$(text, count) takes 2 arguments, not 1\n"
     "t.bas:2:7: error: LEN(text) takes 1 argument, not 2\n"},
    {"builtin_statement_argument_count",
     "COLOR 1\n"
     "CLS 1\n",
     "t.bas:1:1: error: COLOR foreground, background takes 2 arguments, not 1\n"
     "t.bas:2:1: error: CLS takes 0 arguments, not 1\n"},
    {"procedure_argument_count",
     "SUB s(a AS INTEGER)\n"
     "END SUB\n"
     "FUNCTION f(a AS INTEGER, b AS INTEGER) AS INTEGER\n"
     "END FUNCTION\n"
     "s 1, 2\n"
     "PRINT f(1)\n",
     "t.bas:5:1: error: SUB s takes 1 argument, not 2\n"
     "t.bas:6:7: error: FUNCTION f takes 2 arguments, not 1\n"},
    {"procedure_argument_kind",
     "SUB s(a AS INTEGER, b$)\n"
     "END SUB\n"
     "s \"x\", 2\n",
     "t.bas:3:3: error: argument 1 of s must be a number, not a string\n"
     "t.bas:3:8: error: argument 2 of s must be a string, not a number\n"},
    {"function_used_as_a_sub",
     "FUNCTION f AS INTEGER\n"
     "END FUNCTION\n"
     "f\n"
     "CALL f\n",
     "t.bas:3:1: error: 'f' is a FUNCTION; use its value, for example: x = f\n"
     "t.bas:4:6: error: 'f' is a FUNCTION; use its value, for example: x = f\n"},
    {"sub_used_as_a_value",
     "SUB s\n"
     "END SUB\n"
     "PRINT s\n"
     "PRINT s(1) + 1\n",
     "t.bas:3:7: error: 's' is a SUB and gives no value; call it as a statement: s\n"
     "t.bas:4:7: error: 's' is a SUB and gives no value; call it as a statement: s\n"},
    {"statement_used_as_a_value",
     "PRINT CLS\n",
     "t.bas:1:7: error: CLS is a statement and gives no value\n"},
    {"value_used_as_a_statement",
     "DIM x AS INTEGER\n"
     "LEN \"a\"\n"
     "x\n",
     "t.bas:2:1: error: 'LEN' is a value, not a statement; use it in an expression or assign it\n"
     "t.bas:3:1: error: 'x' is a value, not a statement; use it in an expression or assign it\n"},
    {"byref_with_an_expression",
     "SUB s(BYREF n AS INTEGER)\n"
     "END SUB\n"
     "DIM i AS INTEGER\n"
     "s i + 1\n"
     "s 3\n",
     "t.bas:4:5: error: argument 1 of s is passed BYREF and must be an INTEGER variable or array element\n"
     "t.bas:5:3: error: argument 1 of s is passed BYREF and must be an INTEGER variable or array element\n"},
    {"byref_with_another_type",
     "SUB s(BYREF n AS INTEGER, BYREF t$)\n"
     "END SUB\n"
     "DIM d AS DOUBLE, u$\n"
     "s d, u$\n",
     "t.bas:4:3: error: argument 1 of s is passed BYREF and must be an INTEGER variable or array element\n"},
    {"byref_with_a_constant",
     "CONST c = 1\n"
     "SUB s(BYREF n AS DOUBLE)\n"
     "END SUB\n"
     "s c\n",
     "t.bas:4:3: error: argument 1 of s is passed BYREF and must be a DOUBLE variable or array element\n"},
    // Assignments, EXIT and INPUT
    {"assigning_to_a_const",
     "CONST c = 1\n"
     "c = 2\n",
     "t.bas:2:1: error: 'c' is a CONST and cannot be changed\n"},
    {"assigning_to_a_sub_or_a_function_outside_it",
     "SUB s\n"
     "END SUB\n"
     "FUNCTION f AS INTEGER\n"
     "END FUNCTION\n"
     "s = 1\n"
     "f = 2\n",
     "t.bas:5:1: error: 's' is a SUB; it cannot be assigned\n"
     "t.bas:6:1: error: 'f' is a FUNCTION; its result can be set only inside it\n"},
    {"const_as_for_index",
     "CONST c = 1\n"
     "FOR c = 1 TO 2\n"
     "NEXT\n",
     "t.bas:2:5: error: the index of FOR must be a numeric variable\n"},
    {"exit_outside_its_loop",
     "EXIT FOR\n"
     "WHILE 1\n"
     "  EXIT DO\n"
     "WEND\n"
     "DO\n"
     "  EXIT WHILE\n"
     "LOOP\n",
     "t.bas:1:1: error: EXIT FOR outside a FOR loop\n"
     "t.bas:3:3: error: EXIT DO outside a DO loop\n"
     "t.bas:6:3: error: EXIT WHILE outside a WHILE loop\n"},
    {"exit_outside_its_procedure",
     "EXIT SUB\n"
     "SUB s\n"
     "  EXIT FUNCTION\n"
     "END SUB\n"
     "FUNCTION f AS INTEGER\n"
     "  EXIT SUB\n"
     "END FUNCTION\n",
     "t.bas:1:1: error: EXIT SUB outside a SUB\n"
     "t.bas:3:3: error: EXIT FUNCTION outside a FUNCTION\n"
     "t.bas:6:3: error: EXIT SUB outside a SUB\n"},
    {"input_into_a_function_result",
     "FUNCTION f$\n"
     "  INPUT f$\n"
     "END FUNCTION\n",
     "t.bas:2:9: error: INPUT cannot read into the result of FUNCTION f$; read into a variable and assign that\n"},
    {"input_into_what_is_not_a_variable",
     "INPUT \"x\"; 5\n",
     "t.bas:1:12: error: expected a variable to INPUT into, found the number 5\n"},
};

// The generator gives names such as
// Diagnostics/CoreDiagnostics.ExactPlacesAndMessages/missing_end_if. Without it rows would be
// numbered, and inserting one would rename those after it.
INSTANTIATE_TEST_SUITE_P(Diagnostics, CoreDiagnostics, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Covers what message_lines throws away: the source line and the marker under it, compared blank
// for blank.
TEST(CoreDiagnosticsRendering, SourceLineAndCaretUnderThePlace) {
    // The tab before totl counts as one column, so the name is at column 2. The name lacks one
    // letter of total, which is close enough to bring the suggestion.
    qxc::CompileResult r = qxc::compile_source("t.bas", "DIM total AS INTEGER\n\ttotl = 1\n");
    // The source line is indented by four blanks and printed with its tab. The marker line repeats
    // the same blanks and the same tab instead of turning the tab into blanks, so the caret stays
    // under the name whatever the tab width. The marker ^~~~ is four characters long, the length
    // of totl.
    EXPECT_EQ(r.diagnostics,
              "t.bas:2:2: error: 'totl' is not declared; did you mean 'total'?\n"
              "    \ttotl = 1\n"
              "    \t^~~~\n");
    // The count is of errors, not of rendered lines: three lines, one error.
    EXPECT_EQ(r.error_count, 1u);
}

}  // namespace
