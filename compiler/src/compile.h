// The front end and code generator as one call: source text in, assembly
// or located diagnostics out. The driver and the tests both go through it.
#ifndef QXC_COMPILE_H
#define QXC_COMPILE_H

#include <string>

#include "codegen.h"

namespace qxc {

struct CompileResult {
    bool ok = false;
    std::string assembly;     // when ok
    std::string diagnostics;  // rendered messages, when not ok
    size_t error_count = 0;
};

CompileResult compile_source(const std::string& file_name, const std::string& text, const CodegenOptions& options = {});

// Only the front end: tokens, syntax tree and checks, no assembly.
CompileResult check_source(const std::string& file_name, const std::string& text);

// For a process that compiles once and exits: the syntax tree is left
// standing rather than taken apart node by node, which for a long program
// costs a tenth of checking it, for memory the exit gives back anyway.
void keep_syntax_tree_at_exit();

}  // namespace qxc

#endif
