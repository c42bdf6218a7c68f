// The tokens of Quelbrix source.
#ifndef QXC_TOKEN_H
#define QXC_TOKEN_H

#include <cstdint>
#include <string>

#include "source.h"

namespace qxc {

enum class TokenKind {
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

struct Token {
    TokenKind kind = TokenKind::EndOfFile;
    Location where;
    uint32_t length = 0;
    std::string text;          // the spelling (string literals: their contents)
    uint64_t integer = 0;      // IntegerLiteral
    long double number = 0;    // FloatLiteral
};

// How a token kind is named in messages: "THEN", "')'", "a name".
const char* token_kind_name(TokenKind kind);

}  // namespace qxc

#endif
