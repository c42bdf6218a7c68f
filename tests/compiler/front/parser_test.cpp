// The parser: the tree shapes that decide meaning (precedence, grouping,
// which IF an ELSE belongs to, the DO and FOR variants) and recovery, which
// reports every bad line of a run and keeps the good ones.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexer.h"
#include "parser.h"

namespace {

using qxc::ExprKind;
using qxc::StmtKind;
using qxc::TokenKind;

// The tree views the source text, so the source lives as long as it does.
struct Parsed {
    // Held by pointer so that the SourceFile keeps its address when a Parsed is moved; views into
    // its text would otherwise dangle. It is declared before the program because members are
    // destroyed in reverse order, which lets the tree go first.
    std::unique_ptr<qxc::SourceFile> source;
    qxc::Program program;
    // A copy of the list, since the Diagnostics it comes from is local to parse_text. It holds
    // what the lexer and the parser reported.
    std::vector<qxc::Diagnostic> errors;
};

// Runs the lexer over the whole text and then the parser, both reporting into one Diagnostics. No
// name is resolved here, so the tests may use undeclared variables and procedures freely.
Parsed parse_text(const std::string& text) {
    Parsed out;
    out.source = std::make_unique<qxc::SourceFile>("t.bas", text);
    qxc::SourceFile& source = *out.source;
    qxc::Diagnostics diagnostics(source);
    std::vector<qxc::Token> tokens = qxc::tokenize(source, diagnostics);
    out.program = qxc::parse(tokens, diagnostics);
    out.errors = diagnostics.list();
    return out;
}

// An expression as an S-expression: (op left right), (call f args...).
std::string sexpr(const qxc::Expr& e) {
    // Word operators are spelled out one by one; the signs take the default branch.
    auto operator_text = [](TokenKind op) -> std::string {
        switch (op) {
            case TokenKind::KwAnd: return "AND";
            case TokenKind::KwOr: return "OR";
            case TokenKind::KwXor: return "XOR";
            case TokenKind::KwMod: return "MOD";
            case TokenKind::KwNot: return "NOT";
            default: {
                std::string quoted = qxc::token_kind_name(op);
                // Cuts the first and last character, the quotes around the name: '*' becomes *, so
                // the tree reads (* 3 4).
                return quoted.substr(1, quoted.size() - 2);
            }
        }
    };
    switch (e.kind) {
        // The constant is stored as a floating value; going through an integer prints 2 instead of
        // 2.000000. An unsigned type is enough because a minus sign is a Unary node of its own and
        // not part of the literal.
        case ExprKind::IntegerLiteral: return std::to_string(static_cast<uint64_t>(e.constant));
        case ExprKind::FloatLiteral: return std::to_string(static_cast<double>(e.constant));
        // For a string literal the name field holds its text without the quotes, so they are put
        // back to tell "a" from the variable a.
        case ExprKind::StringLiteral: return "\"" + std::string(e.name) + "\"";
        case ExprKind::Name: return std::string(e.name);
        case ExprKind::Member: return std::string(e.name) + "." + std::string(e.member);
        // Each argument brings its own leading space, so a call without arguments prints as (call
        // f) with nothing trailing.
        case ExprKind::Call: {
            std::string out = "(call " + std::string(e.name);
            for (const auto& a : e.args) out += " " + sexpr(*a);
            return out + ")";
        }
        case ExprKind::Unary: return "(" + operator_text(e.op) + " " + sexpr(*e.args[0]) + ")";
        case ExprKind::Binary:
            return "(" + operator_text(e.op) + " " + sexpr(*e.args[0]) + " " + sexpr(*e.args[1]) + ")";
    }
    // Reached only for a kind that has no case above; the question mark then makes the comparison
    // fail visibly.
    return "?";
}

// Has no name field, so googletest numbers these tests by their position in the table.
struct ExprCase {
    const char* text;
    const char* tree;
};

class ParserPrecedence : public testing::TestWithParam<ExprCase> {};

// Wraps the text as the right side of an assignment, because the parser takes statements, and
// compares the printed tree of its value.
TEST_P(ParserPrecedence, TreeShape) {
    Parsed p = parse_text(std::string("x = ") + GetParam().text + "\n");
    // The message is built only when the check fails, and then the list has at least one entry, so
    // index 0 exists.
    ASSERT_TRUE(p.errors.empty()) << p.errors[0].message;
    ASSERT_EQ(p.program.main_body.size(), 1u);
    EXPECT_EQ(sexpr(*p.program.main_body[0]->as<qxc::AssignStmt>().value), GetParam().tree);
}

const ExprCase kExprCases[] = {
    {"2 + 3 * 4", "(+ 2 (* 3 4))"},
    {"1 - 2 - 3", "(- (- 1 2) 3)"},
    {"-2 ^ 2", "(- (^ 2 2))"},
    {"2 ^ -1", "(^ 2 (- 1))"},
    {"2 ^ 3 ^ 2", "(^ 2 (^ 3 2))"},
    {"+a", "a"},
    {"a * -b", "(* a (- b))"},
    {"7 \\ 2 * 2", "(\\ 7 (* 2 2))"},
    {"7 MOD 4 \\ 2", "(MOD 7 (\\ 4 2))"},
    {"a + b MOD c", "(+ a (MOD b c))"},
    {"a + 1 = b * 2", "(= (+ a 1) (* b 2))"},
    {"1 < 2 < 3", "(< (< 1 2) 3)"},
    {"NOT a = b AND c", "(AND (NOT (= a b)) c)"},
    {"NOT NOT a", "(NOT (NOT a))"},
    {"a OR b XOR c AND d", "(XOR (OR a b) (AND c d))"},
    {"(a OR b) AND c", "(AND (OR a b) c)"},
    {"f(1, g(2)) + LEN(s$)", "(+ (call f 1 (call g 2)) (call LEN s$))"},
    {"SCREEN.Width - 1", "(- SCREEN.Width 1)"},
    {"\"a\" + b$", "(+ \"a\" b$)"},
};

INSTANTIATE_TEST_SUITE_P(Expressions, ParserPrecedence, testing::ValuesIn(kExprCases));

// An ELSE is stored as one more branch. One branch on the outer IF and two on the inner therefore
// show which of them took it.
TEST(ParserStatements, OneLineIfElseBelongsToTheNearestIf) {
    Parsed p = parse_text("IF a THEN IF b THEN x = 1 ELSE x = 2\n");
    ASSERT_TRUE(p.errors.empty());
    const auto& outer = p.program.main_body[0]->as<qxc::IfStmt>();
    ASSERT_EQ(outer.branches.size(), 1u);
    const qxc::Stmt& inner = *outer.branches[0].body[0];
    EXPECT_EQ(inner.kind, StmtKind::If);
    EXPECT_EQ(inner.as<qxc::IfStmt>().branches.size(), 2u);
}

// The colon does not end a one-line IF: y = 2 and w = 4 stay inside their branches. The line end
// does, so v = 5 is the second statement of the main body.
TEST(ParserStatements, OneLineIfTakesColonSeparatedStatements) {
    Parsed p = parse_text("IF a THEN x = 1: y = 2 ELSE z = 3: w = 4\nv = 5\n");
    ASSERT_TRUE(p.errors.empty());
    ASSERT_EQ(p.program.main_body.size(), 2u);
    const auto& s = p.program.main_body[0]->as<qxc::IfStmt>();
    ASSERT_EQ(s.branches.size(), 2u);
    EXPECT_EQ(s.branches[0].body.size(), 2u);
    EXPECT_EQ(s.branches[1].body.size(), 2u);
    // A null condition marks the ELSE branch; code that walks the branches must test for it before
    // using the condition.
    EXPECT_EQ(s.branches[1].condition, nullptr);
}

// The ELSEIF b branch is empty on purpose. It must still take its place at index 1, because
// dropping it would let the program fall on to test c when b is true.
TEST(ParserStatements, BlockIfKeepsEveryBranch) {
    Parsed p = parse_text("IF a THEN\nx = 1\nELSEIF b THEN\nELSEIF c THEN\nx = 3\nELSE\nx = 4\nEND IF\n");
    ASSERT_TRUE(p.errors.empty());
    const auto& s = p.program.main_body[0]->as<qxc::IfStmt>();
    ASSERT_EQ(s.branches.size(), 4u);
    EXPECT_EQ(sexpr(*s.branches[2].condition), "c");
    EXPECT_TRUE(s.branches[1].body.empty());
    EXPECT_EQ(s.branches[3].condition, nullptr);
}

TEST(ParserStatements, DoLoopVariants) {
    Parsed p = parse_text("DO WHILE a\nLOOP\nDO UNTIL a\nLOOP\nDO\nLOOP WHILE a\nDO\nLOOP UNTIL a\nDO\nLOOP\n");
    ASSERT_TRUE(p.errors.empty());
    ASSERT_EQ(p.program.main_body.size(), 5u);
    // The values are in the order top, until, condition.
    struct Expect {
        bool top, until;
        bool condition;
    } expected[] = {{true, false, true}, {true, true, true}, {false, false, true}, {false, true, true}, {true, false, false}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(p.program.main_body[i]->kind, StmtKind::DoLoop);
        const auto& s = p.program.main_body[i]->as<qxc::LoopStmt>();
        EXPECT_EQ(s.condition != nullptr, expected[i].condition) << i;
        // A bare DO ... LOOP has no condition, so its two flags carry no meaning and the last
        // row's values for them are not compared.
        if (expected[i].condition) {
            EXPECT_EQ(s.test_at_top, expected[i].top) << i;
            EXPECT_EQ(s.until, expected[i].until) << i;
        }
    }
}

// A missing STEP stays null and is not filled in as 1. The difference has to survive parsing,
// since FOR with and without STEP 1 compile to different loops.
TEST(ParserStatements, ForWithAndWithoutStep) {
    Parsed p = parse_text("FOR i = 1 TO n\nNEXT\nFOR i = a TO b STEP -c\nNEXT i\n");
    ASSERT_TRUE(p.errors.empty());
    const auto& counted = p.program.main_body[0]->as<qxc::ForStmt>();
    EXPECT_EQ(counted.step, nullptr);
    EXPECT_EQ(sexpr(*counted.limit), "n");
    const auto& stepped = p.program.main_body[1]->as<qxc::ForStmt>();
    EXPECT_EQ(sexpr(*stepped.start), "a");
    ASSERT_NE(stepped.step, nullptr);
    EXPECT_EQ(sexpr(*stepped.step), "(- c)");
}

// A name at the start of a line is an assignment when = follows and a call otherwise, with or
// without arguments. The third line is the hard one: the parenthesis after Show could close the
// argument list, but + 2 follows, so (1) is only the start of the first argument.
TEST(ParserStatements, CallFormsAndAssignments) {
    Parsed p = parse_text("Show 1, 2\nShow(1, 2)\nShow (1) + 2, 3\nCALL Show(1)\nLET a = 1\nb = 2\nHello\n");
    ASSERT_TRUE(p.errors.empty());
    const auto& body = p.program.main_body;
    ASSERT_EQ(body.size(), 7u);
    EXPECT_EQ(body[0]->kind, StmtKind::Call);
    auto args = [&](size_t i) -> const std::vector<qxc::ExprPtr>& { return body[i]->as<qxc::CallStmt>().args; };
    EXPECT_EQ(args(0).size(), 2u);
    EXPECT_EQ(args(1).size(), 2u);
    ASSERT_EQ(args(2).size(), 2u);  // the parentheses belong to the first argument
    EXPECT_EQ(sexpr(*args(2)[0]), "(+ 1 2)");
    EXPECT_EQ(body[3]->kind, StmtKind::Call);
    EXPECT_EQ(body[4]->kind, StmtKind::Assign);
    EXPECT_EQ(body[5]->kind, StmtKind::Assign);
    EXPECT_EQ(body[6]->kind, StmtKind::Call);
    EXPECT_TRUE(args(6).empty());
}

// The label is a statement of its own, so the first line yields two and the second line two more,
// four in all.
TEST(ParserStatements, LabelThenStatementOnOneLine) {
    Parsed p = parse_text("start: PRINT 1\nx = 1: y = 2\n");
    ASSERT_TRUE(p.errors.empty());
    const auto& body = p.program.main_body;
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[0]->kind, StmtKind::Label);
    EXPECT_EQ(body[0]->as<qxc::LabelStmt>().name, "start");
    EXPECT_EQ(body[1]->kind, StmtKind::Print);
}

TEST(ParserStatements, PrintItemsAndSeparators) {
    Parsed p = parse_text("PRINT a; b, c;\n");
    ASSERT_TRUE(p.errors.empty());
    const auto& items = p.program.main_body[0]->as<qxc::PrintStmt>().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].separator, TokenKind::Semicolon);
    EXPECT_EQ(items[1].separator, TokenKind::Comma);
    // The trailing semicolon is kept on the last item and does not create an empty fourth one.
    EXPECT_EQ(items[2].separator, TokenKind::Semicolon);
}

// A parameter is passed by value unless BYREF is written. The type comes from AS or from the
// name's suffix: b$ is a STRING, and so is the result of f$. Procedures are collected apart from
// the main body.
TEST(ParserStatements, ProceduresAreCollectedWithTheirParameters) {
    Parsed p = parse_text(
        "SUB s(a AS INTEGER, BYREF b$, BYVAL c AS DOUBLE)\nEND SUB\nFUNCTION f$(n AS BYTE)\nf$ = \"x\"\nEND FUNCTION\n");
    ASSERT_TRUE(p.errors.empty());
    ASSERT_EQ(p.program.procedures.size(), 2u);
    const qxc::Procedure& s = *p.program.procedures[0];
    EXPECT_FALSE(s.is_function);
    ASSERT_EQ(s.parameters.size(), 3u);
    EXPECT_FALSE(s.parameters[0].by_reference);
    EXPECT_TRUE(s.parameters[1].by_reference);
    EXPECT_EQ(s.parameters[1].type, qxc::Type::String);
    EXPECT_EQ(s.parameters[2].type, qxc::Type::Double);
    const qxc::Procedure& f = *p.program.procedures[1];
    EXPECT_TRUE(f.is_function);
    EXPECT_EQ(f.result_type, qxc::Type::String);
    EXPECT_EQ(f.body.size(), 1u);
}

// Each bad line is reported once, at its place, and parsing goes on.
TEST(ParserRecovery, SeveralErrorsInOneRun) {
    Parsed p = parse_text("x = \nIF a PRINT 1\nPRINT 1 2\ny = 1\nFOR i = 1 5\nNEXT\nz = (1\n");
    std::vector<std::string> places;
    for (const auto& d : p.errors) places.push_back(std::to_string(d.where.line) + ":" + std::to_string(d.where.column));
    EXPECT_EQ(places, (std::vector<std::string>{"1:5", "2:6", "3:9", "5:11", "7:7"}));
    // The good lines are kept: y = 1 and the FOR's NEXT do not vanish.
    ASSERT_FALSE(p.program.main_body.empty());
    // Searches the whole body instead of a fixed index, because the test does not settle how many
    // of the bad statements leave a node behind. The kind is tested first, as the cast to
    // AssignStmt fits only that kind.
    bool kept_y = false;
    for (const auto& s : p.program.main_body) kept_y |= s->kind == StmtKind::Assign && s->as<qxc::AssignStmt>().target->name == "y";
    EXPECT_TRUE(kept_y);
}

TEST(ParserRecovery, UnclosedInnerBlockReportedOnceAtTheOuterCloser) {
    Parsed p = parse_text("SUB s\n  FOR i = 1 TO 2\n    x = 1\nEND SUB\nPRINT 1\n");
    ASSERT_EQ(p.errors.size(), 1u);
    EXPECT_EQ(p.errors[0].message, "missing NEXT; this FOR is never closed");
    EXPECT_EQ(p.errors[0].where.line, 4u);
    EXPECT_EQ(p.errors[0].note_where.line, 2u);
    EXPECT_EQ(p.program.procedures.size(), 1u);
    EXPECT_EQ(p.program.main_body.back()->kind, StmtKind::Print);
}

}  // namespace
