// Source text to tokens. Keywords and names are case-insensitive: keywords
// come out as their own kinds, names keep their spelling. Comments (' and
// REM) are dropped; a '_' at the end of a line joins it to the next.
#ifndef QXC_LEXER_H
#define QXC_LEXER_H

#include <deque>
#include <memory>
#include <vector>

#include "diagnostics.h"
#include "token.h"

namespace qxc {

// The whole token list, ending with EndOfFile. Malformed pieces are
// reported to diagnostics and skipped.
std::vector<Token> tokenize(const SourceFile& source, Diagnostics& diagnostics);

class Lexer;

// The tokens as the parser asks for them, by their index from the start of
// the file; past the end it is always the EndOfFile token. The lexer runs
// only as far as asked, and the parser releases the tokens of statements it
// has read, so a long program's tokens are never all in memory at once.
class TokenStream {
public:
    TokenStream(const SourceFile& source, Diagnostics& diagnostics);
    // Tokens made already (ending with EndOfFile), read where they are.
    explicit TokenStream(const std::vector<Token>& tokens);
    // Over the source, reporting to diagnostics of its own that are never shown.
    TokenStream(const SourceFile& source, std::unique_ptr<Diagnostics> quiet);
    TokenStream(const TokenStream&) = delete;
    TokenStream& operator=(const TokenStream&) = delete;
    ~TokenStream();

    const Token& operator[](size_t index) {
        size_t at = index - first_;  // wraps round below first_, to the slow path
        return at < window_.size() ? window_[at] : fetch(index);
    }
    // The tokens before index will not be asked for again.
    void release_before(size_t index);
    // A second stream over the same text from its start, which reports
    // nothing: for a look over the whole program.
    std::unique_ptr<TokenStream> from_the_start() const;

private:
    const Token& fetch(size_t index);  // lexes on up to index

    const std::vector<Token>* made_ = nullptr;
    const SourceFile* source_ = nullptr;
    std::unique_ptr<Diagnostics> quiet_;
    std::deque<Token> window_;  // the tokens from first_ on
    size_t first_ = 0;
    std::unique_ptr<Lexer> lexer_;  // after window_, which it fills
};

}  // namespace qxc

#endif
