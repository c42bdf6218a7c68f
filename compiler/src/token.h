// The tokens of Quelbrix source.
#ifndef QXC_TOKEN_H
#define QXC_TOKEN_H

#include <cstdint>
#include <string>
#include <string_view>

#include "source.h"

namespace qxc {

enum class TokenKind : uint8_t {
    EndOfFile,
    EndOfLine,  // a line end; ':' between statements is Colon
    Colon,
    Identifier,  // a name, with its '$' when it has one
    IntegerLiteral,
    FloatLiteral,
    StringLiteral,
    DataItems,  // the rest of a DATA line, as written
    // Punctuation and operators.
    LeftParen, RightParen, Comma, Semicolon, Dot, Hash,
    Plus, Minus, Star, Slash, Backslash, Caret,
    Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual,
    // Keywords.
    KwAnd, KwAs, KwByref, KwByval, KwCall, KwCase, KwConst, KwData, KwDim, KwDo, KwElse, KwElseif,
    KwEnd, KwExit, KwFor, KwFunction, KwIf, KwInput, KwLet, KwLoop, KwMod, KwNext, KwNot, KwOption, KwOr,
    KwPreserve, KwPrint, KwRedim, KwRestore, KwRead, KwSelect, KwShared, KwStep, KwSub, KwThen, KwTo,
    KwType, KwUntil, KwWend, KwWhile, KwXor,
    Invalid,  // a byte no token starts with; the lexer has reported it
};

// A token's text is a view of the source, which outlives the token list:
// a long program has a million tokens, and no copies of their spellings.
struct Token {
    TokenKind kind = TokenKind::EndOfFile;
    Location where;
    uint32_t length = 0;
    std::string_view text;     // the spelling (string literals: between the quotes, "" still doubled)
    uint64_t integer = 0;      // IntegerLiteral
};

// A FloatLiteral's value, in extended precision.
long double float_value(const Token& t);

// A StringLiteral's contents, "" read as one quote.
std::string string_value(const Token& t);

// = <> < > <= >=
inline bool is_relation(TokenKind kind) {
    return kind == TokenKind::Equal || kind == TokenKind::NotEqual || kind == TokenKind::Less ||
           kind == TokenKind::Greater || kind == TokenKind::LessEqual || kind == TokenKind::GreaterEqual;
}

// How a token kind is named in messages: "THEN", "')'", "a name".
const char* token_kind_name(TokenKind kind);

}  // namespace qxc

#endif
