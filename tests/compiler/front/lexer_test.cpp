// The lexer: token kinds and spellings, literal values, comments, line
// continuation, places, and malformed text reported without stopping.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexer.h"

namespace {

using qxc::TokenKind;

// The tokens view the source text, so the source lives as long as they do.
struct Lexed {
    // Held by pointer so that the text does not move when a Lexed is returned; token texts would
    // otherwise point into the old copy.
    std::unique_ptr<qxc::SourceFile> source;
    std::vector<qxc::Token> tokens;
    std::string diagnostics;
};

// Malformed input is not a failure here: it comes back as Invalid tokens plus rendered messages,
// and the tests compare both.
Lexed lex(const std::string& text) {
    Lexed out;
    out.source = std::make_unique<qxc::SourceFile>("t.bas", text);
    qxc::Diagnostics diagnostics(*out.source);
    out.tokens = qxc::tokenize(*out.source, diagnostics);
    out.diagnostics = diagnostics.render();
    return out;
}

// The tokens as one line of text: names and keywords by spelling, literals
// by value, line ends as '|', the end of the file as '$'.
std::string shape(const std::vector<qxc::Token>& tokens) {
    std::string out;
    for (const qxc::Token& t : tokens) {
        if (!out.empty()) out += ' ';
        switch (t.kind) {
            case TokenKind::EndOfLine: out += '|'; break;
            case TokenKind::EndOfFile: out += '$'; break;
            case TokenKind::IntegerLiteral: out += "int:" + std::to_string(t.integer); break;
            // std::to_string prints six decimals, so the rows use values that survive this: 2.5e-1
            // shows as 0.250000, and 2^64 is exact as a double.
            case TokenKind::FloatLiteral: out += "float:" + std::to_string(static_cast<double>(qxc::float_value(t))); break;
            case TokenKind::StringLiteral: out += "str:[" + qxc::string_value(t) + "]"; break;
            case TokenKind::Identifier: out += "name:" + std::string(t.text); break;
            case TokenKind::Invalid: out += "invalid"; break;
            // Keywords and operators come out as written, without a prefix, which is how a row
            // tells the keyword Print from name:Total. A DATA line is one token with its items, so
            // its 1, 2 appears without int:.
            default: out += t.text; break;
        }
    }
    return out;
}

struct Case {
    const char* name;
    const char* text;
    const char* tokens;
};

class LexerTokens : public testing::TestWithParam<Case> {};

TEST_P(LexerTokens, Shape) {
    Lexed l = lex(GetParam().text);
    EXPECT_EQ(l.diagnostics, "");
    EXPECT_EQ(shape(l.tokens), GetParam().tokens);
}

// A last line without a line end still gets an EndOfLine, so even empty text gives | $. CR LF
// counts as one line end and so does a lone CR; blank and comment lines keep their |. Integers go
// up to 18446744073709551615, and one more turns into a float. A continuation underscore must
// stand apart from a name: a _ joins the next line, while a_ is a name.
const Case kTokenCases[] = {
    {"keywords_any_case_names_keep_spelling", "Print pRINT Total a$ _x",
     "Print pRINT name:Total name:a$ name:_x | $"},
    {"operators", "( ) , ; : . + - * / \\ ^ = <> < > <= >=",
     "( ) , ; : . + - * / \\ ^ = <> < > <= >= | $"},
    {"integers_and_hex", "0 42 &HFF &hff &H7fffffff &HFFFFFFFFFFFFFFFF 18446744073709551615",
     "int:0 int:42 int:255 int:255 int:2147483647 int:18446744073709551615 int:18446744073709551615 | $"},
    {"integer_beyond_64_bits_is_a_float", "18446744073709551616", "float:18446744073709551616.000000 | $"},
    {"floats", "1.5 .5 2. 1E3 2.5e-1 1e+2", "float:1.500000 float:0.500000 float:2.000000 float:1000.000000 "
                                               "float:0.250000 float:100.000000 | $"},
    {"exponent_without_digits_is_a_name", "1e x1", "int:1 name:e name:x1 | $"},
    {"strings_with_doubled_quotes", "\"a\" \"\" \"say \"\"hi\"\"\"", "str:[a] str:[] str:[say \"hi\"] | $"},
    {"quote_comment_to_the_line_end", "a ' b c\nd", "name:a | name:d | $"},
    {"rem_comment_but_remark_is_a_name", "REM x y\nremark: rem z", "| name:remark : | $"},
    {"continuation_joins_lines", "a _\n b _ ' note\n c", "name:a name:b name:c | $"},
    {"underscore_inside_a_name_does_not_continue", "a_\nb", "name:a_ | name:b | $"},
    {"crlf_and_blank_lines", "a\r\n\r\nb\r\n", "name:a | | name:b | $"},
    {"lone_cr_ends_a_comment_line", "' note\ra\rb", "| name:a | name:b | $"},
    {"lone_cr_ends_rem_and_data", "REM x\rDATA 1, 2\rc", "| DATA 1, 2 | name:c | $"},
    {"continuation_before_a_lone_cr", "a _\rb _ ' note\r\nc", "name:a name:b name:c | $"},
    {"every_line_end_mixed", "a\r\nb\rc\nd\r", "name:a | name:b | name:c | name:d | $"},
    {"byte_order_mark_skipped", "\xEF\xBB\xBFPRINT 1", "PRINT int:1 | $"},
    {"empty_text", "", "| $"},
};

INSTANTIATE_TEST_SUITE_P(Lexer, LexerTokens, testing::ValuesIn(kTokenCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Lexer, TokensCarryTheirPlace) {
    Lexed l = lex("DIM a\n  x = _\n 10");
    // The tokens begin DIM, a, line end, x, =, 10, so 5 is the highest index read below; a shorter
    // list stops the test here.
    ASSERT_GE(l.tokens.size(), 6u);
    EXPECT_EQ(l.tokens[1].where.line, 1u);
    EXPECT_EQ(l.tokens[1].where.column, 5u);
    EXPECT_EQ(l.tokens[3].text, "x");
    EXPECT_EQ(l.tokens[3].where.line, 2u);
    EXPECT_EQ(l.tokens[3].where.column, 3u);
    EXPECT_EQ(l.tokens[5].integer, 10u);
    EXPECT_EQ(l.tokens[5].where.line, 3u);
    EXPECT_EQ(l.tokens[5].where.column, 2u);
}

TEST(Lexer, LoneCrLinesAndColumnsAfterAByteOrderMark) {
    Lexed l = lex("\xEF\xBB\xBF" "a\r  b @");
    ASSERT_GE(l.tokens.size(), 3u);
    EXPECT_EQ(l.tokens[0].where.line, 1u);
    EXPECT_EQ(l.tokens[0].where.column, 1u);
    EXPECT_EQ(l.tokens[2].where.line, 2u);
    EXPECT_EQ(l.tokens[2].where.column, 3u);
    EXPECT_EQ(l.diagnostics, "t.bas:2:5: error: unexpected character '@' in the program text\n"
                             "      b @\n"
                             "        ^\n");
    // Neither the byte order mark nor the CR belongs to the line's text.
    EXPECT_EQ(l.source->line_text(1), "a");
}

struct Malformed {
    const char* name;
    const char* text;
    const char* tokens;
    const char* first_diagnostic;
};

class LexerMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(LexerMalformed, ReportedAndSkipped) {
    Lexed l = lex(GetParam().text);
    EXPECT_EQ(shape(l.tokens), GetParam().tokens);
    EXPECT_EQ(l.diagnostics.substr(0, l.diagnostics.find('\n')), GetParam().first_diagnostic);
}

// Lexing goes on after a fault. An unclosed string is one invalid token up to the line end, so b
// on the next line is read normally; a hex literal of 17 digits is one token as well. Bytes that
// start no token are refused singly: a byte order mark away from the start yields three invalid
// tokens, and the first is reported by its value, 0xEF = 239.
const Malformed kMalformed[] = {
    {"unclosed_string", "a = \"abc\nb", "name:a = invalid | name:b | $",
     "t.bas:1:5: error: this string has no closing quote; add \" before the line end"},
    {"unclosed_string_at_the_end", "\"abc", "invalid | $",
     "t.bas:1:1: error: this string has no closing quote; add \" before the line end"},
    {"ampersand_alone", "a & b", "name:a invalid name:b | $",
     "t.bas:1:3: error: unexpected character '&' (hexadecimal literals are written &H1F)"},
    {"hex_without_digits", "&H x", "invalid name:x | $", "t.bas:1:1: error: expected hexadecimal digits after &H"},
    {"hex_of_17_digits", "&H12345678901234567", "invalid | $",
     "t.bas:1:1: error: hexadecimal literal has more than 16 digits"},
    {"stray_character", "a @ b", "name:a invalid name:b | $",
     "t.bas:1:3: error: unexpected character '@' in the program text"},
    {"binary_byte", "a \x80 b", "name:a invalid name:b | $",
     "t.bas:1:3: error: unexpected character byte 128 in the program text"},
    {"byte_order_mark_after_the_start", "a\n\xEF\xBB\xBF", "name:a | invalid invalid invalid | $",
     "t.bas:2:1: error: unexpected character byte 239 in the program text"},
};

INSTANTIATE_TEST_SUITE_P(Lexer, LexerMalformed, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST(Lexer, NulByteIsReportedByNumber) {
    // The length 5 is needed: built from the bare literal, the string would end at the zero byte.
    // The text field of Malformed is a const char* with the same limit, so this case stands
    // outside the table.
    Lexed l = lex(std::string("a \0 b", 5));
    EXPECT_EQ(shape(l.tokens), "name:a invalid name:b | $");
    EXPECT_EQ(l.diagnostics.substr(0, l.diagnostics.find('\n')),
              "t.bas:1:3: error: unexpected character byte 0 in the program text");
}

}  // namespace
