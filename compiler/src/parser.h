// Tokens to the syntax tree. Each parsing function carries the grammar rule
// it accepts above it. On an error the parser reports it and goes on at the
// next line, so one run shows the real mistakes rather than a cascade.
#ifndef QXC_PARSER_H
#define QXC_PARSER_H

#include <vector>

#include "ast.h"
#include "diagnostics.h"
#include "lexer.h"

namespace qxc {

Program parse(const std::vector<Token>& tokens, Diagnostics& diagnostics);

// The same, lexing the source as it goes (see TokenStream).
Program parse(const SourceFile& source, Diagnostics& diagnostics);

}  // namespace qxc

#endif
