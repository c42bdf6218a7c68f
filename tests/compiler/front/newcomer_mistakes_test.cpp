// The mistakes a BASIC programmer most often makes, each with the one
// message it must give: located, naming the fix, and no follow-on errors.
#include <gtest/gtest.h>

#include <string>

#include "compile.h"

namespace {

// One row pairs a whole program with the one line the compiler must print first for it. The rows
// hold nothing else, so a new mistake is covered by adding a row; the test body stays as it is.
struct Mistake {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must not occur twice in the table; googletest refuses the suite otherwise.
    const char* name;
    // Each program ends in a newline, which matters for errors found at the end of the text:
    // missing_end_if has four lines, so its error stands at 5:1, the empty line after the last
    // newline.
    const char* source;
    // Compared for equality, from the file name to the last word, so any change to a message's
    // wording or place in the compiler needs the same change here. The source excerpt and caret
    // lines that follow are not part of it.
    const char* first_line;  // the whole first line of the diagnostics
};

// Lines and columns count from 1. An error about something absent stands where it was expected: in
// missing_then, IF x > 1 has 8 characters, so the place is 2:9, one past the end. An error about a
// wrong word stands at that word: in DIM x AS INTEGR the type begins at column 10. The row
// undeclared_variable_used_often uses cnt four times and still allows one error, so later uses of
// a reported name must stay silent.
const Mistake kMistakes[] = {
    // Blocks left open.
    {"missing_end_if", "DIM x AS INTEGER\nIF x > 0 THEN\n  PRINT x\nPRINT \"done\"\n",
     "prog.bas:5:1: error: missing END IF; this IF is never closed"},
    {"missing_next", "DIM i AS INTEGER\nFOR i = 1 TO 3\n  PRINT i\nPRINT \"done\"\n",
     "prog.bas:5:1: error: missing NEXT; this FOR is never closed"},
    {"missing_wend", "DIM i AS INTEGER\nWHILE i < 3\n  i = i + 1\nPRINT i\n",
     "prog.bas:5:1: error: missing WEND; this WHILE is never closed"},
    {"missing_loop", "DIM i AS INTEGER\nDO\n  i = i + 1\nPRINT i\n",
     "prog.bas:5:1: error: missing LOOP; this DO is never closed"},
    {"missing_end_sub", "SUB greet\n  PRINT \"hi\"\n\ngreet\n",
     "prog.bas:5:1: error: missing END SUB; add it after the last statement of the procedure"},
    {"missing_end_function", "FUNCTION twice(n AS INTEGER) AS INTEGER\n  twice = n * 2\n\nPRINT twice(2)\n",
     "prog.bas:5:1: error: missing END FUNCTION; add it after the last statement of the procedure"},
    // Keywords mistyped.
    {"misspelled_print", "PRNT \"hello\"\n", "prog.bas:1:1: error: unknown statement 'PRNT'; did you mean 'PRINT'?"},
    {"misspelled_while", "DIM i AS INTEGER\nWHIEL i < 3\n  i = i + 1\nWEND\n",
     "prog.bas:2:1: error: unknown statement 'WHIEL'; did you mean 'WHILE'?"},
    {"misspelled_for", "DIM i AS INTEGER\nFRO i = 1 TO 3\n  PRINT i\nNEXT i\n",
     "prog.bas:2:1: error: unknown statement 'FRO'; did you mean 'FOR'?"},
    {"misspelled_builtin_statement", "LOCTE 1, 1\n",
     "prog.bas:1:1: error: unknown statement 'LOCTE'; did you mean 'LOCATE'?"},
    {"endif_as_one_word", "DIM x AS INTEGER\nIF x = 0 THEN\n  PRINT \"zero\"\nENDIF\n",
     "prog.bas:4:1: error: write END IF as two words"},
    {"end_if_misspelled", "DIM x AS INTEGER\nIF x = 0 THEN\n  PRINT \"zero\"\nEND FI\n",
     "prog.bas:4:5: error: expected END IF to close the IF, found END FI"},
    {"end_sub_misspelled", "SUB greet\n  PRINT \"hi\"\nEND SBU\ngreet\n",
     "prog.bas:3:5: error: expected END SUB, found END SBU"},
    {"else_if_as_two_words", "DIM x AS INTEGER\nIF x = 1 THEN\n  PRINT 1\nELSE IF x = 2 THEN\n  PRINT 2\nEND IF\n",
     "prog.bas:4:1: error: write ELSEIF as one word; ELSE IF opens a new IF that needs its own END IF"},
    {"missing_then", "DIM x AS INTEGER\nIF x > 1\n  PRINT x\nEND IF\n",
     "prog.bas:2:9: error: expected THEN after the condition of IF, found the end of the line"},
    {"goto", "start:\nPRINT \"x\"\nGOTO start\n",
     "prog.bas:3:1: error: GOTO is not part of Quelbrix; repeat with WHILE, DO ... LOOP or FOR (leave early with "
     "EXIT) and choose with IF ... ELSE"},
    {"gosub", "GOSUB work\nEND\nwork:\nPRINT \"x\"\n",
     "prog.bas:1:1: error: GOSUB is not part of Quelbrix; put the lines in a SUB and call it by its name"},
    {"misspelled_type", "DIM x AS INTEGR\n", "prog.bas:1:10: error: 'INTEGR' is not a type; did you mean 'INTEGER'?"},
    // Names.
    {"misspelled_variable", "DIM total AS INTEGER\ntotal = 5\nPRINT totl\n",
     "prog.bas:3:7: error: 'totl' is not declared; did you mean 'total'?"},
    {"undeclared_variable_used_often", "cnt = 1\ncnt = cnt + 1\nPRINT cnt\n",
     "prog.bas:1:1: error: 'cnt' is not declared; declare it with DIM cnt AS INTEGER (or another type)"},
    {"misspelled_sub", "SUB greet\n  PRINT \"hi\"\nEND SUB\ngret\n",
     "prog.bas:4:1: error: unknown statement 'gret'; did you mean 'greet'?"},
    {"keyword_as_variable", "DIM next AS INTEGER\n",
     "prog.bas:1:5: error: 'next' is a keyword and cannot name a variable; choose another name"},
    {"duplicate_declaration", "DIM x AS INTEGER\nDIM x AS INTEGER\n", "prog.bas:2:5: error: 'x' is already declared"},
    {"assign_to_const", "CONST limit = 10\nlimit = 20\n",
     "prog.bas:2:1: error: 'limit' is a CONST and cannot be changed"},
    {"restore_to_misspelled_label", "DIM a$\nRESTORE colours\nREAD a$\nPRINT a$\ncolors:\nDATA red, green\n",
     "prog.bas:2:9: error: RESTORE to 'colours', a label that does not exist; did you mean 'colors'?"},
    {"restore_to_missing_label", "DIM a$\nRESTORE nowhere\nREAD a$\nDATA red\n",
     "prog.bas:2:9: error: RESTORE to 'nowhere', a label that does not exist; put nowhere: on the line before the "
     "DATA to read next"},
    {"subscript_count_not_as_dimensioned", "DIM a(10) AS INTEGER\na(1, 2) = 5\n",
     "prog.bas:2:1: error: 'a' takes 1 subscript, not 2"},
    {"misspelled_field", "TYPE Point\n  x AS INTEGER\n  y AS INTEGER\nEND TYPE\nDIM p AS Point\np.z = 1\n",
     "prog.bas:6:1: error: 'z' is not a field of p (a Point); did you mean 'x'?"},
    // Types and arguments.
    {"string_where_number_belongs", "DIM n AS INTEGER\nn = \"five\"\n",
     "prog.bas:2:5: error: cannot assign a string to n, which is INTEGER"},
    {"number_where_string_belongs", "DIM s$\ns$ = 5\n",
     "prog.bas:2:6: error: cannot assign a number to s$, which is STRING; use STR$ to turn the number into text"},
    {"number_joined_to_string", "DIM s$\ns$ = \"n=\" + 5\n",
     "prog.bas:2:11: error: '+' cannot combine a string with a number; use STR$ to turn the number into text"},
    {"string_as_condition", "DIM s$\nIF s$ THEN PRINT \"x\"\n",
     "prog.bas:2:4: error: the condition of IF is a string; compare it, for example: s <> \"\""},
    {"sub_argument_count", "SUB show(n AS INTEGER)\n  PRINT n\nEND SUB\nshow 1, 2\n",
     "prog.bas:4:1: error: SUB show takes 1 argument, not 2"},
    {"builtin_argument_count", "PRINT LEFT$(\"abc\")\n",
     "prog.bas:1:7: error: LEFT$(text, count) takes 2 arguments, not 1"},
    {"sub_used_in_expression", "SUB show(n AS INTEGER)\n  PRINT n\nEND SUB\nPRINT show(1)\n",
     "prog.bas:4:7: error: 'show' is a SUB and gives no value; call it as a statement: show"},
    // Punctuation.
    {"unclosed_string", "PRINT \"hello\nPRINT \"x\"\n",
     "prog.bas:1:7: error: this string has no closing quote; add \" before the line end"},
    {"single_quotes_around_a_string", "PRINT 'hello'\n",
     "prog.bas:1:7: error: strings are written in double quotes: \"hello\" (' starts a comment)"},
    {"double_equals", "DIM x AS INTEGER\nIF x == 1 THEN PRINT x\n",
     "prog.bas:2:6: error: '==' is not an operator; compare with a single '=' (IF x = 1 THEN)"},
    {"missing_closing_parenthesis", "DIM x AS INTEGER\nx = (1 + 2\n",
     "prog.bas:2:11: error: expected ')' to close the parenthesis, found the end of the line"},
    {"let_without_equals", "DIM x AS INTEGER\nLET x 5\n",
     "prog.bas:2:7: error: expected '=' in the assignment, found the number 5"},
    {"next_with_wrong_variable", "DIM i AS INTEGER, j AS INTEGER\nFOR i = 1 TO 3\nNEXT j\n",
     "prog.bas:3:6: error: NEXT j does not match FOR i"},
};

// Adds nothing to the base class; it exists to give the tests their parameter type and the suite
// name that TEST_P and the instantiation below must share.
class NewcomerMistake : public ::testing::TestWithParam<Mistake> {};

// Two checks work together: the first line must match word for word, and the error count must be
// one, so a right first message followed by a knock-on error still fails. Notes are expected not
// to count: an IF left open prints a second message pointing back to where it starts, yet its row
// passes only with a count of 1.
TEST_P(NewcomerMistake, GivesOneMessageThatNamesTheFix) {
    const Mistake& m = GetParam();
    // The file name is only a label for the messages, as the text is passed in directly; it must
    // stay prog.bas because each expected line begins with it.
    qxc::CompileResult result = qxc::check_source("prog.bas", m.source);
    // Ends this row at once when the program is accepted, since there is then no error line worth
    // comparing.
    ASSERT_FALSE(result.ok);
    // With no newline in the text, find gives npos and substr keeps the whole string, so a message
    // of one unended line is still compared in full.
    std::string first = result.diagnostics.substr(0, result.diagnostics.find('\n'));
    // Does not stop the test on a mismatch, so a run shows a wrong message and a wrong count
    // together.
    EXPECT_EQ(first, m.first_line);
    // Prints all the diagnostics on failure, because the extra errors come after the first line
    // and would not show in the comparison above.
    EXPECT_EQ(result.error_count, 1u) << result.diagnostics;
}

// The function returns the row's name in place of googletest's running number, so a failure reads
// Table/NewcomerMistake.GivesOneMessageThatNamesTheFix/missing_end_if and can be picked with a
// filter, and adding a row in the middle renames no other test.
INSTANTIATE_TEST_SUITE_P(Table, NewcomerMistake, ::testing::ValuesIn(kMistakes),
                         [](const ::testing::TestParamInfo<Mistake>& info) { return std::string(info.param.name); });

}  // namespace
