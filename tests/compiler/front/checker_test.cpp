// The checker: the type each expression gets, constants folded at compile
// time, names resolved to the right storage, calls and labels told apart,
// EXIT matched with its loop.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker.h"
#include "lexer.h"
#include "parser.h"

namespace {

using qxc::Storage;
using qxc::StmtKind;
using qxc::Type;

// The tree views the source text, so the source lives as long as it does.
struct Checked {
    // Held on the heap so that returning a Checked moves just the pointer and views into the text
    // keep their addresses. Declared first, it is destroyed last, after the program that refers to
    // it.
    std::unique_ptr<qxc::SourceFile> source;
    qxc::Program program;
    std::string diagnostics;
};

// Runs the phases over one Diagnostics and renders it before that local object goes away. After a
// lexer or parser error the checker is skipped, so the text then holds just the earlier phases'
// messages.
Checked check_text(const std::string& text) {
    Checked out;
    out.source = std::make_unique<qxc::SourceFile>("t.bas", text);
    qxc::SourceFile& source = *out.source;
    qxc::Diagnostics diagnostics(source);
    std::vector<qxc::Token> tokens = qxc::tokenize(source, diagnostics);
    out.program = qxc::parse(tokens, diagnostics);
    if (!diagnostics.has_errors()) qxc::check(out.program, diagnostics);
    out.diagnostics = diagnostics.render();
    return out;
}

// Ends its line, so a test can append a statement of its own. LONGINT, ULONGINT and EXTENDED have
// no variable here; the type table reaches them through literals and results.
constexpr const char* kDeclarations =
    "DIM b AS BYTE, s AS SHORT, w AS WORD, i AS INTEGER, d AS DWORD, f AS SINGLE, x AS DOUBLE, t$\n";

struct TypeCase {
    const char* expression;
    Type type;
};

class CheckerTypes : public testing::TestWithParam<TypeCase> {};

TEST_P(CheckerTypes, ExpressionType) {
    Checked c = check_text(std::string(kDeclarations) + "PRINT " + GetParam().expression + "\n");
    ASSERT_EQ(c.diagnostics, "");
    // The DIM line is a statement of the main body too, so the PRINT is taken from the back.
    const auto& print = c.program.main_body.back()->as<qxc::PrintStmt>();
    EXPECT_EQ(print.items[0].value->type, GetParam().type) << GetParam().expression;
}

// Literals widen at the limits: 2147483648 is one past INTEGER and becomes DWORD, 4294967296
// becomes LONGINT, 2^63 ULONGINT and 2^64 EXTENDED. Adding two unsigned operands stays unsigned (b
// + w), but subtraction and negation turn signed (d - d, -b). MOD and AND give INTEGER even for
// the DOUBLE x, while / gives EXTENDED even for i / 2.
const TypeCase kTypeCases[] = {
    {"1", Type::Integer},
    {"2147483647", Type::Integer},
    {"2147483648", Type::Dword},
    {"4294967296", Type::LongInt},
    {"9223372036854775808", Type::ULongInt},
    {"18446744073709551616", Type::Extended},
    {"i * 4294967296", Type::LongInt},
    {"9223372036854775808 - 1", Type::LongInt},
    {"9223372036854775808 AND 1", Type::ULongInt},
    {"4294967296 MOD d", Type::LongInt},
    {"1.5", Type::Extended},
    {"b", Type::Byte},
    {"b + w", Type::Dword},
    {"d - d", Type::Integer},
    {"b + i", Type::Integer},
    {"i * s", Type::Integer},
    {"i + f", Type::Extended},
    {"i / 2", Type::Extended},
    {"i \\ 2", Type::Integer},
    {"x MOD 2", Type::Integer},
    {"2 ^ 2", Type::Extended},
    {"-b", Type::Integer},
    {"-x", Type::Extended},
    {"NOT x", Type::Integer},
    {"x AND 1", Type::Integer},
    {"t$ < \"a\"", Type::Integer},
    {"t$ + \"a\"", Type::String},
    {"LEN(t$)", Type::Integer},
    {"CHR$(65)", Type::String},
    {"PI", Type::Extended},
    {"SCREEN.Width", Type::Dword},
};

INSTANTIATE_TEST_SUITE_P(Expressions, CheckerTypes, testing::ValuesIn(kTypeCases));

struct FoldCase {
    const char* expression;
    // When false, the test does not look at value.
    bool folded;
    long double value;
};

class CheckerFolding : public testing::TestWithParam<FoldCase> {};

TEST_P(CheckerFolding, ConstantValue) {
    Checked c = check_text(std::string(kDeclarations) + "CONST k = 3\nPRINT " + GetParam().expression + "\n");
    ASSERT_EQ(c.diagnostics, "");
    const qxc::Expr& e = *c.program.main_body.back()->as<qxc::PrintStmt>().items[0].value;
    EXPECT_EQ(e.is_constant, GetParam().folded) << GetParam().expression;
    if (GetParam().folded) EXPECT_EQ(e.constant, GetParam().value) << GetParam().expression;
}

const FoldCase kFoldCases[] = {
    {"2 + 3 * 4", true, 14},
    {"-(2 - 5)", true, 3},
    {"k * 2", true, 6},
    {"1 / 4", true, 0.25L},
    {"1 / 0", false, 0},
    {"i + 1", false, 0},
    {"2 ^ 2", false, 0},
    {"7.5 \\ 2", true, 4},
    {"-7 \\ 2", true, -3},
    {"7 \\ 0", false, 0},
    {"-7 MOD 3", true, -1},
    {"6.5 MOD 4", true, 2},
    {"12 AND 10", true, 8},
    {"-1 AND 255", true, 255},
    {"12 XOR 10 OR 1", true, 7},
    {"2 < 3", true, 1},
    {"NOT 0", true, 1},
    {"NOT 1 = 1", true, 0},
    {"(1E5000 - 1E5000) = 1", true, 1},
};

INSTANTIATE_TEST_SUITE_P(Constants, CheckerFolding, testing::ValuesIn(kFoldCases));

TEST(CheckerConstants, NumericConstantsAreRoundedTo64BitFloats) {
    Checked c = check_text("CONST third = 1 / 3\nCONST name$ = \"x\"\nPRINT third; name$\n");
    ASSERT_EQ(c.diagnostics, "");
    const qxc::Variable* third = nullptr;
    for (const auto& v : c.program.variables) {
        if (v->name == "third") third = v.get();
    }
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->is_constant);
    EXPECT_EQ(third->type, Type::Double);
    // The right side is the quotient already rounded to a double. Where long double is wider, an
    // unrounded 1 / 3 would differ in its last bits and fail this exact comparison.
    EXPECT_EQ(third->constant, static_cast<long double>(1.0 / 3.0));
}

TEST(CheckerNames, StorageOfEachKindOfName) {
    Checked c = check_text(
        "DIM g AS INTEGER, n AS INTEGER\n"
        "FUNCTION f(n AS INTEGER, BYREF r AS INTEGER) AS INTEGER\n"
        "  DIM kept AS INTEGER\n"
        "  f = n + r + kept + g\n"
        "END FUNCTION\n"
        "n = f(1, g)\n");
    ASSERT_EQ(c.diagnostics, "");
    const qxc::Procedure& f = *c.program.procedures[0];
    // body[0] is the DIM of kept, so the assignment is the second statement.
    const auto& assign = f.body[1]->as<qxc::AssignStmt>();
    EXPECT_EQ(assign.target->variable->storage, Storage::Result);
    const qxc::Expr& sum = *assign.value;  // ((n + r) + kept) + g
    const qxc::Expr& g = *sum.args[1];
    const qxc::Expr& kept = *sum.args[0]->args[1];
    const qxc::Expr& r = *sum.args[0]->args[0]->args[1];
    const qxc::Expr& n = *sum.args[0]->args[0]->args[0];
    EXPECT_EQ(n.variable->storage, Storage::Parameter);  // the parameter hides the global n
    EXPECT_EQ(n.variable->owner, &f);
    EXPECT_TRUE(r.variable->by_reference);
    // A plain DIM inside a procedure gets Static storage, with no extra keyword.
    EXPECT_EQ(kept.variable->storage, Storage::Static);
    EXPECT_EQ(g.variable->storage, Storage::Global);
    const auto& call = c.program.main_body.back()->as<qxc::AssignStmt>();
    EXPECT_EQ(call.value->procedure, &f);
}

// Three uses of f: bare inside the function it is the result variable, with parentheses it is a
// call, and bare outside the function it is a call again.
TEST(CheckerNames, InsideAFunctionItsNameReadsTheResultAndParenthesesCall) {
    Checked c = check_text("FUNCTION f AS INTEGER\n  f = f + 1\n  f = f() + 1\nEND FUNCTION\nPRINT f\n");
    ASSERT_EQ(c.diagnostics, "");
    const qxc::Procedure& f = *c.program.procedures[0];
    EXPECT_NE(f.body[0]->as<qxc::AssignStmt>().value->args[0]->variable, nullptr);
    EXPECT_EQ(f.body[1]->as<qxc::AssignStmt>().value->args[0]->procedure, &f);
    EXPECT_EQ(c.program.main_body.back()->as<qxc::PrintStmt>().items[0].value->procedure, &f);
}

TEST(CheckerNames, LabelNamedAfterASubOrStatementIsACall) {
    Checked c = check_text("SUB Show\nEND SUB\nShow: PRINT 1\nCLS: PRINT 2\nhere: PRINT 3\n");
    ASSERT_EQ(c.diagnostics, "");
    std::vector<StmtKind> kinds;
    for (const auto& s : c.program.main_body) {
        // Declarations are filtered out of kinds but still take up places in main_body: the SUB
        // definition is at 0, so the Show call is at 1 and CLS at 3.
        if (s->kind != StmtKind::Dim && s->kind != StmtKind::Definition) kinds.push_back(s->kind);
    }
    EXPECT_EQ(kinds, (std::vector<StmtKind>{StmtKind::Call, StmtKind::Print, StmtKind::Call, StmtKind::Print,
                                            StmtKind::Label, StmtKind::Print}));
    EXPECT_NE(c.program.main_body[1]->as<qxc::CallStmt>().procedure, nullptr);
    EXPECT_NE(c.program.main_body[3]->as<qxc::CallStmt>().builtin, nullptr);
}

// WHILE and DO share the LoopStmt node, so EXIT WHILE must pass over the DO by its kind, and EXIT
// FOR must pass over both. The exit nodes are compared by address with the loops they leave.
TEST(CheckerLoops, ExitLeavesTheInnermostLoopOfItsKind) {
    Checked c = check_text(
        "DIM i AS INTEGER\nFOR i = 1 TO 2\n  WHILE 1\n    DO\n      EXIT FOR\n      EXIT WHILE\n    LOOP\n  WEND\nNEXT\n");
    ASSERT_EQ(c.diagnostics, "");
    const auto& for_loop = c.program.main_body[1]->as<qxc::ForStmt>();
    const auto& while_loop = for_loop.body[0]->as<qxc::LoopStmt>();
    const auto& do_loop = while_loop.body[0]->as<qxc::LoopStmt>();
    EXPECT_EQ(do_loop.body[0]->as<qxc::ExitStmt>().loop, &for_loop);
    EXPECT_EQ(do_loop.body[1]->as<qxc::ExitStmt>().loop, &while_loop);
    EXPECT_NE(for_loop.loop_id, while_loop.loop_id);
}

}  // namespace
