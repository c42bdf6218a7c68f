// Long programs: the parser lets go of the tokens of statements it has read
// and the lexer runs only as far as the parser asks, so what a late
// diagnostic shows, and what an early one points back to, must still be
// the right text.
#include <string>

#include <gtest/gtest.h>

#include "compile.h"

namespace {

// Lines 2 to n+1: assignments to a, after a DIM on line 1.
std::string filler(int n) {
    std::string text = "DIM a AS INTEGER\n";
    for (int i = 0; i < n; ++i) text += "a = a + " + std::to_string(i) + "\n";
    return text;
}

constexpr int kFiller = 5000;

struct Case {
    const char* name;
    std::string text;
    const char* diagnostics;  // empty: the program compiles
};

class LongProgram : public testing::TestWithParam<Case> {};

TEST_P(LongProgram, DiagnosticsShowTheirOwnLines) {
    const Case& c = GetParam();
    qxc::CompileResult r = qxc::compile_source("t.bas", c.text);
    EXPECT_EQ(r.diagnostics, c.diagnostics);
    EXPECT_EQ(r.ok, std::string(c.diagnostics).empty());
}

const Case kCases[] = {
    {"error_on_the_last_line", filler(kFiller) + "a = a +* 2\n",
     "t.bas:5002:8: error: expected a value, found '*'\n"
     "    a = a +* 2\n"
     "           ^\n"},
    {"note_points_back_to_an_early_line", "IF a > 1 THEN\n" + filler(kFiller),
     "t.bas:5003:1: error: missing END IF; this IF is never closed\n"
     "    \n"
     "    ^\n"
     "t.bas:1:1: note: the IF starts here\n"
     "    IF a > 1 THEN\n"
     "    ^\n"},
    {"sub_called_long_before_its_definition", "Show\n" + filler(kFiller) + "SUB Show\nPRINT 1\nEND SUB\n", ""},
    {"misspelled_keyword_after_a_long_program", filler(kFiller) + "PRNT a\n",
     "t.bas:5002:1: error: unknown statement 'PRNT'; did you mean 'PRINT'?\n"
     "    PRNT a\n"
     "    ^~~~\n"},
    {"string_with_doubled_quotes_at_the_end", filler(kFiller) + "PRINT \"say \"\"hi\"\"\"\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Compiler, LongProgram, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Past the limit of 50 messages the lexer's count first, as they did when
// the lexer read the whole file before the parser started.
TEST(LongProgramLimit, LexerMessagesCountFirst) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "PRINT (\n";
    for (int i = 0; i < 40; ++i) text += "a @ b\n";
    qxc::CompileResult r = qxc::check_source("t.bas", text);
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = r.diagnostics.find(what); at != std::string::npos; at = r.diagnostics.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(r.error_count, 50u);
    EXPECT_EQ(count("unexpected character '@'"), 40u);
    EXPECT_EQ(count("t.bas:10:"), 1u);
    EXPECT_EQ(count("t.bas:11:"), 0u);
}

}  // namespace
