// Compile speed of qxc's stages on generated straight-line programs (the
// same program benchmarks/run.py times against gcc): lines per second of
// the lexer alone, of the whole front end (lexer, parser, checker), and of
// the front end with the code generator. Run in one process, the later
// rounds reuse the memory of the first; qxc itself gets fresh memory, so
// benchmarks/run.py's timing of `qxc --check` is the figure a user sees.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "compile.h"
#include "diagnostics.h"
#include "lexer.h"

namespace {

// Four lines per step: integer arithmetic, a one-line IF with ELSE, float
// arithmetic and a PRINT, after one DIM line.
std::string generated_program(int lines) {
    std::string text = "DIM a AS INTEGER, b AS INTEGER, c AS DOUBLE\n";
    for (int k = 1; k <= lines / 4; ++k) {
        std::string n = std::to_string(k);
        text += "a = a + " + n + " * b - 3\n";
        text += "IF a > " + n + " THEN b = b + 1 ELSE c = c + 0.5\n";
        text += "c = c / 3 + a\n";
        text += "PRINT a; b; c\n";
    }
    return text;
}

const std::string& program(int lines) {
    static std::vector<std::pair<int, std::string>> made;
    for (auto& [n, text] : made) {
        if (n == lines) return text;
    }
    made.emplace_back(lines, generated_program(lines));
    return made.back().second;
}

void report_lines(benchmark::State& state, int lines) {
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void BM_Lexer(benchmark::State& state) {
    int lines = static_cast<int>(state.range(0));
    const std::string& text = program(lines);
    qxc::SourceFile source("g.bas", text);
    for (auto _ : state) {
        // As the parser reads them: asked for in order, let go of behind.
        qxc::Diagnostics diagnostics(source);
        qxc::TokenStream tokens(source, diagnostics);
        size_t i = 0;
        while (tokens[i].kind != qxc::TokenKind::EndOfFile) tokens.release_before(i++);
        benchmark::DoNotOptimize(i);
    }
    report_lines(state, lines);
}

void BM_FrontEnd(benchmark::State& state) {
    int lines = static_cast<int>(state.range(0));
    const std::string& text = program(lines);
    for (auto _ : state) {
        qxc::CompileResult result = qxc::check_source("g.bas", text);
        if (!result.ok) state.SkipWithError("the generated program has errors");
        benchmark::DoNotOptimize(result.ok);
    }
    report_lines(state, lines);
}

void BM_FrontEndAndCodegen(benchmark::State& state) {
    int lines = static_cast<int>(state.range(0));
    const std::string& text = program(lines);
    for (auto _ : state) {
        qxc::CompileResult result = qxc::compile_source("g.bas", text);
        if (!result.ok) state.SkipWithError("the generated program has errors");
        benchmark::DoNotOptimize(result.assembly.data());
    }
    report_lines(state, lines);
}

BENCHMARK(BM_Lexer)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontEnd)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontEndAndCodegen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
