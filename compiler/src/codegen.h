// The checked program to x86-64 GNU assembly that calls the runtime.
//
// The code is a stack machine, correct before clever. A numeric expression
// leaves its value on top of the x87 stack, computed in extended precision;
// a string expression leaves a text view in %rax (address) and %edx
// (length). An operand that must wait while the other is computed goes to
// the machine stack in a 16-byte slot, so the x87 stack never holds more
// than two values, the stack pointer stays 16-byte aligned at every call,
// and every call is made with an empty x87 stack, as the calling convention
// wants.
#ifndef QXC_CODEGEN_H
#define QXC_CODEGEN_H

#include <string>

#include "ast.h"
#include "source.h"

namespace qxc {

struct CodegenOptions {
    bool source_comments = true;  // each statement's source line above its code (for -S)
    bool debug_lines = false;  // .file/.loc directives, so debuggers show BASIC lines
    std::string debug_path;    // the source as the line table names it (default: its name)
};

std::string generate_assembly(const Program& program, const SourceFile& source, const CodegenOptions& options);

}  // namespace qxc

#endif
