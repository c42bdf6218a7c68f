// Source text to tokens. Keywords and names are case-insensitive: keywords
// come out as their own kinds, names keep their spelling. Comments (' and
// REM) are dropped; a '_' at the end of a line joins it to the next.
#ifndef QXC_LEXER_H
#define QXC_LEXER_H

#include <vector>

#include "diagnostics.h"
#include "token.h"

namespace qxc {

// The whole token list, ending with EndOfFile. Malformed pieces are
// reported to diagnostics and skipped.
std::vector<Token> tokenize(const SourceFile& source, Diagnostics& diagnostics);

}  // namespace qxc

#endif
