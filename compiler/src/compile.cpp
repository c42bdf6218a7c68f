#include "compile.h"

#include "checker.h"
#include "diagnostics.h"
#include "lexer.h"
#include "parser.h"

namespace qxc {

CompileResult compile_source(const std::string& file_name, const std::string& text, const CodegenOptions& options) {
    SourceFile source(file_name, text);
    Diagnostics diagnostics(source);
    CompileResult result;
    std::vector<Token> tokens = tokenize(source, diagnostics);
    Program program = parse(tokens, diagnostics);
    if (!diagnostics.has_errors()) check(program, diagnostics);
    if (diagnostics.has_errors()) {
        result.diagnostics = diagnostics.render();
        result.error_count = diagnostics.list().size();
        return result;
    }
    result.assembly = generate_assembly(program, source, options);
    result.ok = true;
    return result;
}

}  // namespace qxc
