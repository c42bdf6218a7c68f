#include "compile.h"

#include "checker.h"
#include "diagnostics.h"
#include "lexer.h"
#include "parser.h"

namespace qxc {

namespace {

// Runs the front end; the program is left checked for the code generator.
bool front_end(const SourceFile& source, Program& program, CompileResult& result) {
    Diagnostics diagnostics(source);
    program = parse(source, diagnostics);
    if (!diagnostics.has_errors()) check(program, diagnostics);
    if (!diagnostics.has_errors()) return true;
    result.diagnostics = diagnostics.render();
    result.error_count = diagnostics.list().size();
    return false;
}

}  // namespace

CompileResult check_source(const std::string& file_name, const std::string& text) {
    SourceFile source(file_name, text);
    Program program;
    CompileResult result;
    result.ok = front_end(source, program, result);
    return result;
}

CompileResult compile_source(const std::string& file_name, const std::string& text, const CodegenOptions& options) {
    SourceFile source(file_name, text);
    Program program;
    CompileResult result;
    if (!front_end(source, program, result)) return result;
    result.assembly = generate_assembly(program, source, options);
    result.ok = true;
    return result;
}

}  // namespace qxc
