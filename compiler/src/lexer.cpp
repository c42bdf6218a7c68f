/*
 * Turns program text into tokens on demand. TokenStream::fetch asks the lexer for more until the
 * wanted index exists; next_token looks at the byte at pos_, picks the reader for it and moves
 * pos_ past what was read. The tokens go into chunks that release_before gives up from the front,
 * so a caller must not return to tokens it has released. An error the lexer reports still leaves a
 * token behind, and reading goes on to the end. Token texts are views of the source text, which
 * must outlive them.
 */
#include "lexer.h"

#include <cctype>
#include <cstdlib>
#include <deque>
#include <string_view>

#include "statement_hints.h"


namespace qxc {
namespace {

// The lower-case spelling is matched against folded words; the upper-case one is what
// token_kind_name shows in messages.
struct Keyword {
    const char* spelling;
    TokenKind kind;
    const char* upper;
};

// Searched from front to back, so the entries need no particular order. REM and the glued closers
// are absent because name() deals with them before it looks here.
constexpr Keyword kKeywords[] = {
    {"and", TokenKind::KwAnd, "AND"},         {"as", TokenKind::KwAs, "AS"},         {"byref", TokenKind::KwByref, "BYREF"},
    {"byval", TokenKind::KwByval, "BYVAL"},     {"call", TokenKind::KwCall, "CALL"},     {"case", TokenKind::KwCase, "CASE"},
    {"const", TokenKind::KwConst, "CONST"},     {"data", TokenKind::KwData, "DATA"},     {"dim", TokenKind::KwDim, "DIM"},
    {"do", TokenKind::KwDo, "DO"},           {"else", TokenKind::KwElse, "ELSE"},     {"elseif", TokenKind::KwElseif, "ELSEIF"},
    {"end", TokenKind::KwEnd, "END"},         {"exit", TokenKind::KwExit, "EXIT"},     {"for", TokenKind::KwFor, "FOR"},
    {"function", TokenKind::KwFunction, "FUNCTION"}, {"if", TokenKind::KwIf, "IF"},       {"input", TokenKind::KwInput, "INPUT"},
    {"let", TokenKind::KwLet, "LET"},         {"loop", TokenKind::KwLoop, "LOOP"},     {"mod", TokenKind::KwMod, "MOD"},
    {"next", TokenKind::KwNext, "NEXT"},       {"not", TokenKind::KwNot, "NOT"},       {"option", TokenKind::KwOption, "OPTION"},
    {"or", TokenKind::KwOr, "OR"},
    {"preserve", TokenKind::KwPreserve, "PRESERVE"}, {"print", TokenKind::KwPrint, "PRINT"}, {"redim", TokenKind::KwRedim, "REDIM"},
    {"restore", TokenKind::KwRestore, "RESTORE"}, {"read", TokenKind::KwRead, "READ"},     {"select", TokenKind::KwSelect, "SELECT"},
    {"shared", TokenKind::KwShared, "SHARED"},   {"step", TokenKind::KwStep, "STEP"},     {"sub", TokenKind::KwSub, "SUB"},
    {"then", TokenKind::KwThen, "THEN"},       {"to", TokenKind::KwTo, "TO"},         {"type", TokenKind::KwType, "TYPE"},
    {"until", TokenKind::KwUntil, "UNTIL"},     {"wend", TokenKind::KwWend, "WEND"},     {"while", TokenKind::KwWhile, "WHILE"},
    {"xor", TokenKind::KwXor, "XOR"},
};

// Plain range tests take any char value and ignore the locale. Bytes above 127 are thus no part of
// a name and end up in operator_token.
bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c); }
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The longest keyword, and the longest word the lexer looks at as a whole
// (ENDFUNCTION, a closer written as one word).
constexpr size_t kLongestWord = 11;

// A word's lower-case form in a small buffer, or an empty view when it is
// longer than any keyword: every name is looked at, and most are short.
std::string_view folded_word(std::string_view word, char (&buffer)[kLongestWord]) {
    // The view returned points into the caller's buffer, which must outlive it. The empty view for
    // a long word matches no keyword, so the word becomes an Identifier.
    if (word.size() > kLongestWord) return {};
    for (size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        buffer[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return std::string_view(buffer, word.size());
}

// The keyword a folded word spells, or Identifier.
TokenKind keyword_kind(std::string_view lower) {
    if (lower.empty()) return TokenKind::Identifier;
    for (const Keyword& k : kKeywords) {
        // Comparing first letters spares a full comparison for nearly all of the table; the empty
        // word has been turned away already.
        if (k.spelling[0] == lower[0] && lower == k.spelling) return k.kind;
    }
    return TokenKind::Identifier;
}

}  // namespace

// Makes the tokens a few at a time, at the back of the chunks the token
// stream reads.
class Lexer {
public:
    // The initializers build on one another: pos_ reads text_, and line_start_ reads pos_. The
    // members must stay declared in that order. Starting the line after a byte order mark keeps
    // the first column at 1.
    Lexer(const SourceFile& source, Diagnostics& diagnostics, TokenChunks& tokens)
        : text_(source.text()), diagnostics_(diagnostics), tokens_(tokens),
          pos_(byte_order_mark_length(text_)), line_start_(pos_) {}

    // Bytes of comments read so far, which make no code.
    size_t comment_bytes() const { return comment_bytes_; }

    // Adds at least one token; false once the EndOfFile token is out.
    bool more() {
        if (done_) return false;
        // One next_token call may add nothing, as for blanks and comments, so the loop runs until
        // the count changes or the text ends.
        size_t made = made_;
        while (pos_ < text_.size() && made_ == made) next_token();
        if (made_ != made) return true;
        // A last line without a line end still gets its EndOfLine, and so does an empty program. A
        // parser can therefore count on EndOfLine before EndOfFile.
        if (made_ == 0 || last_kind_ != TokenKind::EndOfLine) add(TokenKind::EndOfLine, here(), 0);
        add(TokenKind::EndOfFile, here(), 0);
        done_ = true;
        return true;
    }

private:
    // Lines and columns count from 1 and the offset from 0. Columns count bytes, so a tab is one
    // column and a character of several bytes is several.
    Location here() const { return Location{line_, static_cast<uint32_t>(pos_ - line_start_ + 1), static_cast<uint32_t>(pos_)}; }

    // The text starts out as the spelling in the source. Callers fill in the rest through the
    // reference: number() and hex() set the integer, and the string readers replace the text by
    // what is between the quotes.
    Token& add(TokenKind kind, Location where, size_t length) {
        Token& t = tokens_.push();
        t.kind = kind;
        t.where = where;
        t.length = static_cast<uint32_t>(length);
        t.text = text_.substr(where.offset, length);
        ++made_;
        last_kind_ = kind;
        last_line_ = where.line;
        return t;
    }

    // To be called once pos_ is past the line end, as the new line's columns are measured from
    // there.
    void new_line() {
        ++line_;
        line_start_ = pos_;
    }

    // The caller makes sure that p is inside the text.
    bool at_line_end(size_t p) const { return text_[p] == '\n' || text_[p] == '\r'; }

    void skip_to_line_end() {
        while (pos_ < text_.size() && !at_line_end(pos_)) ++pos_;
    }

    // Stops before the line end, which next_token then turns into the EndOfLine that closes the
    // statement.
    void skip_comment() {
        size_t start = pos_;
        skip_to_line_end();
        comment_bytes_ += pos_ - start;
    }

    void next_token() {
        char c = text_[pos_];
        Location at = here();
        if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
            ++pos_;
            return;
        }
        if (size_t end = line_end_length(text_, pos_)) {
            pos_ += end;
            add(TokenKind::EndOfLine, at, 0);
            new_line();
            return;
        }
        if (c == '\'') {
            // An apostrophe starts a comment unless the tokens before it show that a value is due,
            // so that case is tried first.
            if (quoted_in_single_quotes(at)) return;
            skip_comment();
            return;
        }
        // An underscore may also begin a name, so continuation is tried first; line_continues
        // leaves pos_ alone when it refuses, and _x is then read as a name.
        if (c == '_' && line_continues()) return;
        if (is_name_start(c)) return name(at);
        // A dot begins a number only with a digit after it: .5 is a number, while the dot in a.b
        // is left to operator_token.
        if (is_digit(c) || (c == '.' && pos_ + 1 < text_.size() && is_digit(text_[pos_ + 1]))) return number(at);
        if (c == '&') return hex(at);
        if (c == '"') return string(at);
        operator_token(at);
    }

    // A '_' followed by only blanks and an optional comment up to the line
    // end joins the next line to this one.
    bool line_continues() {
        size_t p = pos_ + 1;
        while (p < text_.size() && (text_[p] == ' ' || text_[p] == '\t')) ++p;
        size_t comment = p;
        if (p < text_.size() && text_[p] == '\'') {
            while (p < text_.size() && !at_line_end(p)) ++p;
        }
        size_t end = line_end_length(text_, p);
        // Anything else after the blanks makes this no continuation. At the end of the text there
        // is no line end to find, and the underscore is accepted all the same.
        if (p < text_.size() && end == 0) return false;
        comment_bytes_ += p - comment;
        pos_ = p + end;
        // The line number advances without an EndOfLine token, which is what keeps the statement
        // going.
        if (end) new_line();
        return true;
    }

    void name(Location at) {
        size_t start = pos_;
        while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
        // A closing $ belongs to the name, and it keeps the word from matching a keyword: print$
        // is an Identifier.
        if (pos_ < text_.size() && text_[pos_] == '$') ++pos_;
        char buffer[kLongestWord];
        std::string_view lower = folded_word(text_.substr(start, pos_ - start), buffer);
        // The whole word is compared, so REMARK stays a name. Like an apostrophe comment, REM adds
        // no token.
        if (lower == "rem") {
            skip_comment();
            return;
        }
        // Has to come before the keyword lookup, which would take ENDIF for an ordinary name.
        if (glued_closer(at, lower)) return;
        TokenKind kind = keyword_kind(lower);
        add(kind, at, pos_ - start);
        if (kind == TokenKind::KwData) data_items();
    }

    // DATA takes the rest of its line as written: items are not tokens, so
    // a quote, colon or apostrophe there is part of an item. Blanks before
    // the first item and at the line end are not.
    void data_items() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        size_t start = pos_;
        skip_to_line_end();
        size_t end = pos_;
        while (end > start && (text_[end - 1] == ' ' || text_[end - 1] == '\t' || text_[end - 1] == '\r')) --end;
        // DATA with nothing after it gets no DataItems token; EndOfLine follows the keyword
        // directly.
        if (end > start) add(TokenKind::DataItems, here_at(start), end - start);
    }

    // The offset must lie on the current line, because the column is measured from line_start_.
    Location here_at(size_t offset) const {
        return Location{line_, static_cast<uint32_t>(offset - line_start_ + 1), static_cast<uint32_t>(offset)};
    }

    // ENDIF, ENDSUB, ENDFUNCTION: reported, then read as the two words, so
    // the block they close is closed.
    bool glued_closer(Location at, std::string_view lower) {
        // A cheap way out for nearly all names: the shortest closer, endif, has five letters. It
        // also covers the empty view of a word too long to fold.
        if (lower.size() < 5 || lower[0] != 'e' || lower[1] != 'n' || lower[2] != 'd') return false;
        TokenKind second;
        const char* words;
        if (lower == "endif") second = TokenKind::KwIf, words = "END IF";
        else if (lower == "endsub") second = TokenKind::KwSub, words = "END SUB";
        else if (lower == "endfunction") second = TokenKind::KwFunction, words = "END FUNCTION";
        else return false;
        diagnostics_.error(at, std::string("write ") + words + " as two words", static_cast<uint32_t>(lower.size()));
        add(TokenKind::KwEnd, at, 3);
        // The two tokens share out the word's own bytes: ENDIF at column 5 gives END at column 5
        // with length 3 and IF at column 8 with length 2. name() has moved pos_ past the word
        // already.
        add(second, Location{at.line, at.column + 3, at.offset + 3}, lower.size() - 3);
        return true;
    }

    // 'hello' where a value belongs is a string in the wrong quotes, not a
    // comment: reported, and read as the string it was meant to be.
    bool quoted_in_single_quotes(Location at) {
        // A token on an earlier line does not count, so an apostrophe that opens a line is a
        // comment, even on a line joined by an underscore.
        if (made_ == 0 || last_line_ != line_) return false;
        // These tokens can have a value after them. PRINT 'hi' is read as a string, but in x = 5
        // 'note' the last token is a number and the rest is a comment.
        switch (last_kind_) {
            case TokenKind::KwPrint: case TokenKind::Equal: case TokenKind::LeftParen: case TokenKind::Comma:
            case TokenKind::Semicolon: case TokenKind::Plus: case TokenKind::NotEqual: break;
            default: return false;
        }
        size_t close = pos_ + 1;
        while (close < text_.size() && text_[close] != '\'' && !at_line_end(close)) ++close;
        // With no second apostrophe on the line it is an ordinary comment; pos_ has not moved, so
        // skip_comment can start from it.
        if (close >= text_.size() || text_[close] != '\'') return false;
        std::string_view contents = text_.substr(pos_ + 1, close - pos_ - 1);
        diagnostics_.error(at, "strings are written in double quotes: \"" + std::string(contents) + "\" (' starts a comment)",
                           static_cast<uint32_t>(close + 1 - pos_));
        pos_ = close + 1;
        // The length covers the quotes and the text does not: 'hi' has length 4 and the text hi.
        add(TokenKind::StringLiteral, at, pos_ - at.offset).text = contents;
        return true;
    }

    void number(Location at) {
        size_t start = pos_;
        bool is_float = false;
        while (pos_ < text_.size() && is_digit(text_[pos_])) ++pos_;
        // A dot alone is enough to make a float, so 1. is one.
        if (pos_ < text_.size() && text_[pos_] == '.') {
            is_float = true;
            ++pos_;
            while (pos_ < text_.size() && is_digit(text_[pos_])) ++pos_;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            size_t p = pos_ + 1;
            if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
            // The exponent is taken only if a digit follows. Otherwise pos_ stays before the
            // letter: 2e is read as the number 2 and then the name e.
            if (p < text_.size() && is_digit(text_[p])) {
                is_float = true;
                pos_ = p;
                while (pos_ < text_.size() && is_digit(text_[pos_])) ++pos_;
            }
        }
        std::string_view spelling = text_.substr(start, pos_ - start);
        if (!is_float) {
            // Integers too large for 64 bits are kept as floats.
            uint64_t value = 0;
            bool fits = true;
            for (char d : spelling) {
                uint64_t digit = static_cast<uint64_t>(d - '0');
                // Tests before multiplying, so the value never wraps. After 1844674407370955161 a
                // digit 5 still fits, giving the largest 64-bit value; a digit 6 does not, and the
                // literal becomes a float.
                if (value > (UINT64_MAX - digit) / 10) {
                    fits = false;
                    break;
                }
                value = value * 10 + digit;
            }
            if (fits) {
                add(TokenKind::IntegerLiteral, at, spelling.size()).integer = value;
                return;
            }
        }
        // No value is worked out for a float here; float_value reads it from the token's text.
        add(TokenKind::FloatLiteral, at, spelling.size());
    }

    // &H1F: a hexadecimal integer of at most 16 digits.
    void hex(Location at) {
        size_t start = pos_;
        if (pos_ + 1 < text_.size() && (text_[pos_ + 1] == 'h' || text_[pos_ + 1] == 'H')) {
            pos_ += 2;
            size_t digits = pos_;
            uint64_t value = 0;
            while (pos_ < text_.size() && is_hex_digit(text_[pos_])) {
                char d = text_[pos_];
                // Setting bit 0x20 turns a capital into its small letter, so F and f both give 15.
                // &H1F builds up as 1, then 16 + 15 = 31.
                int v = is_digit(d) ? d - '0' : (d | 0x20) - 'a' + 10;
                value = (value << 4) | static_cast<uint64_t>(v);
                ++pos_;
            }
            size_t count = pos_ - digits;
            // Leading zeros count as digits too. Past 16 digits the shifts have pushed the first
            // ones out, but that value is dropped here and never reaches a token.
            if (count == 0 || count > 16) {
                diagnostics_.error(at, count == 0 ? "expected hexadecimal digits after &H"
                                                  : "hexadecimal literal has more than 16 digits",
                                   static_cast<uint32_t>(pos_ - start));
                add(TokenKind::Invalid, at, pos_ - start);
                return;
            }
            add(TokenKind::IntegerLiteral, at, pos_ - start).integer = value;
            return;
        }
        // Stepping over the lone & lets reading resume at the next byte.
        ++pos_;
        diagnostics_.error(at, "unexpected character '&' (hexadecimal literals are written &H1F)");
        add(TokenKind::Invalid, at, 1);
    }

    // "text": no escapes; "" inside stands for one quote.
    void string(Location at) {
        size_t start = pos_;
        ++pos_;
        while (true) {
            // The line end is left unread, so EndOfLine still follows and the error stays within
            // this line.
            if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r') {
                diagnostics_.error(at, "this string has no closing quote; add \" before the line end",
                                   static_cast<uint32_t>(pos_ - start));
                add(TokenKind::Invalid, at, pos_ - start);
                return;
            }
            char c = text_[pos_++];
            if (c == '"') {
                // A doubled quote is skipped as a pair and does not close the string. Both stay in
                // the token's text until string_value makes one of them.
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    ++pos_;
                    continue;
                }
                break;
            }
        }
        Token& t = add(TokenKind::StringLiteral, at, pos_ - start);
        // Drops the two outer quotes: "ab" takes four bytes from start, and the text is the two
        // from start + 1.
        t.text = text_.substr(start + 1, pos_ - start - 2);
    }

    void operator_token(Location at) {
        char c = text_[pos_];
        // At the end of the text a zero byte stands in for the next character; it matches neither
        // > nor =, so a final < is read alone.
        char n = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
        TokenKind kind;
        size_t length = 1;
        switch (c) {
            case '(': kind = TokenKind::LeftParen; break;
            case ')': kind = TokenKind::RightParen; break;
            case ',': kind = TokenKind::Comma; break;
            case ';': kind = TokenKind::Semicolon; break;
            case ':': kind = TokenKind::Colon; break;
            case '.': kind = TokenKind::Dot; break;
            case '#': kind = TokenKind::Hash; break;
            case '+': kind = TokenKind::Plus; break;
            case '-': kind = TokenKind::Minus; break;
            case '*': kind = TokenKind::Star; break;
            case '/': kind = TokenKind::Slash; break;
            case '\\': kind = TokenKind::Backslash; break;
            case '^': kind = TokenKind::Caret; break;
            case '=': kind = TokenKind::Equal; break;
            case '<':
                if (n == '>') kind = TokenKind::NotEqual, length = 2;
                else if (n == '=') kind = TokenKind::LessEqual, length = 2;
                else kind = TokenKind::Less;
                break;
            case '>':
                if (n == '=') kind = TokenKind::GreaterEqual, length = 2;
                else kind = TokenKind::Greater;
                break;
            default: {
                unsigned char byte = static_cast<unsigned char>(c);
                // Bytes that cannot be shown as a printable ASCII character are given by number.
                std::string shown = byte >= 32 && byte < 127 ? std::string("'") + c + "'"
                                                             : "byte " + std::to_string(byte);
                // Right after a letter, digit or underscore the character may be meant as a suffix
                // of the name, so advice on that is asked for; an empty answer falls back to the
                // general message.
                bool after_name = pos_ > 0 && (std::isalnum(static_cast<unsigned char>(text_[pos_ - 1])) || text_[pos_ - 1] == '_');
                std::string advice = after_name ? foreign_suffix_advice(c) : std::string();
                diagnostics_.error(at, advice.empty() ? "unexpected character " + shown + " in the program text" : advice);
                // Without this step next_token would meet the same byte for ever. One byte is
                // passed at a time, so a character of several bytes takes several rounds.
                ++pos_;
                add(TokenKind::Invalid, at, 1);
                return;
            }
        }
        pos_ += length;
        add(kind, at, length);
    }

    std::string_view text_;
    Diagnostics& diagnostics_;
    TokenChunks& tokens_;
    // more() compares this count before and after to see whether a token was added.
    size_t made_ = 0;  // tokens added so far
    // Kind and line of the newest token are kept here for quoted_in_single_quotes and more(), so
    // neither has to look back into the chunks.
    TokenKind last_kind_ = TokenKind::EndOfFile;
    uint32_t last_line_ = 0;
    bool done_ = false;
    size_t pos_;
    uint32_t line_ = 1;
    size_t line_start_;
    size_t comment_bytes_ = 0;
};

namespace {

const Token& end_of_file_token() {
    // A static token, so the reference fetch returns for an empty list stays valid.
    static const Token end;
    return end;
}

}  // namespace

// The lexer writes straight into window_ and keeps references to it and to the diagnostics, so
// both must live as long as it does.
TokenStream::TokenStream(const SourceFile& source, Diagnostics& diagnostics)
    : source_(&source), lexer_(std::make_unique<Lexer>(source, diagnostics, window_)) {}

// Only the address is kept: the vector must outlive the stream.
TokenStream::TokenStream(const std::vector<Token>& tokens) : made_(&tokens) {}

// Defaulted here, where Lexer is complete, because destroying the unique_ptr to it needs the full
// class.
TokenStream::~TokenStream() = default;

Token& TokenChunks::push() {
    // The mask is zero when the last chunk is full or none exists yet, which relies on kChunk
    // being a power of two. A chunk given back earlier is used again before a new one is
    // allocated.
    if ((size_ & (kChunk - 1)) == 0) chunks_.push_back(spare_ ? std::move(spare_) : std::make_unique<Token[]>(kChunk));
    Token& t = (*this)[size_++];
    // A reused chunk still holds old tokens, so the slot is cleared before it is handed out.
    t = Token{};
    return t;
}

void TokenChunks::release_before(size_t index) {
    // A chunk goes once its last token lies before index. The newest chunk always stays: push may
    // still be filling it, and fetch answers from its last token past the end. One spare is kept,
    // so releasing several chunks frees all but the last of them.
    while (chunks_.size() > 1 && ((first_chunk_ + 1) << kChunkBits) <= index) {
        spare_ = std::move(chunks_.front());
        chunks_.pop_front();
        ++first_chunk_;
    }
}

const Token& TokenStream::fetch(size_t index) {
    // Past the end of a ready-made list the last token is repeated, so looking ahead needs no
    // bounds check by the caller.
    if (made_) return index < made_->size() ? (*made_)[index] : made_->empty() ? end_of_file_token() : made_->back();
    while (index >= window_.size() && lexer_->more()) {
    }
    // Past the end: the lexer has made EndOfFile, the last token.
    return window_[index < window_.size() ? index : window_.size() - 1];
}

size_t TokenStream::comment_bytes() const { return lexer_ ? lexer_->comment_bytes() : 0; }

void TokenStream::release_before(size_t index) {
    if (!made_) window_.release_before(index);
}

// The text is read a second time with diagnostics of its own, so its errors do not go to the first
// reader's diagnostics again.
std::unique_ptr<TokenStream> TokenStream::from_the_start() const {
    if (made_) return std::make_unique<TokenStream>(*made_);
    return std::make_unique<TokenStream>(*source_, std::make_unique<Diagnostics>(*source_));
}

// The lexer is given *quiet_, so quiet_ must be declared before lexer_ for it to be set by then.
TokenStream::TokenStream(const SourceFile& source, std::unique_ptr<Diagnostics> quiet)
    : source_(&source), quiet_(std::move(quiet)), lexer_(std::make_unique<Lexer>(source, *quiet_, window_)) {}

std::vector<Token> tokenize(const SourceFile& source, Diagnostics& diagnostics) {
    TokenChunks tokens;
    Lexer lexer(source, diagnostics, tokens);
    while (lexer.more()) {
    }
    std::vector<Token> out;
    out.reserve(tokens.size());
    // Nothing was released from these chunks, so every index from 0 is still there to copy.
    for (size_t i = 0; i < tokens.size(); ++i) out.push_back(tokens[i]);
    return out;
}

long double float_value(const Token& t) {
    // strtold needs a terminating zero, which a view into the source does not have, hence the
    // copy.
    return std::strtold(std::string(t.text).c_str(), nullptr);
}

std::string string_value(const Token& t) {
    std::string out;
    out.reserve(t.text.size());
    for (size_t i = 0; i < t.text.size(); ++i) {
        out += t.text[i];
        // The first quote of a pair has been added and the second is passed over: a""b becomes
        // a"b. A quote that stands alone is kept.
        if (t.text[i] == '"' && i + 1 < t.text.size() && t.text[i + 1] == '"') ++i;
    }
    return out;
}

const char* token_kind_name(TokenKind kind) {
    switch (kind) {
        case TokenKind::EndOfFile: return "the end of the file";
        case TokenKind::EndOfLine: return "the end of the line";
        case TokenKind::Colon: return "':'";
        case TokenKind::Identifier: return "a name";
        case TokenKind::IntegerLiteral: return "a number";
        case TokenKind::FloatLiteral: return "a number";
        case TokenKind::StringLiteral: return "a string";
        case TokenKind::DataItems: return "DATA items";
        case TokenKind::LeftParen: return "'('";
        case TokenKind::RightParen: return "')'";
        case TokenKind::Comma: return "','";
        case TokenKind::Semicolon: return "';'";
        case TokenKind::Dot: return "'.'";
        case TokenKind::Hash: return "'#'";
        case TokenKind::Plus: return "'+'";
        case TokenKind::Minus: return "'-'";
        case TokenKind::Star: return "'*'";
        case TokenKind::Slash: return "'/'";
        case TokenKind::Backslash: return "'\\'";
        case TokenKind::Caret: return "'^'";
        case TokenKind::Equal: return "'='";
        case TokenKind::NotEqual: return "'<>'";
        case TokenKind::Less: return "'<'";
        case TokenKind::Greater: return "'>'";
        case TokenKind::LessEqual: return "'<='";
        case TokenKind::GreaterEqual: return "'>='";
        case TokenKind::Invalid: return "an invalid character";
        default: break;
    }
    // Keywords have no case above; their names come from the table, so a new keyword needs no
    // entry in the switch.
    for (const Keyword& k : kKeywords) {
        if (k.kind == kind) return k.upper;
    }
    return "a token";
}

}  // namespace qxc
