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

// Tokens in chunks that never move, so a token the parser holds stays where
// it is while more are made; whole chunks are let go of from the front.
class TokenChunks {
public:
    Token& push();  // a new token at the back
    size_t size() const { return size_; }
    // Whether the token at index is made and not let go of.
    bool holds(size_t index) const { return index - first() < size_ - first(); }
    Token& operator[](size_t index) { return chunks_[(index >> kChunkBits) - first_chunk_][index & (kChunk - 1)]; }
    // Lets go of the chunks wholly before index; the newest always stays.
    void release_before(size_t index);

private:
    static constexpr size_t kChunkBits = 9;
    static constexpr size_t kChunk = size_t{1} << kChunkBits;
    size_t first() const { return first_chunk_ << kChunkBits; }

    std::deque<std::unique_ptr<Token[]>> chunks_;
    std::unique_ptr<Token[]> spare_;  // the last chunk let go of, for the next one
    size_t first_chunk_ = 0;
    size_t size_ = 0;
};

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

    const Token& operator[](size_t index) { return window_.holds(index) ? window_[index] : fetch(index); }
    // The tokens before index will not be asked for again.
    void release_before(size_t index);
    // Bytes of the comments lexed so far.
    size_t comment_bytes() const;
    // A second stream over the same text from its start, which reports
    // nothing: for a look over the whole program.
    std::unique_ptr<TokenStream> from_the_start() const;

private:
    const Token& fetch(size_t index);  // lexes on up to index

    const std::vector<Token>* made_ = nullptr;
    const SourceFile* source_ = nullptr;
    std::unique_ptr<Diagnostics> quiet_;
    TokenChunks window_;
    std::unique_ptr<Lexer> lexer_;  // after window_, which it fills
};

}  // namespace qxc

#endif
