#include "compile.h"

#include <memory>

#include "checker.h"
#include "diagnostics.h"
#include "lexer.h"
#include "parser.h"

namespace qxc {

namespace {

bool keep_tree = false;
// The tree left standing, where a leak checker still finds it.
Program* kept_tree = nullptr;

// The program's tree, or the tree left standing for the exit.
struct TreeHolder {
    std::unique_ptr<Program> program = std::make_unique<Program>();
    ~TreeHolder() {
        if (keep_tree) kept_tree = program.release();
    }
};

// Runs the front end; the program is left checked for the code generator.
// A source too long to hold places in: refused before it is looked at.
bool too_long(const std::string& file_name, const std::string& text, CompileResult& result) {
    if (text.size() <= kLongestSource) return false;
    result.diagnostics = file_name + ": error: " + too_long_source(text.size()) + "\n";
    result.error_count = 1;
    return true;
}

bool front_end(const SourceFile& source, Program& program, CompileResult& result) {
    Diagnostics diagnostics(source);
    program = parse(source, diagnostics);
    // The statements that parsed are checked even after a syntax error.
    check(program, diagnostics);
    if (!diagnostics.has_errors()) return true;
    result.diagnostics = diagnostics.render();
    result.error_count = diagnostics.list().size();
    return false;
}

}  // namespace

CompileResult check_source(const std::string& file_name, const std::string& text) {
    CompileResult result;
    if (too_long(file_name, text, result)) return result;
    SourceFile source(file_name, text);
    TreeHolder tree;
    result.ok = front_end(source, *tree.program, result);
    return result;
}

CompileResult compile_source(const std::string& file_name, const std::string& text, const CodegenOptions& options) {
    CompileResult result;
    if (too_long(file_name, text, result)) return result;
    SourceFile source(file_name, text);
    TreeHolder tree;
    if (!front_end(source, *tree.program, result)) return result;
    result.assembly = generate_assembly(*tree.program, source, options);
    result.ok = true;
    return result;
}

void keep_syntax_tree_at_exit() { keep_tree = true; }

}  // namespace qxc
