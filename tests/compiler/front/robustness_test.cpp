// Hostile program texts: each must give located diagnostics or assembly,
// never a crash, a hang or an unbounded recursion (this program also runs
// under the sanitizers).
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "compile.h"

namespace {

// Reserving the full size first avoids repeated regrowth, as some cases ask for 200000 copies.
// Zero times gives an empty text.
std::string repeat(const std::string& piece, size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// 37 is odd, so b * 37 modulo 256 takes each byte value once per round, in a scattered order: 0,
// 37, 74 and so on. The round shifts the start by 11, which gives other neighbours to the same
// values. The result is 1024 bytes, the same at each run.
std::string every_byte() {
    std::string out;
    for (int round = 0; round < 4; ++round) {
        for (int b = 0; b < 256; ++b) out += static_cast<char>((b * 37 + round * 11) & 0xFF);
    }
    return out;
}

struct Case {
    const char* name;
    // A function rather than a text, so that a large program is built when its own test runs and
    // not while the table is set up.
    std::function<std::string()> text;
    bool compiles;
};

class NastyInput : public testing::TestWithParam<Case> {};

TEST_P(NastyInput, DiagnosticsOrAssemblyNeverACrash) {
    const Case& c = GetParam();
    qxc::CompileResult r = qxc::compile_source("t.bas", c.text());
    if (c.compiles) {
        EXPECT_TRUE(r.ok) << r.diagnostics.substr(0, 2000);
        // Acceptance alone is not enough: the assembly must also hold the label of the main
        // program.
        EXPECT_NE(r.assembly.find("program_main:"), std::string::npos);
    } else {
        ASSERT_FALSE(r.ok);
        // At least one, not an exact count, because inputs such as many_errors hold thousands of
        // mistakes.
        EXPECT_GE(r.error_count, 1u);
        // rfind with position 0 can match only at the very start, so the output must open with a
        // located message.
        EXPECT_EQ(r.diagnostics.rfind("t.bas:", 0), 0u) << r.diagnostics.substr(0, 2000);
        EXPECT_NE(r.diagnostics.find(": error: "), std::string::npos);
    }
}

// Several limits are held from both sides: 150 nested parentheses compile and 5000 do not, a chain
// of 900 operators compiles and one of 200000 does not. Length alone is no reason to refuse, as
// 20000 lines of two statements and a line with a string of 100000 characters show. In nul_bytes
// the count of 10 is needed, since a string built from the literal alone would stop at the first
// NUL. If a limit in the compiler moves, keep each pair on its two sides.
const Case kCases[] = {
    {"empty_file", [] { return std::string(); }, true},
    {"only_comments", [] { return std::string("' one\nREM two\n   ' three"); }, true},
    {"only_line_ends_and_colons", [] { return std::string("\n\n::\r\n: :\n"); }, true},
    {"lone_continuation_at_the_end", [] { return std::string("PRINT 1 _"); }, true},
    {"lone_quote_at_the_end", [] { return std::string("PRINT \""); }, false},
    {"every_byte_value", [] { return every_byte(); }, false},
    {"nul_bytes", [] { return std::string("PRINT 1\0\0\n", 10); }, false},
    {"huge_literals",
     [] { return "PRINT " + repeat("9", 400) + "; 1E99999; 1E-99999; &HFFFFFFFFFFFFFFFF; " + repeat("1", 30) + ".5\n"; },
     true},
    {"hex_with_many_digits", [] { return "PRINT &H" + repeat("F", 100) + "\n"; }, false},
    {"very_long_line", [] { return "PRINT \"" + repeat("x", 100000) + "\"\n"; }, true},
    {"deep_parentheses", [] { return "PRINT " + repeat("(", 5000) + "1" + repeat(")", 5000) + "\n"; }, false},
    {"parentheses_just_within_the_limit", [] { return "PRINT " + repeat("(", 150) + "1" + repeat(")", 150) + "\n"; },
     true},
    {"long_operator_chain", [] { return "PRINT 1" + repeat(" + 1", 200000) + "\n"; }, false},
    {"long_string_chain", [] { return "DIM s$\ns$ = \"a\"" + repeat(" + s$", 50000) + "\n"; }, false},
    {"operator_chain_within_the_limit", [] { return "PRINT 1" + repeat(" * 1", 900) + "\n"; }, true},
    {"deep_not_and_minus", [] { return "PRINT " + repeat("NOT ", 5000) + repeat("-", 5000) + "1\n"; }, false},
    {"deep_power", [] { return "PRINT 2" + repeat(" ^ 2", 5000) + "\n"; }, false},
    {"deep_block_if", [] { return repeat("IF 1 THEN\n", 3000) + repeat("END IF\n", 3000); }, false},
    {"deep_one_line_if", [] { return repeat("IF 1 THEN ", 100000) + "PRINT 1\n"; }, false},
    {"deep_loops", [] { return repeat("WHILE 1\nDO\n", 2000) + repeat("LOOP\nWEND\n", 2000); }, false},
    {"nesting_within_the_limit",
     [] { return "DIM i AS INTEGER\n" + repeat("FOR i = 1 TO 1\n", 100) + "PRINT i\n" + repeat("NEXT\n", 100); }, true},
    {"many_errors", [] { return repeat("PRINT 1 2\n", 10000); }, false},
    {"many_statements", [] { return "DIM i AS INTEGER\n" + repeat("i = i + 1: PRINT i\n", 20000); }, true},
    {"unclosed_everything", [] { return std::string("SUB s\nFOR\nIF\nWHILE\nDO\n\"\n("); }, false},
    {"closers_only", [] { return std::string("END\nEND IF\nEND SUB\nEND FUNCTION\nNEXT\nWEND\nLOOP\nELSE\n"); }, false},
    {"keywords_in_wrong_places",
     [] { return std::string("THEN\nTO\nSTEP\nAS\nBYREF\nDIM DIM\nSUB SUB\nFOR FOR\nPRINT PRINT\nEXIT EXIT\n= = =\n"); },
     false},
    {"procedure_never_closed_at_the_end", [] { return std::string("FUNCTION f(a AS"); }, false},
};

// The tests appear under the names in the table, so a failure tells which kind of input caused it.
INSTANTIATE_TEST_SUITE_P(Robustness, NastyInput, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
