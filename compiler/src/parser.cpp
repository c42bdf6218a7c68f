#include "parser.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "builtins.h"
#include "names.h"
#include "runtime_layout.h"
#include "spelling.h"
#include "statement_hints.h"

namespace qxc {
namespace {

// Deeper nesting than this is reported rather than followed, so no input
// can exhaust the compiler's own stack: blocks inside blocks, and
// parentheses inside parentheses, each counted on their own.
constexpr int kMaxNesting = 200;
// Unary operators, powers and parentheses inside one expression.
constexpr int kMaxExpressionDepth = 1000;
constexpr int kMaxOperators = 1000;

// The longest fixed-length string field.
constexpr uint64_t kMaxFixedString = 32767;

constexpr size_t kMaxDimensions = layout::kMaxDimensions;
static_assert(kMaxDimensions == 5, "the message on too many dimensions says five");

// The words statements begin with, for the guess at a misspelled one
// (built-in statements come from their table).
constexpr const char* kStatementWords[] = {
    "PRINT", "INPUT", "DIM",   "CONST", "IF",       "ELSE",  "ELSEIF", "WHILE",    "WEND",    "DO",   "LOOP",
    "FOR",   "NEXT",  "EXIT",  "SUB",   "CALL",     "LET",   "END",    "FUNCTION", "LOCAL",   "SELECT",
    "CASE",  "CONTINUE", "DECLARE", "SWAP", "ERASE"};

// Thrown out of a statement after its error has been reported; the parser
// resumes at the next line.
struct SyntaxError {};

// What ends the block being parsed.
enum class BlockEnd { TopLevel, Procedure, If, While, Do, For, Select };

class Parser {
public:
    Parser(TokenStream& tokens, Diagnostics& diagnostics)
        : tokens_(tokens), diagnostics_(diagnostics) {}

    // program -> { line } EOF ; SUB and FUNCTION only at the top level
    Program run() {
        Program program;
        program_ = &program;
        program.main_body = block(BlockEnd::TopLevel, Location{});
        return program;
    }

private:
    // ---- Token access ----

    const Token& peek(size_t ahead = 0) const { return tokens_[pos_ + ahead]; }
    bool at(TokenKind kind) const { return peek().kind == kind; }
    const Token& advance() {
        const Token& t = peek();
        if (t.kind != TokenKind::EndOfFile) ++pos_;
        return t;
    }
    bool accept(TokenKind kind) {
        if (!at(kind)) return false;
        advance();
        return true;
    }
    bool is_statement_end(TokenKind k) const {
        return k == TokenKind::EndOfLine || k == TokenKind::Colon || k == TokenKind::EndOfFile ||
               (single_line_if_ > 0 && k == TokenKind::KwElse);
    }
    bool at_statement_end() const {
        return at(TokenKind::EndOfLine) || at(TokenKind::Colon) || at(TokenKind::EndOfFile) ||
               (single_line_if_ > 0 && at(TokenKind::KwElse));
    }

    [[noreturn]] void fail(const Token& t, const std::string& message) {
        // The lexer has reported an invalid character: that is the mistake.
        if (t.kind != TokenKind::Invalid) diagnostics_.error(t.where, message, t.length ? t.length : 1);
        throw SyntaxError{};
    }

    std::string found(const Token& t) const {
        switch (t.kind) {
            case TokenKind::Identifier: return "'" + std::string(t.text) + "'";
            case TokenKind::IntegerLiteral:
            case TokenKind::FloatLiteral: return "the number " + std::string(t.text);
            case TokenKind::StringLiteral: return "a string";
            default: return token_kind_name(t.kind);
        }
    }

    // (What is expected is a view: the message is only made for a mistake.)
    const Token& expect(TokenKind kind, std::string_view what) {
        if (!at(kind)) fail(peek(), "expected " + std::string(what) + ", found " + found(peek()));
        return advance();
    }

    void skip_line() {
        while (!at(TokenKind::EndOfLine) && !at(TokenKind::EndOfFile)) advance();
    }

    void skip_statement() {
        while (!at_statement_end()) advance();
    }

    void end_statement() {
        if (!at_statement_end()) fail(peek(), "expected the end of the statement, found " + found(peek()));
    }

    // ---- Blocks ----

    bool at_end_of(TokenKind kind) const { return at(TokenKind::KwEnd) && peek(1).kind == kind; }

    // Whether the current token closes a block of the given kind.
    bool closes(BlockEnd end) const {
        switch (end) {
            case BlockEnd::TopLevel: return false;
            case BlockEnd::Procedure:
                return at_end_of(TokenKind::KwSub) || at_end_of(TokenKind::KwFunction) || at_misspelled_end();
            case BlockEnd::If:
                return at(TokenKind::KwElse) || at(TokenKind::KwElseif) || at_end_of(TokenKind::KwIf) ||
                       at_misspelled_end();
            case BlockEnd::While: return at(TokenKind::KwWend);
            case BlockEnd::Do: return at(TokenKind::KwLoop);
            case BlockEnd::For: return at(TokenKind::KwNext);
            case BlockEnd::Select: return at(TokenKind::KwCase) || at_end_of(TokenKind::KwSelect) || at_misspelled_end();
        }
        return false;
    }

    // END followed by a name, like END FI: a closer with a slip in it.
    bool at_misspelled_end() const { return at(TokenKind::KwEnd) && peek(1).kind == TokenKind::Identifier; }

    static const char* block_name(BlockEnd end) {
        switch (end) {
            case BlockEnd::If: return "IF";
            case BlockEnd::While: return "WHILE";
            case BlockEnd::Do: return "DO";
            case BlockEnd::For: return "FOR";
            case BlockEnd::Select: return "SELECT CASE";
            default: return "SUB";
        }
    }

    static const char* block_closer(BlockEnd end) {
        switch (end) {
            case BlockEnd::If: return "END IF";
            case BlockEnd::While: return "WEND";
            case BlockEnd::Do: return "LOOP";
            case BlockEnd::For: return "NEXT";
            case BlockEnd::Select: return "END SELECT";
            default: return "END SUB";
        }
    }

    // block -> { [label] [statement { ':' statement }] EOL }
    // Stops before the token that closes it; at the end of the file a block
    // other than the top level is reported as unclosed.
    Block block(BlockEnd end, Location opened) {
        Block body;
        bool nests = end != BlockEnd::TopLevel && end != BlockEnd::Procedure;
        if (nests && ++block_depth_ > kMaxNesting) {
            --block_depth_;
            // Said once, at the block that went too deep; the rest of the file is not read.
            diagnostics_.error(opened, "blocks are nested more than " + std::to_string(kMaxNesting) +
                                           " deep; move the inner ones into a SUB");
            gave_up_ = true;
            while (!at(TokenKind::EndOfFile)) advance();
            return body;
        }
        while (true) {
            if (accept(TokenKind::EndOfLine) || accept(TokenKind::Colon)) continue;
            if (at(TokenKind::EndOfFile)) {
                if (gave_up_) break;
                if (end == BlockEnd::Procedure) {
                    diagnostics_.error_with_note(peek().where, std::string("missing END ") + procedure_kind_ +
                                                 "; add it after the last statement of the procedure",
                                                 opened, std::string("the ") + procedure_kind_ + " starts here");
                } else if (end != BlockEnd::TopLevel) {
                    diagnostics_.error_with_note(
                        peek().where,
                        std::string("missing ") + block_closer(end) + "; this " + block_name(end) +
                            " is never closed",
                        opened, std::string("the ") + block_name(end) + " starts here");
                }
                break;
            }
            if (closes(end)) break;
            if (closes_an_outer_block(end)) {
                // END IF while a FOR inside the IF is open: the FOR lacks its
                // NEXT. Said once; the END IF then closes its own IF.
                diagnostics_.error_with_note(
                    peek().where,
                    std::string("missing ") + block_closer(end) + "; this " + block_name(end) + " is never closed",
                    opened, std::string("the ") + block_name(end) + " starts here", peek().length ? peek().length : 1);
                left_unclosed_ = true;
                break;
            }
            // Between top-level statements no token before this one is
            // needed again but the last, which a statement may look back at.
            if (end == BlockEnd::TopLevel && pos_ > 0) tokens_.release_before(pos_ - 1);
            open_blocks_.push_back(end);
            statement_line(body, end);
            open_blocks_.pop_back();
        }
        if (nests) --block_depth_;
        return body;
    }

    // Whether the current token closes a block that encloses the one being
    // parsed (its kind is on the stack of blocks open around it).
    bool closes_an_outer_block(BlockEnd end) const {
        if (end == BlockEnd::TopLevel) return false;
        for (BlockEnd outer : open_blocks_) {
            if (outer != BlockEnd::TopLevel && closes(outer)) return true;
        }
        return false;
    }

    // One line's statements (or the rest of a line after a label). Errors
    // are reported and the rest of the line is skipped.
    void statement_line(Block& body, BlockEnd end) {
        try {
            if (at(TokenKind::Identifier) && peek(1).kind == TokenKind::Colon && starts_line()) {
                auto label = make_stmt<LabelStmt>(StmtKind::Label, peek());
                label->name = advance().text;
                advance();
                body.push_back(std::move(label));
                return;
            }
            stray_closer(end);
            body.push_back(statement());
            if (left_unclosed_) {
                // Its block was cut short at an outer block's closer.
                left_unclosed_ = false;
                return;
            }
            if (!at_statement_end()) fail(peek(), "expected the end of the statement, found " + found(peek()));
        } catch (const SyntaxError&) {
            skip_line();
        }
    }

    bool starts_line() const {
        return pos_ == 0 || tokens_[pos_ - 1].kind == TokenKind::EndOfLine;
    }

    // A closer that belongs to no open block, like WEND without WHILE.
    void stray_closer(BlockEnd end) {
        const Token& t = peek();
        auto stray = [&](const char* closer, const char* opener) {
            fail(t, std::string(closer) + " without " + opener);
        };
        if (t.kind == TokenKind::KwWend) stray("WEND", "WHILE");
        if (t.kind == TokenKind::KwNext) stray("NEXT", "FOR");
        if (t.kind == TokenKind::KwLoop) stray("LOOP", "DO");
        if (t.kind == TokenKind::KwElse || t.kind == TokenKind::KwElseif) stray(t.kind == TokenKind::KwElse ? "ELSE" : "ELSEIF", "IF");
        if (t.kind == TokenKind::KwCase) {
            fail(t, "CASE without SELECT CASE; a CASE stands between SELECT CASE value and END SELECT");
        }
        if (t.kind == TokenKind::KwEnd) {
            TokenKind k = peek(1).kind;
            if (k == TokenKind::KwIf) stray("END IF", "IF");
            if (k == TokenKind::KwSelect) {
                fail(t, "END SELECT without SELECT CASE; remove it, or open the choice with SELECT CASE value");
            }
            if (k == TokenKind::KwType) stray("END TYPE", "TYPE");
            if ((k == TokenKind::KwSub || k == TokenKind::KwFunction) && end != BlockEnd::Procedure)
                stray(k == TokenKind::KwSub ? "END SUB" : "END FUNCTION", k == TokenKind::KwSub ? "SUB" : "FUNCTION");
        }
    }

    template <typename T>
    std::unique_ptr<T> make_stmt(StmtKind kind, const Token& t) {
        auto s = std::make_unique<T>();
        if (!T::holds(kind)) QXC_INTERNAL_ERROR("a statement made with a struct not of its kind");
        s->kind = kind;
        s->where = t.where;
        s->length = t.length ? t.length : 1;
        return s;
    }

    // ---- Statements ----

    StmtPtr statement() {
        const Token& t = peek();
        switch (t.kind) {
            case TokenKind::KwDim: return declaration_statement(false);
            case TokenKind::KwConst: return const_statement();
            case TokenKind::KwSub:
            case TokenKind::KwFunction: return procedure();
            case TokenKind::KwIf: return if_statement();
            case TokenKind::KwWhile: return while_statement();
            case TokenKind::KwDo: return do_statement();
            case TokenKind::KwFor: return for_statement();
            case TokenKind::KwExit: return exit_statement();
            case TokenKind::KwPrint: return print_statement();
            case TokenKind::KwInput: return input_statement();
            case TokenKind::KwRedim: return redim_statement();
            case TokenKind::KwOption: return option_statement();
            case TokenKind::KwCall: {
                advance();
                if (!at(TokenKind::Identifier)) fail(peek(), "expected the name of a SUB after CALL, found " + found(peek()));
                return call_statement();
            }
            case TokenKind::KwLet: {
                advance();
                if (!at(TokenKind::Identifier)) fail(peek(), "expected a variable after LET, found " + found(peek()));
                return assignment();
            }
            case TokenKind::KwEnd: {
                auto s = make_stmt<EndStmt>(StmtKind::End, advance());
                return s;
            }
            case TokenKind::Identifier: return identifier_statement();
            case TokenKind::KwData: return data_statement();
            case TokenKind::KwRead: return read_statement();
            case TokenKind::KwRestore: return restore_statement();
            case TokenKind::KwType: return type_declaration();
            case TokenKind::KwSelect: return select_statement();
            case TokenKind::Invalid: throw SyntaxError{};  // already reported by the lexer
            default:
                fail(t, "expected a statement, found " + found(t));
        }
    }

    // select -> SELECT CASE expression EOL { CASE case_list EOL block_lines }
    //           [ CASE ELSE EOL block_lines ] END SELECT
    StmtPtr select_statement() {
        const Token& keyword = advance();
        auto s = make_stmt<SelectStmt>(StmtKind::Select, keyword);
        header([&] {
            if (!at(TokenKind::KwCase)) fail(peek(), "expected CASE after SELECT (SELECT CASE value), found " + found(peek()));
            advance();
            s->value = expression();
            end_statement();
        });
        while (accept(TokenKind::EndOfLine) || accept(TokenKind::Colon)) {
        }
        bool read_a_block = false;
        if (!at(TokenKind::KwCase) && !at_end_of(TokenKind::KwSelect)) {
            // A statement before the first CASE is reported, and it and the
            // lines up to the first CASE read and dropped. At the end of the
            // file or at an outer block's closer the block reports what is missing.
            if (!at(TokenKind::EndOfFile) && !at_misspelled_end() && !closes_an_outer_block(BlockEnd::Select)) {
                diagnostics_.error(peek().where, "expected CASE after SELECT CASE, found " + found(peek()) +
                                                     "; the statements of SELECT CASE go under its CASEs",
                                   peek().length ? peek().length : 1);
            }
            block(BlockEnd::Select, keyword.where);
            read_a_block = true;
        }
        bool had_else = false;
        while (at(TokenKind::KwCase) && !left_unclosed_) {
            const Token& case_keyword = advance();
            IfBranch branch;
            bool is_else = false;
            header([&] {
                if (accept(TokenKind::KwElse)) is_else = true;
                else branch.cases = case_list();
                end_statement();
            });
            if (had_else) {
                // Said once, at the first CASE after CASE ELSE.
                diagnostics_.error(case_keyword.where,
                                   "CASE ELSE must be the last CASE of SELECT CASE; move it after the others",
                                   case_keyword.length);
                had_else = false;
            }
            if (is_else) had_else = true;
            branch.body = block(BlockEnd::Select, keyword.where);
            read_a_block = true;
            s->branches.push_back(std::move(branch));
        }
        if (left_unclosed_) return s;
        if (at_end_of(TokenKind::KwSelect)) {
            advance();
            advance();
        } else if (at_misspelled_end()) {
            const Token& closer = peek(1);
            diagnostics_.error_with_note(closer.where,
                                         "expected END SELECT to close the SELECT CASE, found END " + std::string(closer.text),
                                         keyword.where, "the SELECT CASE starts here", closer.length);
            advance();
            advance();
        } else if (!read_a_block) {
            block(BlockEnd::Select, keyword.where);
        }
        return s;
    }

    // case_list -> case_item { ',' case_item }
    // case_item -> IS relation expression | expression [ TO expression ]
    std::vector<CaseItem> case_list() {
        std::vector<CaseItem> items;
        do {
            CaseItem item;
            if (at(TokenKind::Identifier) && fold_case(peek().text) == "is" && is_relation(peek(1).kind)) {
                advance();
                item.relation = advance().kind;
                item.value = expression();
            } else if (is_relation(peek().kind)) {
                fail(peek(), "expected a value after CASE, found " + found(peek()) + "; compare with IS, as in CASE IS " +
                                 std::string(token_kind_name(peek().kind)).substr(1, peek().length) + " 9");
            } else {
                item.value = expression();
                if (accept(TokenKind::KwTo)) item.upper = expression();
            }
            items.push_back(std::move(item));
        } while (accept(TokenKind::Comma));
        return items;
    }

    // identifier_statement -> assignment | call_statement
    StmtPtr identifier_statement() {
        if (StmtPtr s = file_statement()) return s;
        if (StmtPtr s = worded_statement()) return s;
        if (fold_case(peek().text) == "local" && next_is_not_a_use_of_the_name() && !procedure_names().count("local"))
            return declaration_statement(true);
        TokenKind next = peek(1).kind;
        if (next == TokenKind::Equal) return assignment();
        if (next == TokenKind::Dot && is_member_token(peek(2).kind) && peek(3).kind == TokenKind::Equal)
            return assignment();
        if (next == TokenKind::LeftParen) {
            size_t close = matching_paren(pos_ + 1);
            if (close != kNoMatch && tokens_[close + 1].kind == TokenKind::Equal) return assignment();
            if (close != kNoMatch && tokens_[close + 1].kind == TokenKind::Dot &&
                is_member_token(tokens_[close + 2].kind) && tokens_[close + 3].kind == TokenKind::Equal)
                return assignment();
        }
        if (is_arithmetic(next) && peek(2).kind == TokenKind::Equal) {
            const Token& op = peek(1);
            std::string name(peek().text);
            std::string symbol = token_kind_name(op.kind);
            symbol = symbol.substr(1, symbol.size() - 2);  // without its quotes
            const Token& value = peek(3);
            bool simple = (value.kind == TokenKind::IntegerLiteral || value.kind == TokenKind::Identifier) &&
                          (peek(4).kind == TokenKind::EndOfLine || peek(4).kind == TokenKind::EndOfFile ||
                           peek(4).kind == TokenKind::Colon);
            fail(op, "'" + symbol + "=' is not part of Quelbrix; write " + name + " = " + name + " " + symbol + " " +
                         (simple ? std::string(value.text) : "..."));
        }
        if (next != TokenKind::Dot) {
            if (StmtPtr meant = misspelled_keyword_statement()) return meant;
        }
        return call_statement();
    }

    static bool is_arithmetic(TokenKind k) {
        return k == TokenKind::Plus || k == TokenKind::Minus || k == TokenKind::Star || k == TokenKind::Slash ||
               k == TokenKind::Backslash || k == TokenKind::Caret;
    }

    // A statement that starts with no keyword, no procedure and no built-in
    // but with a near miss of a keyword (PRNT, WHIEL) or a statement of
    // older BASICs (GOTO). A misspelled loop or IF is read as what it was
    // meant to be, so its closer is not reported again.
    StmtPtr misspelled_keyword_statement() {
        const Token& t = peek();
        std::string key = fold_case(t.text);
        if (is_builtin_name(key) || procedure_names().count(key)) return nullptr;
        std::string advice = foreign_word_advice(key);
        if (!advice.empty()) fail(t, advice);
        if (diagnostics_.list().size() >= Diagnostics::kLimit) return nullptr;  // no message, no guess
        std::string guess = closest_statement_keyword(std::string(t.text), kStatementWords);
        if (guess.empty()) return nullptr;
        std::vector<std::string> procedures(procedure_names().begin(), procedure_names().end());
        procedures.push_back(guess);
        if (closest_name(std::string(t.text), procedures) != guess) return nullptr;
        std::string message = "unknown statement '" + std::string(t.text) + "'; did you mean '" + guess + "'?";
        bool select = guess == "SELECT" && peek(1).kind == TokenKind::KwCase;
        if (guess == "WHILE" || guess == "FOR" || guess == "DO" || guess == "IF" || select) {
            diagnostics_.error(t.where, message, t.length);
            if (select) return select_statement();
            if (guess == "WHILE") return while_statement();
            if (guess == "FOR") return for_statement();
            if (guess == "DO") return do_statement();
            return if_statement();
        }
        fail(t, message);
    }

    // The names after SUB and FUNCTION anywhere in the program, so a call
    // before its definition is not taken for a misspelled keyword. Found
    // the first time a statement needs them, by a look over the whole text.
    const std::set<std::string>& procedure_names() {
        if (procedure_names_found_) return procedure_names_;
        procedure_names_found_ = true;
        std::unique_ptr<TokenStream> scan = tokens_.from_the_start();
        TokenStream& tokens = *scan;
        for (size_t i = 0; tokens[i].kind != TokenKind::EndOfFile; ++i) {
            TokenKind k = tokens[i].kind;
            bool opens = (k == TokenKind::KwSub || k == TokenKind::KwFunction) &&
                         (i == 0 || (tokens[i - 1].kind != TokenKind::KwEnd && tokens[i - 1].kind != TokenKind::KwExit));
            if (opens && tokens[i + 1].kind == TokenKind::Identifier) procedure_names_.insert(fold_case(tokens[i + 1].text));
            if (i > 0) tokens.release_before(i - 1);
        }
        return procedure_names_;
    }

    // CONTINUE and DECLARE begin statements without being reserved words:
    // null for an assignment to a variable of such a name, and for a call
    // of a SUB of such a name.
    StmtPtr worded_statement() {
        std::string word = fold_case(peek().text);
        if (word != "continue" && word != "declare") return nullptr;
        TokenKind next = peek(1).kind;
        if (next == TokenKind::Equal || next == TokenKind::Dot || next == TokenKind::LeftParen ||
            procedure_names().count(word))
            return nullptr;
        if (word == "continue") return continue_statement();
        return declare_statement();
    }

    // continue -> CONTINUE ( FOR | WHILE | DO )
    StmtPtr continue_statement() { return loop_word_statement(StmtKind::Continue, "CONTINUE", false); }

    // declare -> DECLARE ( SUB name [ parameters ] | FUNCTION name [ parameters ] [ AS type ] )
    // No code: the header is kept for the checker to hold against the definition.
    StmtPtr declare_statement() {
        auto s = make_stmt<DefinitionStmt>(StmtKind::Definition, advance());
        if (!at(TokenKind::KwSub) && !at(TokenKind::KwFunction))
            fail(peek(), "expected SUB or FUNCTION after DECLARE, found " + found(peek()));
        auto proc = std::make_unique<Procedure>();
        proc->is_function = advance().kind == TokenKind::KwFunction;
        const char* kind = proc->is_function ? "FUNCTION" : "SUB";
        const Token& name = expect(TokenKind::Identifier, std::string("a name after DECLARE ") + kind);
        proc->name = name.text;
        proc->where = name.where;
        // A header with a mistake of its own is not held against the definition too.
        size_t errors = diagnostics_.list().size();
        procedure_header(*proc, name, "DECLARE FUNCTION ");
        if (diagnostics_.list().size() == errors) program_->declarations.push_back(std::move(proc));
        return s;
    }

    // The file statements begin with names that are no keywords: OPEN,
    // LINE INPUT, SEEK, CLOSE and NAME. Null for any other statement, and
    // for an assignment to a variable of such a name.
    StmtPtr file_statement() {
        std::string word = fold_case(peek().text);
        TokenKind next = peek(1).kind;
        if (next == TokenKind::Equal) return nullptr;
        if (word == "open") return open_statement();
        if (word == "line" && next == TokenKind::KwInput) {
            return peek(2).kind == TokenKind::Hash ? line_input_statement() : console_line_input_statement();
        }
        if (StmtPtr s = target_statement(word, next)) return s;
        if (word == "seek" && next == TokenKind::Hash) return seek_statement();
        if (word == "close" && (next == TokenKind::Hash || is_statement_end(next))) return close_statement();
        if (word == "write" && next == TokenKind::Hash) return write_statement();
        if (word == "name" && next != TokenKind::LeftParen && !is_statement_end(next)) return name_statement();
        return nullptr;
    }

    ExprPtr file_number() {
        expect(TokenKind::Hash, "'#' and the file number");
        return expression();
    }

    // open -> OPEN expression FOR (INPUT | OUTPUT | APPEND) AS '#' expression
    StmtPtr open_statement() {
        auto s = make_stmt<OpenStmt>(StmtKind::FileOpen, advance());
        ExprPtr path = expression();
        if (!at(TokenKind::KwFor)) {
            fail(peek(), "expected FOR and the mode (INPUT, OUTPUT or APPEND) after the file name of OPEN, found " +
                             found(peek()));
        }
        advance();
        const Token& mode = peek();
        std::string word = mode.kind == TokenKind::Identifier ? fold_case(mode.text) : "";
        if (mode.kind == TokenKind::KwInput) s->mode = OpenFor::Input;
        else if (word == "output") s->mode = OpenFor::Output;
        else if (word == "append") s->mode = OpenFor::Append;
        else fail(mode, "expected INPUT, OUTPUT or APPEND after FOR, found " + found(mode));
        advance();
        expect(TokenKind::KwAs, "AS and the file number (AS #1)");
        s->number = file_number();
        s->path = std::move(path);
        return s;
    }

    // line_input -> LINE INPUT '#' expression ',' variable
    StmtPtr line_input_statement() {
        auto s = make_stmt<FileInputStmt>(StmtKind::FileLineInput, advance());
        advance();
        if (!at(TokenKind::Hash)) {
            fail(peek(), "LINE INPUT reads a line of a file: expected '#' and the file number, found " + found(peek()));
        }
        s->number = file_number();
        expect(TokenKind::Comma, "',' after the file number");
        if (!at(TokenKind::Identifier)) fail(peek(), "expected a STRING variable to read the line into, found " + found(peek()));
        s->targets.push_back(postfix(primary_name()));
        return s;
    }

    // write -> WRITE '#' expression { ',' expression }
    StmtPtr write_statement() {
        auto s = make_stmt<WriteStmt>(StmtKind::FileWrite, advance());
        s->number = file_number();
        if (!accept(TokenKind::Comma)) return s;
        do {
            s->items.push_back(expression());
        } while (accept(TokenKind::Comma));
        return s;
    }

    // file_input -> INPUT '#' expression ',' target { ',' target }
    StmtPtr file_input_statement() {
        auto s = make_stmt<FileInputStmt>(StmtKind::FileInput, advance());
        s->number = file_number();
        expect(TokenKind::Comma, "',' and the variables to read after the file number");
        do {
            if (!at(TokenKind::Identifier)) fail(peek(), "expected a variable to read into, found " + found(peek()));
            s->targets.push_back(postfix(primary_name()));
        } while (accept(TokenKind::Comma));
        return s;
    }

    // close -> CLOSE [ '#' expression { ',' '#' expression } ]
    StmtPtr close_statement() {
        auto s = make_stmt<CloseStmt>(StmtKind::FileClose, advance());
        if (at_statement_end()) return s;
        do {
            s->numbers.push_back(file_number());
        } while (accept(TokenKind::Comma));
        return s;
    }

    // A call statement named by the next token, which it takes.
    std::unique_ptr<CallStmt> call_of_next_name() {
        auto s = make_stmt<CallStmt>(StmtKind::Call, peek());
        const Token& name = advance();
        s->name = name.text;
        s->name_where = name.where;
        s->length = name.length;
        return s;
    }

    // name -> NAME expression AS expression: the built-in NAME with two arguments
    StmtPtr name_statement() {
        auto s = call_of_next_name();
        s->args.push_back(expression());
        expect(TokenKind::KwAs, "AS and the new name (NAME old AS new)");
        s->args.push_back(expression());
        return s;
    }

    // seek -> SEEK '#' expression ',' expression
    StmtPtr seek_statement() {
        auto s = make_stmt<SeekStmt>(StmtKind::FileSeek, advance());
        s->number = file_number();
        expect(TokenKind::Comma, "',' and the position after the file number");
        s->position = expression();
        return s;
    }

    // The index of the ')' that matches the '(' at open, or kNoMatch when
    // the line has none.
    static constexpr size_t kNoMatch = SIZE_MAX;
    size_t matching_paren(size_t open) const {
        int level = 0;
        for (size_t i = open;; ++i) {
            TokenKind k = tokens_[i].kind;
            if (k == TokenKind::LeftParen) ++level;
            if (k == TokenKind::RightParen && --level == 0) return i;
            if (k == TokenKind::EndOfLine || k == TokenKind::EndOfFile) break;
        }
        return kNoMatch;
    }

    // assignment -> target '=' expression
    StmtPtr assignment() {
        auto s = make_stmt<AssignStmt>(StmtKind::Assign, peek());
        s->target = postfix(primary_name());
        s->length = s->target->length;
        expect(TokenKind::Equal, "'=' in the assignment");
        s->value = expression();
        return s;
    }

    // call_statement -> name [ '.' name ] ( '(' [args] ')' | [args] )
    StmtPtr call_statement() {
        const Token& name = peek();
        auto s = call_of_next_name();
        if (accept(TokenKind::Dot)) {
            const Token& member = member_name("a property or method name after '.'");
            s->name += "." + std::string(member.text);
            s->length = member.where.offset + member.length - name.where.offset;
        }
        if (at(TokenKind::LeftParen)) {
            size_t close = matching_paren(pos_);
            if (close != kNoMatch) {
                TokenKind after = tokens_[close + 1].kind;
                bool whole = after == TokenKind::EndOfLine || after == TokenKind::Colon ||
                             after == TokenKind::EndOfFile || (single_line_if_ > 0 && after == TokenKind::KwElse);
                if (whole) {
                    advance();
                    if (!at(TokenKind::RightParen)) s->args = argument_list();
                    expect(TokenKind::RightParen, "')' after the arguments");
                    return s;
                }
            }
        }
        if (!at_statement_end()) s->args = argument_list();
        return s;
    }

    std::vector<ExprPtr> argument_list() {
        std::vector<ExprPtr> args;
        do {
            args.push_back(expression());
        } while (accept(TokenKind::Comma));
        return args;
    }

    // dim -> DIM [SHARED] declaration { ',' declaration }
    // local -> LOCAL declaration { ',' declaration }: names of each call of
    // a SUB or FUNCTION, declared as DIM declares.
    // declaration -> name [ AS type ]
    StmtPtr declaration_statement(bool is_local) {
        auto s = make_stmt<DeclarationStmt>(StmtKind::Dim, advance());
        s->is_local = is_local;
        if (!is_local) accept(TokenKind::KwShared);
        declaring_ = is_local ? "LOCAL" : "DIM";
        // A declaration with an error still declares its name, without a
        // type, so its uses are not reported as undeclared.
        Declaration broken;
        try {
            declarations(*s, broken);
        } catch (const SyntaxError&) {
            if (!broken.name.empty()) s->declarations.push_back(std::move(broken));
            declare_rest_untyped(*s);
            skip_line();
        }
        declaring_ = "DIM";
        return s;
    }

    // A statement that starts with a name such as LOCAL and goes on with no
    // '=', '(' or '.': not an assignment to a variable of that name.
    bool next_is_not_a_use_of_the_name() {
        TokenKind next = peek(1).kind;
        return next != TokenKind::Equal && next != TokenKind::LeftParen && next != TokenKind::Dot;
    }

    // After an error in a DIM or CONST, the names the rest of the statement
    // declares (each after a ',' outside parentheses) are still declared,
    // without a type, so their uses are not reported again.
    void declare_rest_untyped(DeclarationStmt& s) {
        int level = 0;
        for (size_t i = pos_; ; ++i) {
            const Token& t = tokens_[i];
            if (t.kind == TokenKind::EndOfLine || t.kind == TokenKind::EndOfFile || t.kind == TokenKind::Colon) break;
            if (t.kind == TokenKind::LeftParen) ++level;
            if (t.kind == TokenKind::RightParen) --level;
            if (level == 0 && t.kind == TokenKind::Comma && tokens_[i + 1].kind == TokenKind::Identifier) {
                Declaration d;
                d.name = tokens_[i + 1].text;
                d.where = tokens_[i + 1].where;
                d.is_array = tokens_[i + 2].kind == TokenKind::LeftParen && s.kind == StmtKind::Dim;
                s.declarations.push_back(std::move(d));
            }
        }
    }

    void declarations(DeclarationStmt& dim, Declaration& broken) {
        DeclarationStmt* s = &dim;
        do {
            if (peek().kind >= TokenKind::KwAnd && peek().kind <= TokenKind::KwXor)
                fail(peek(), "'" + std::string(peek().text) + "' is a keyword and cannot name a variable; choose another name");
            const Token& name = expect(TokenKind::Identifier, std::string("a variable name after ") + declaring_);
            Declaration d;
            d.name = name.text;
            d.where = name.where;
            broken.name = name.text;
            broken.where = name.where;
            broken.is_array = at(TokenKind::LeftParen);
            if (at(TokenKind::LeftParen)) {
                d.is_array = true;
                d.bounds = array_bounds(name);
            }
            if (accept(TokenKind::KwAs)) {
                d.type_where = peek().where;
                if (at(TokenKind::Identifier) && type_from_name(fold_case(peek().text)) == Type::None) {
                    // A TYPE of the program; the checker looks it up.
                    d.record_name = advance().text;
                    if (name.text.back() == '$') {
                        fail(name, "a name ending in '$' is a STRING; it cannot be declared AS " + d.record_name);
                    }
                    s->declarations.push_back(std::move(d));
                    broken.name.clear();
                    continue;
                }
                d.type = type_name_token();
                if (d.type == Type::String && at(TokenKind::Star)) d.fixed_length = fixed_length(name, d.is_array);
                if (d.type == Type::String || name.text.back() != '$') {
                    // fine
                } else {
                    fail(name, "a name ending in '$' is a STRING; it cannot be declared AS " +
                                   std::string(type_name(d.type)));
                }
            } else if (name.text.back() == '$') {
                d.type = Type::String;
            } else {
                std::string shape = d.is_array ? "(10)" : "";
                fail(peek(), "expected AS and a type after '" + std::string(name.text) + "' (for example " + declaring_ + " " + std::string(name.text) +
                                 shape + " AS INTEGER)");
            }
            s->declarations.push_back(std::move(d));
            broken.name.clear();
        } while (accept(TokenKind::Comma));
    }

    // DIM name AS STRING '*' length: a variable of that many bytes.
    uint32_t fixed_length(const Token& name, bool is_array) {
        const Token& star = advance();
        if (std::string_view(declaring_) != "DIM") {
            fail(star, "a " + std::string(declaring_) + " STRING has no fixed length; write " + declaring_ + " " +
                           std::string(name.text) + " AS STRING, or declare the fixed-length string with DIM");
        }
        if (is_array) {
            fail(star, "an array's elements cannot be fixed-length strings; declare DIM " + std::string(name.text) +
                           "(...) AS STRING, whose elements take texts of any length");
        }
        const Token& length = peek();
        if (length.kind != TokenKind::IntegerLiteral || length.integer < 1 || length.integer > kMaxFixedString) {
            fail(length, "expected the length of the fixed-length string, a whole number from 1 to " +
                             std::to_string(kMaxFixedString) + ", found " + found(length));
        }
        return static_cast<uint32_t>(advance().integer);
    }

    // bounds -> '(' [ bound { ',' bound } ] ')' ; bound -> expression [ TO expression ]
    std::vector<ArrayBound> array_bounds(const Token& name) {
        const Token& open = advance();
        std::vector<ArrayBound> bounds;
        if (!at(TokenKind::RightParen)) {
            do {
                ArrayBound b;
                b.upper = expression();
                if (accept(TokenKind::KwTo)) {
                    b.lower = std::move(b.upper);
                    b.upper = expression();
                }
                bounds.push_back(std::move(b));
            } while (accept(TokenKind::Comma));
        }
        expect(TokenKind::RightParen, "')' after the bounds of " + std::string(name.text));
        if (bounds.size() > kMaxDimensions) {
            fail(open, "'" + std::string(name.text) + "' has " + std::to_string(bounds.size()) +
                           " dimensions; an array has at most five");
        }
        return bounds;
    }

    // redim -> REDIM [PRESERVE] name bounds [ AS type ] { ',' name bounds [ AS type ] }
    // PRESERVE changes nothing: a REDIM always keeps the array's bytes.
    StmtPtr redim_statement() {
        auto s = make_stmt<DeclarationStmt>(StmtKind::Redim, advance());
        s->ordinal = ++redim_count_;
        accept(TokenKind::KwPreserve);
        do {
            const Token& name = expect(TokenKind::Identifier, "the name of an array after REDIM");
            Declaration d;
            d.name = name.text;
            d.where = name.where;
            d.is_array = true;
            if (!at(TokenKind::LeftParen)) {
                fail(peek(), "expected the new bounds of '" + std::string(name.text) + "' in parentheses (for example REDIM " +
                                 std::string(name.text) + "(20)), found " + found(peek()));
            }
            d.bounds = array_bounds(name);
            if (d.bounds.empty()) fail(name, "REDIM " + std::string(name.text) + "() gives no bounds; write at least one");
            if (accept(TokenKind::KwAs)) {
                d.type_where = peek().where;
                if (at(TokenKind::Identifier) && type_from_name(fold_case(peek().text)) == Type::None &&
                    record_type_names().count(fold_case(peek().text))) {
                    d.record_name = advance().text;
                } else {
                    d.type = type_name_token();
                }
            }
            s->declarations.push_back(std::move(d));
        } while (accept(TokenKind::Comma));
        return s;
    }

    // option -> OPTION BOUNDCHECK (ON | OFF): whether the array elements
    // written after it are bounds-checked.
    StmtPtr option_statement() {
        auto s = make_stmt<DefinitionStmt>(StmtKind::Definition, advance());
        const Token& what = peek();
        if (what.kind != TokenKind::Identifier || fold_case(what.text) != "boundcheck")
            fail(what, "expected BOUNDCHECK after OPTION, found " + found(what));
        advance();
        const Token& setting = peek();
        std::string folded = setting.kind == TokenKind::Identifier ? fold_case(setting.text) : "";
        if (folded != "on" && folded != "off")
            fail(setting, "expected ON or OFF after OPTION BOUNDCHECK, found " + found(setting));
        advance();
        bounds_check_ = folded == "on";
        return s;
    }

    // A procedure's missing type is reported but the definition is read on
    // (as INTEGER), so its END SUB or END FUNCTION is not reported as stray.
    void missing_type(Type& type, const std::string& message) {
        const Token& t = peek();
        diagnostics_.error(t.where, message, t.length ? t.length : 1);
        type = Type::Integer;
    }

    Type type_name_token() {
        const Token& t = peek();
        Type type = t.kind == TokenKind::Identifier ? type_from_name(fold_case(t.text)) : Type::None;
        if (type == Type::None && t.kind == TokenKind::Identifier) {
            std::string advice = foreign_type_advice(fold_case(t.text));
            if (!advice.empty()) fail(t, "'" + std::string(t.text) + "' is not a type; " + advice);
            std::string guess = closest_type_name(std::string(t.text));
            if (!guess.empty()) fail(t, "'" + std::string(t.text) + "' is not a type; did you mean '" + guess + "'?");
        }
        if (type == Type::None) {
            fail(t, "expected a type (BYTE, SHORT, WORD, INTEGER, DWORD, LONGINT, ULONGINT, SINGLE, DOUBLE, EXTENDED or STRING), found " +
                        found(t));
        }
        advance();
        return type;
    }

    // const -> CONST name '=' expression { ',' name '=' expression }
    StmtPtr const_statement() {
        auto s = make_stmt<DeclarationStmt>(StmtKind::Const, advance());
        Declaration d;
        try {
            do {
                d = Declaration{};
                const Token& name = expect(TokenKind::Identifier, "a constant name after CONST");
                d.name = name.text;
                d.where = name.where;
                expect(TokenKind::Equal, "'=' and the value of the constant");
                d.value = expression();
                s->declarations.push_back(std::move(d));
                d.name.clear();
            } while (accept(TokenKind::Comma));
        } catch (const SyntaxError&) {
            // Without a value: declared without a type (see declare_constant).
            if (!d.name.empty()) s->declarations.push_back(std::move(d));
            declare_rest_untyped(*s);
            skip_line();
        }
        return s;
    }

    // procedure -> (SUB | FUNCTION) name [ '(' [param {',' param}] ')' ] [AS type] EOL
    //              block END (SUB | FUNCTION)
    // param -> [BYVAL | BYREF] name [AS type]
    StmtPtr procedure() {
        const Token& keyword = advance();
        bool is_function = keyword.kind == TokenKind::KwFunction;
        const char* kind = is_function ? "FUNCTION" : "SUB";
        if (block_depth_ > 0 || in_procedure_) {
            // Said once; the definition is still read so its END closes it.
            diagnostics_.error(keyword.where,
                               std::string("a ") + kind + " cannot be defined inside another block; move it to the top level",
                               keyword.length);
        }
        auto proc = std::make_unique<Procedure>();
        proc->is_function = is_function;
        // An error in the first line is reported and the body still read up
        // to its END, so neither the END nor the body's EXITs are reported
        // again; a procedure without a name is then dropped.
        bool named = false;
        try {
            const Token& name = expect(TokenKind::Identifier, std::string("a name after ") + kind);
            proc->name = name.text;
            proc->where = name.where;
            named = true;
            procedure_header(*proc, name, "FUNCTION ");
            end_statement();
        } catch (const SyntaxError&) {
            skip_line();
            if (is_function && proc->result_type == Type::None) proc->result_type = Type::Integer;
        }
        bool was_in_procedure = in_procedure_;
        const char* outer_kind = procedure_kind_;
        in_procedure_ = true;
        procedure_kind_ = kind;
        proc->body = block(BlockEnd::Procedure, keyword.where);
        in_procedure_ = was_in_procedure;
        procedure_kind_ = outer_kind;
        if (at(TokenKind::KwEnd)) {
            proc->end_where = peek().where;
            advance();
            const Token& closer = advance();
            if (closer.kind != keyword.kind) {
                diagnostics_.error_with_note(closer.where,
                                             std::string("expected END ") + kind + ", found END " +
                                                 (closer.kind == TokenKind::Identifier ? std::string(closer.text) : std::string(token_kind_name(closer.kind))),
                                             keyword.where, std::string("the ") + kind + " starts here", closer.length);
            }
        }
        if (named) program_->procedures.push_back(std::move(proc));
        // The definition itself leaves nothing in the block it stands in.
        auto s = make_stmt<DefinitionStmt>(StmtKind::Definition, keyword);
        return s;
    }

    // header -> [ '(' [param {',' param}] ')' ] [AS type]   (AS type: a FUNCTION's)
    void procedure_header(Procedure& proc, const Token& name, const std::string& function_words) {
        if (accept(TokenKind::LeftParen)) {
            if (!at(TokenKind::RightParen)) {
                do {
                    parameter(proc);
                } while (accept(TokenKind::Comma));
            }
            expect(TokenKind::RightParen, "')' after the parameters");
        }
        if (proc.is_function) {
            if (accept(TokenKind::KwAs)) proc.result_type = type_name_token();
            else if (name.text.back() == '$') proc.result_type = Type::String;
            else missing_type(proc.result_type, "expected AS and the result type after " + function_words + std::string(name.text));
        }
    }

    // param -> [BYVAL | BYREF] name [AS type]; an error in one parameter is
    // reported and the parameter skipped up to the next ',' or ')'.
    void parameter(Procedure& proc) {
        Parameter p;
        try {
            const Token& passing = peek();
            bool said_byval = false;
            if (accept(TokenKind::KwByref)) p.by_reference = true;
            else said_byval = accept(TokenKind::KwByval);
            const Token& pname = expect(TokenKind::Identifier, "a parameter name");
            p.name = pname.text;
            p.where = pname.where;
            if (accept(TokenKind::LeftParen)) {
                expect(TokenKind::RightParen, "')' after '" + std::string(pname.text) +
                                                  "(': an array parameter is written " + std::string(pname.text) + "()");
                if (said_byval) {
                    fail(passing, "an array parameter works on the caller's array and is never copied; remove BYVAL");
                }
                p.is_array = true;
                p.by_reference = true;
            }
            if (accept(TokenKind::KwAs)) {
                const Token& type = peek();
                p.type_where = type.where;
                if (type.kind == TokenKind::Identifier && type_from_name(fold_case(type.text)) == Type::None &&
                    record_type_names().count(fold_case(type.text))) {
                    if (said_byval) {
                        fail(passing, "a record parameter is always passed by reference; remove BYVAL (to keep the "
                                      "caller's record unchanged, copy it into a LOCAL record and change that)");
                    }
                    p.type = Type::Record;
                    p.record_name = advance().text;
                    p.by_reference = true;
                    proc.parameters.push_back(std::move(p));
                    return;
                }
                p.type = type_name_token();
            } else if (pname.text.back() == '$') {
                p.type = Type::String;
            } else {
                missing_type(p.type, "expected AS and a type after the parameter '" + std::string(pname.text) + "'");
            }
            proc.parameters.push_back(std::move(p));
        } catch (const SyntaxError&) {
            // Still a parameter, of no type, so calls and uses are not reported again.
            if (!p.name.empty()) {
                p.type = Type::None;
                proc.parameters.push_back(std::move(p));
            }
            int level = 0;
            while (!at(TokenKind::EndOfLine) && !at(TokenKind::EndOfFile)) {
                if (level == 0 && (at(TokenKind::Comma) || at(TokenKind::RightParen))) break;
                if (at(TokenKind::LeftParen)) ++level;
                if (at(TokenKind::RightParen)) --level;
                advance();
            }
        }
    }

    // The names after TYPE anywhere in the program (folded), found the first
    // time a parameter's type needs them, by a look over the whole text.
    const std::set<std::string>& record_type_names() {
        if (record_type_names_found_) return record_type_names_;
        record_type_names_found_ = true;
        std::unique_ptr<TokenStream> scan = tokens_.from_the_start();
        TokenStream& tokens = *scan;
        for (size_t i = 0; tokens[i].kind != TokenKind::EndOfFile; ++i) {
            if (tokens[i].kind == TokenKind::KwType && (i == 0 || tokens[i - 1].kind != TokenKind::KwEnd) &&
                tokens[i + 1].kind == TokenKind::Identifier)
                record_type_names_.insert(fold_case(tokens[i + 1].text));
            if (i > 0) tokens.release_before(i - 1);
        }
        return record_type_names_;
    }

    // if -> IF expression THEN EOL block { ELSEIF expression THEN EOL block }
    //       [ ELSE block ] END IF
    //     | IF expression THEN statements [ ELSE statements ]   (one line)
    StmtPtr if_statement() {
        const Token& keyword = advance();
        auto s = make_stmt<IfStmt>(StmtKind::If, keyword);
        IfBranch first;
        try {
            first.condition = expression();
        } catch (const SyntaxError&) {
            // A block IF is still read up to its END IF; a one-line IF is dropped.
            bool block_form = line_ends_with_then();
            skip_line();
            if (!block_form) return s;
        }
        if (!first.condition) {
            // its error is reported
        } else if (at(TokenKind::EndOfLine)) {
            // Said once; the lines below are still read as the IF's block.
            diagnostics_.error(peek().where, "expected THEN after the condition of IF, found " + found(peek()));
        } else {
            if (!at(TokenKind::KwThen)) fail(peek(), "expected THEN after the condition of IF, found " + found(peek()));
            advance();
        }
        if (!at(TokenKind::EndOfLine) && !at(TokenKind::EndOfFile)) {
            // The one-line form: its statements run to the line end.
            ++single_line_if_;
            first.body = inline_statements();
            s->branches.push_back(std::move(first));
            if (accept(TokenKind::KwElse)) {
                IfBranch otherwise;
                otherwise.body = inline_statements();
                s->branches.push_back(std::move(otherwise));
            }
            --single_line_if_;
            return s;
        }
        first.body = block(BlockEnd::If, keyword.where);
        s->branches.push_back(std::move(first));
        while (at(TokenKind::KwElseif) || else_if_block()) {
            if (at(TokenKind::KwElse)) {
                // ELSE IF ... THEN at a line end would open a second IF
                // needing its own END IF; read as the ELSEIF it means.
                diagnostics_.error(peek().where, "write ELSEIF as one word; ELSE IF opens a new IF that needs its own END IF",
                                   peek(1).where.offset + peek(1).length - peek().where.offset);
                advance();
            }
            advance();
            IfBranch branch;
            branch.condition = expression();
            expect(TokenKind::KwThen, "THEN after the condition of ELSEIF");
            end_statement();
            branch.body = block(BlockEnd::If, keyword.where);
            s->branches.push_back(std::move(branch));
        }
        if (accept(TokenKind::KwElse)) {
            IfBranch otherwise;
            otherwise.body = block(BlockEnd::If, keyword.where);
            s->branches.push_back(std::move(otherwise));
            if (at(TokenKind::KwElse) || at(TokenKind::KwElseif)) fail(peek(), "ELSE must be the last branch of IF");
        }
        if (at_end_of(TokenKind::KwIf)) {
            advance();
            advance();
        } else if (at_misspelled_end()) {
            const Token& closer = peek(1);
            diagnostics_.error_with_note(closer.where, "expected END IF to close the IF, found END " + std::string(closer.text),
                                         keyword.where, "the IF starts here", closer.length);
            advance();
            advance();
        }
        return s;
    }

    bool else_if_block() const {
        if (!at(TokenKind::KwElse) || peek(1).kind != TokenKind::KwIf) return false;
        size_t i = pos_;
        while (tokens_[i].kind != TokenKind::EndOfLine && tokens_[i].kind != TokenKind::EndOfFile) ++i;
        return tokens_[i - 1].kind == TokenKind::KwThen;
    }

    bool line_ends_with_then() const {
        size_t i = pos_;
        while (tokens_[i].kind != TokenKind::EndOfLine && tokens_[i].kind != TokenKind::EndOfFile) ++i;
        return i > pos_ && tokens_[i - 1].kind == TokenKind::KwThen;
    }

    // The first statement of a block: an error in it is reported and the
    // statement skipped, and the block is still read up to its closer (on
    // this line or a later one), so the closer is not reported again as one
    // without its opener.
    template <typename Parse>
    void header(Parse&& parse) {
        try {
            parse();
        } catch (const SyntaxError&) {
            skip_statement();
        }
    }

    // statements -> statement { ':' statement }, up to ELSE or the line end
    Block inline_statements() {
        Block body;
        while (true) {
            if (at(TokenKind::EndOfLine) || at(TokenKind::EndOfFile) || at(TokenKind::KwElse)) break;
            if (accept(TokenKind::Colon)) continue;
            if (at(TokenKind::KwIf)) {
                // A nested IF in the one-line form takes the rest of the line.
                if (block_depth_ >= kMaxNesting) {
                    fail(peek(), "IF statements are nested more than " + std::to_string(kMaxNesting) +
                                     " deep; move the inner ones into a SUB");
                }
                ++block_depth_;
                struct Leave {
                    int& depth;
                    ~Leave() { --depth; }
                } leave{block_depth_};
                body.push_back(statement());
                break;
            }
            body.push_back(statement());
            if (!at_statement_end()) fail(peek(), "expected the end of the statement, found " + found(peek()));
        }
        return body;
    }

    // while -> WHILE expression EOL block WEND
    StmtPtr while_statement() {
        const Token& keyword = advance();
        auto s = make_stmt<LoopStmt>(StmtKind::While, keyword);
        header([&] {
            s->condition = expression();
            end_statement();
        });
        s->body = block(BlockEnd::While, keyword.where);
        accept(TokenKind::KwWend);
        return s;
    }

    // do -> DO [ (WHILE | UNTIL) expression ] EOL block LOOP [ (WHILE | UNTIL) expression ]
    StmtPtr do_statement() {
        const Token& keyword = advance();
        auto s = make_stmt<LoopStmt>(StmtKind::DoLoop, keyword);
        header([&] {
            if (at(TokenKind::KwWhile) || at(TokenKind::KwUntil)) {
                s->until = advance().kind == TokenKind::KwUntil;
                s->test_at_top = true;
                s->condition = expression();
            }
            end_statement();
        });
        s->body = block(BlockEnd::Do, keyword.where);
        if (accept(TokenKind::KwLoop)) {
            if (at(TokenKind::KwWhile) || at(TokenKind::KwUntil)) {
                const Token& which = peek();
                if (s->condition) fail(which, "a DO loop can test its condition at the top or at the bottom, not both");
                s->until = advance().kind == TokenKind::KwUntil;
                s->test_at_top = false;
                s->condition = expression();
            }
        }
        return s;
    }

    // for -> FOR name '=' expression TO expression [ STEP expression ] EOL
    //        block NEXT [ name ]
    StmtPtr for_statement() {
        const Token& keyword = advance();
        auto s = make_stmt<ForStmt>(StmtKind::For, keyword);
        std::unique_ptr<DeclarationStmt> index_declaration;
        header([&] {
            const Token& index = expect(TokenKind::Identifier, "the index variable after FOR");
            s->index_name = index.text;
            s->index_where = index.where;
            if (at(TokenKind::KwAs)) {
                // Reported, then taken as the declaration it means, so the
                // index's uses are not reported as undeclared.
                std::string name(index.text);
                const Token& as = advance();
                index_declaration = make_stmt<DeclarationStmt>(StmtKind::Dim, index);
                Declaration& d = index_declaration->declarations.emplace_back();
                d.name = index.text;
                d.where = index.where;
                d.type_where = peek().where;
                // The one message is this one: a type that is no type leaves
                // the index without one.
                if (at(TokenKind::Identifier)) d.type = type_from_name(fold_case(advance().text));
                std::string type = d.type == Type::None ? "INTEGER" : type_name(d.type);
                diagnostics_.error(as.where, "the index of FOR is declared before the loop, not in it: DIM " + name +
                                                 " AS " + type + ", then FOR " + name + " = ...",
                                   as.length);
            }
            expect(TokenKind::Equal, "'=' after the FOR index");
            s->start = expression();
            if (!at(TokenKind::KwTo)) fail(peek(), "expected TO and the limit of the FOR loop, found " + found(peek()));
            advance();
            s->limit = expression();
            if (accept(TokenKind::KwStep)) s->step = expression();
            end_statement();
        });
        s->body = block(BlockEnd::For, keyword.where);
        if (index_declaration) s->body.insert(s->body.begin(), std::move(index_declaration));
        if (accept(TokenKind::KwNext)) {
            if (at(TokenKind::Identifier)) {
                const Token& name = advance();
                if (!s->index_name.empty() && fold_case(name.text) != fold_case(s->index_name)) {
                    diagnostics_.error_with_note(name.where,
                                                 "NEXT " + std::string(name.text) + " does not match FOR " + s->index_name,
                                                 keyword.where, "the FOR starts here", name.length);
                }
            }
        }
        return s;
    }

    // exit -> EXIT (FOR | WHILE | DO | SUB | FUNCTION)
    StmtPtr exit_statement() { return loop_word_statement(StmtKind::Exit, "EXIT", true); }

    // EXIT and CONTINUE name the kind of block they leave or go on with.
    StmtPtr loop_word_statement(StmtKind kind, const char* word, bool procedures) {
        auto s = make_stmt<ExitStmt>(kind, advance());
        switch (peek().kind) {
            case TokenKind::KwFor: s->exit_kind = ExitKind::For; break;
            case TokenKind::KwWhile: s->exit_kind = ExitKind::While; break;
            case TokenKind::KwDo: s->exit_kind = ExitKind::Do; break;
            case TokenKind::KwSub:
            case TokenKind::KwFunction:
                if (procedures) {
                    s->exit_kind = peek().kind == TokenKind::KwSub ? ExitKind::Sub : ExitKind::Function;
                    break;
                }
                [[fallthrough]];
            default:
                fail(peek(), std::string("expected ") + (procedures ? "FOR, WHILE, DO, SUB or FUNCTION" : "FOR, WHILE or DO") +
                                 " after " + word + ", found " + found(peek()));
        }
        const Token& what = advance();
        s->length = what.where.offset + what.length - s->where.offset;
        return s;
    }

    static bool is_item_end(TokenKind k) {
        return k == TokenKind::Semicolon || k == TokenKind::Comma || k == TokenKind::EndOfLine ||
               k == TokenKind::Colon || k == TokenKind::EndOfFile || k == TokenKind::KwElse;
    }

    // print -> PRINT [ '#' n ',' ] [ USING format ';' ] { expression | ';' | ',' }
    StmtPtr print_statement() {
        auto s = make_stmt<PrintStmt>(StmtKind::Print, advance());
        if (accept(TokenKind::Hash)) {
            s->kind = StmtKind::FilePrint;
            s->file_number = expression();
            expect(TokenKind::Comma, "',' after the file number");
        }
        if (at(TokenKind::Identifier) && fold_case(peek().text) == "using" &&
            !is_item_end(tokens_[pos_ + 1].kind)) {
            advance();
            s->format = expression();
            expect(TokenKind::Semicolon, "';' after the format of PRINT USING");
        }
        while (!at_statement_end()) {
            PrintItem item;
            if (!at(TokenKind::Semicolon) && !at(TokenKind::Comma)) item.value = expression();
            if (at(TokenKind::Semicolon) || at(TokenKind::Comma)) item.separator = advance().kind;
            else if (!at_statement_end()) fail(peek(), "expected ';' or ',' between PRINT items, found " + found(peek()));
            s->items.push_back(std::move(item));
        }
        return s;
    }

    // input -> INPUT [ string (';' | ',') ] target { ',' target }
    StmtPtr input_statement() {
        if (peek(1).kind == TokenKind::Hash) return file_input_statement();
        auto s = make_stmt<InputStmt>(StmtKind::Input, advance());
        input_prompt(*s, "INPUT");
        do {
            s->targets.push_back(input_target("INPUT"));
        } while (accept(TokenKind::Comma));
        return s;
    }

    // line_input -> LINE INPUT [ string (';' | ',') ] target
    StmtPtr console_line_input_statement() {
        auto s = make_stmt<InputStmt>(StmtKind::LineInput, advance());
        advance();
        input_prompt(*s, "LINE INPUT");
        s->targets.push_back(input_target("LINE INPUT"));
        return s;
    }

    // The prompt of INPUT or LINE INPUT, if it has one.
    void input_prompt(InputStmt& s, const std::string& what) {
        if (at(TokenKind::StringLiteral)) {
            s.prompt = primary();
            if (!accept(TokenKind::Semicolon) && !accept(TokenKind::Comma))
                fail(peek(), "expected ';' after the " + what + " prompt, found " + found(peek()));
        }
    }

    ExprPtr input_target(const std::string& what) {
        if (!at(TokenKind::Identifier)) fail(peek(), "expected a variable to " + what + " into, found " + found(peek()));
        return postfix(primary_name());
    }

    // swap -> SWAP target ',' target ; erase -> ERASE name { ',' name }.
    // Null for any other statement.
    StmtPtr target_statement(const std::string& word, TokenKind next) {
        if ((word != "swap" && word != "erase") || next == TokenKind::LeftParen || next == TokenKind::Dot ||
            procedure_names().count(word))
            return nullptr;
        if (word == "swap") {
            auto s = make_stmt<SwapStmt>(StmtKind::Swap, advance());
            if (!at(TokenKind::Identifier)) fail(peek(), "expected a variable to SWAP, found " + found(peek()));
            s->first = postfix(primary_name());
            expect(TokenKind::Comma, "',' between the two things SWAP exchanges (SWAP a, b)");
            if (!at(TokenKind::Identifier)) fail(peek(), "expected a variable to SWAP with, found " + found(peek()));
            s->second = postfix(primary_name());
            return s;
        }
        {
            auto s = make_stmt<EraseStmt>(StmtKind::Erase, advance());
            do {
                if (!at(TokenKind::Identifier)) fail(peek(), "expected the name of an array to ERASE, found " + found(peek()));
                s->arrays.push_back(primary_name());
            } while (accept(TokenKind::Comma));
            return s;
        }
    }

    // type -> TYPE name EOL { field EOL } END TYPE
    StmtPtr type_declaration() {
        const Token& keyword = advance();
        if (block_depth_ > 0 || in_procedure_) {
            diagnostics_.error(keyword.where, "a TYPE cannot be defined inside another block; move it to the top level",
                               keyword.length);
        }
        auto record = std::make_unique<RecordType>();
        const Token& name = expect(TokenKind::Identifier, "a name after TYPE");
        record->name = name.text;
        record->where = name.where;
        end_statement();
        bool bad_field = false;
        while (true) {
            if (accept(TokenKind::EndOfLine) || accept(TokenKind::Colon)) continue;
            if (at_end_of(TokenKind::KwType)) {
                advance();
                advance();
                break;
            }
            if (at(TokenKind::EndOfFile)) {
                diagnostics_.error_with_note(peek().where, "missing END TYPE; this TYPE is never closed", keyword.where,
                                             "the TYPE starts here");
                break;
            }
            try {
                record->fields.push_back(field());
                end_statement();
            } catch (const SyntaxError&) {
                bad_field = true;
                skip_line();
            }
        }
        if (record->fields.empty() && !bad_field) {
            diagnostics_.error(name.where, "the TYPE " + std::string(name.text) + " has no fields; give it at least one, as in top AS INTEGER",
                               name.length);
        }
        program_->records.push_back(std::move(record));
        return make_stmt<DefinitionStmt>(StmtKind::Definition, keyword);
    }

    // field -> name AS ( number-type | STRING '*' length )
    Field field() {
        const Token& name = expect(TokenKind::Identifier, "a field name or END TYPE");
        Field f;
        f.name = name.text;
        f.where = name.where;
        if (!accept(TokenKind::KwAs)) {
            fail(peek(), "expected AS and a type after the field '" + std::string(name.text) + "' (for example " + std::string(name.text) +
                             " AS INTEGER)");
        }
        const Token& type = peek();
        if (type.kind == TokenKind::Identifier && type_from_name(fold_case(type.text)) == Type::None) {
            fail(type, "a field holds a number or a fixed-length string, not " + found(type));
        }
        f.type = type_name_token();
        if (f.type == Type::String) {
            if (!accept(TokenKind::Star)) {
                fail(peek(), "a STRING field has a fixed length; write " + std::string(name.text) + " AS STRING * 32 (or another length)");
            }
            const Token& length = peek();
            if (length.kind != TokenKind::IntegerLiteral || length.integer < 1 || length.integer > kMaxFixedString) {
                fail(length, "expected the length of the STRING field, a whole number from 1 to " +
                                 std::to_string(kMaxFixedString) + ", found " + found(length));
            }
            f.width = static_cast<uint32_t>(advance().integer);
        } else if (!is_numeric(f.type)) {
            fail(type, "a field holds a number or a fixed-length string, not a " + std::string(type_name(f.type)));
        } else if (name.text.back() == '$') {
            fail(name, "a name ending in '$' is a STRING; it cannot be declared AS " + std::string(type_name(f.type)));
        } else {
            f.width = storage_size(f.type);
        }
        return f;
    }

    // data -> DATA items   (the lexer hands over the rest of the line)
    StmtPtr data_statement() {
        auto s = make_stmt<DataStmt>(StmtKind::Data, advance());
        if (!at(TokenKind::DataItems)) fail(peek(), "expected the DATA items after DATA, for example DATA 1,2,three");
        s->items = advance().text;
        return s;
    }

    // read -> READ target { ',' target }
    StmtPtr read_statement() {
        auto s = make_stmt<ReadStmt>(StmtKind::Read, advance());
        do {
            if (!at(TokenKind::Identifier)) fail(peek(), "expected a variable to READ into, found " + found(peek()));
            s->targets.push_back(postfix(primary_name()));
        } while (accept(TokenKind::Comma));
        return s;
    }

    // restore -> RESTORE [ label ]
    StmtPtr restore_statement() {
        auto s = make_stmt<RestoreStmt>(StmtKind::Restore, advance());
        if (at(TokenKind::Identifier)) {
            const Token& label = advance();
            s->label = label.text;
            s->label_where = label.where;
        } else if (!at_statement_end()) {
            fail(peek(), "expected a label or the end of the statement after RESTORE, found " + found(peek()));
        }
        return s;
    }

    // ---- Expressions, lowest precedence first ----

    struct DepthGuard {
        Parser& p;
        explicit DepthGuard(Parser& parser) : p(parser) {
            if (++p.expression_depth_ > kMaxExpressionDepth) {
                --p.expression_depth_;
                p.fail(p.peek(), "expression is nested more than " + std::to_string(kMaxExpressionDepth) +
                                     " deep; split it using variables");
            }
        }
        ~DepthGuard() { --p.expression_depth_; }
    };

    ExprPtr make_binary(TokenKind op, const Token& t, ExprPtr left, ExprPtr right) {
        // A chain a + b + c + ... nests one level per operator; a limit per
        // expression keeps the later stages' recursion bounded.
        if (++operators_ > kMaxOperators) fail(t, "expression has more than " + std::to_string(kMaxOperators) +
                                                      " operators; split it using variables");
        auto e = std::make_unique<Expr>();
        e->kind = ExprKind::Binary;
        e->op = op;
        e->where = t.where;
        e->length = t.length;
        e->args.reserve(2);
        e->args.push_back(std::move(left));
        e->args.push_back(std::move(right));
        return e;
    }

    // expression -> or_expr { XOR or_expr }
    ExprPtr expression() {
        DepthGuard guard(*this);
        if (expression_level_ == 0) operators_ = 0;
        struct Level {
            int& level;
            explicit Level(int& l) : level(l) { ++level; }
            ~Level() { --level; }
        } level(expression_level_);
        // The outermost expression is not inside parentheses.
        if (expression_level_ > kMaxNesting + 1) {
            const Token& open = pos_ > 0 ? tokens_[pos_ - 1] : peek();
            fail(open, "parentheses are nested more than " + std::to_string(kMaxNesting) +
                           " deep; compute the inner part into a variable first");
        }
        ExprPtr left = or_expr();
        while (at(TokenKind::KwXor)) {
            const Token& t = advance();
            left = make_binary(t.kind, t, std::move(left), or_expr());
        }
        return left;
    }

    // or_expr -> and_expr { OR and_expr }
    ExprPtr or_expr() {
        ExprPtr left = and_expr();
        while (at(TokenKind::KwOr)) {
            const Token& t = advance();
            left = make_binary(t.kind, t, std::move(left), and_expr());
        }
        return left;
    }

    // and_expr -> not_expr { AND not_expr }
    ExprPtr and_expr() {
        ExprPtr left = not_expr();
        while (at(TokenKind::KwAnd)) {
            const Token& t = advance();
            left = make_binary(t.kind, t, std::move(left), not_expr());
        }
        return left;
    }

    // not_expr -> NOT not_expr | relation
    ExprPtr not_expr() {
        if (at(TokenKind::KwNot)) {
            DepthGuard guard(*this);
            const Token& t = advance();
            auto e = std::make_unique<Expr>();
            e->kind = ExprKind::Unary;
            e->op = TokenKind::KwNot;
            e->where = t.where;
            e->length = t.length;
            e->args.push_back(not_expr());
            return e;
        }
        return relation();
    }

    // relation -> additive { ('=' | '<>' | '<' | '>' | '<=' | '>=') additive }
    ExprPtr relation() {
        ExprPtr left = additive();
        while (is_relation(peek().kind)) {
            const Token& t = advance();
            left = make_binary(t.kind, t, std::move(left), additive());
        }
        return left;
    }

    // additive -> modulo { ('+' | '-') modulo }
    ExprPtr additive() {
        ExprPtr left = modulo();
        while (at(TokenKind::Plus) || at(TokenKind::Minus)) {
            const Token& t = advance();
            left = make_binary(t.kind, t, std::move(left), modulo());
        }
        return left;
    }

    // modulo -> int_division { MOD int_division }
    ExprPtr modulo() {
        ExprPtr left = int_division();
        while (at(TokenKind::KwMod)) {
            const Token& t = advance();
            left = make_binary(t.kind, t, std::move(left), int_division());
        }
        return left;
    }

    // int_division -> term { '\' term }
    ExprPtr int_division() {
        ExprPtr left = term();
        while (at(TokenKind::Backslash)) {
            const Token& t = advance();
            left = make_binary(t.kind, t, std::move(left), term());
        }
        return left;
    }

    // term -> unary { ('*' | '/') unary }
    ExprPtr term() {
        ExprPtr left = unary();
        while (at(TokenKind::Star) || at(TokenKind::Slash)) {
            const Token& t = advance();
            left = make_binary(t.kind, t, std::move(left), unary());
        }
        return left;
    }

    // unary -> ('-' | '+') unary | power
    ExprPtr unary() {
        if (at(TokenKind::Minus) || at(TokenKind::Plus)) {
            DepthGuard guard(*this);
            const Token& t = advance();
            ExprPtr operand = unary();
            if (t.kind == TokenKind::Plus) return operand;
            auto e = std::make_unique<Expr>();
            e->kind = ExprKind::Unary;
            e->op = TokenKind::Minus;
            e->where = t.where;
            e->length = t.length;
            e->args.push_back(std::move(operand));
            return e;
        }
        return power();
    }

    // power -> postfix [ '^' unary ]   (right-associative, above unary minus)
    ExprPtr power() {
        ExprPtr base = postfix(primary());
        if (at(TokenKind::Caret)) {
            DepthGuard guard(*this);
            const Token& t = advance();
            return make_binary(t.kind, t, std::move(base), unary());
        }
        return base;
    }

    // postfix -> primary [ '.' name [ '(' [ expression { ',' expression } ] ')' ] ]
    ExprPtr postfix(ExprPtr e) {
        if (at(TokenKind::Dot) && e->kind == ExprKind::Call && is_member_token(peek(1).kind)) {
            // array(subscripts).field
            advance();
            const Token& member = advance();
            auto field = std::make_unique<Expr>();
            field->kind = ExprKind::Member;
            field->of_element = true;
            field->where = e->where;
            field->name = e->name;
            field->member = member.text;
            field->length = member.where.offset + member.length - e->where.offset;
            field->args.push_back(std::move(e));
            return field;
        }
        if (at(TokenKind::Dot) && e->kind == ExprKind::Name) {
            advance();
            const Token& member = member_name("a property name after '.'");
            e->kind = ExprKind::Member;
            e->member = member.text;
            e->length = member.where.offset + member.length - e->where.offset;
            if (accept(TokenKind::LeftParen)) {
                if (!at(TokenKind::RightParen)) e->args = argument_list();
                const Token& close = expect(TokenKind::RightParen, "')' after the arguments of " + std::string(member.text));
                e->length = close.where.offset + 1 - e->where.offset;
            }
        }
        return e;
    }

    // A member may be spelled like a keyword: m.Read is a method, not READ.
    static bool is_member_token(TokenKind k) {
        return k == TokenKind::Identifier || (k >= TokenKind::KwAnd && k <= TokenKind::KwXor);
    }

    const Token& member_name(const std::string& what) {
        if (!is_member_token(peek().kind)) fail(peek(), "expected " + what + ", found " + found(peek()));
        return advance();
    }

    // primary -> number | string | name [ '(' [ expression { ',' expression } ] ')' ]
    //          | '(' expression ')'
    ExprPtr primary() {
        const Token& t = peek();
        auto e = std::make_unique<Expr>();
        e->where = t.where;
        e->length = t.length ? t.length : 1;
        switch (t.kind) {
            case TokenKind::IntegerLiteral:
                e->kind = ExprKind::IntegerLiteral;
                e->constant = static_cast<long double>(t.integer);
                advance();
                return e;
            case TokenKind::FloatLiteral:
                e->kind = ExprKind::FloatLiteral;
                e->constant = float_value(t);
                advance();
                return e;
            case TokenKind::StringLiteral:
                e->kind = ExprKind::StringLiteral;
                e->name = literal_text(t);
                advance();
                return e;
            case TokenKind::Identifier: return primary_name();
            case TokenKind::LeftParen: {
                advance();
                ExprPtr inner = expression();
                expect(TokenKind::RightParen, "')' to close the parenthesis");
                return inner;
            }
            case TokenKind::Invalid: throw SyntaxError{};
            default:
                if (t.kind == TokenKind::Equal && pos_ > 0 && tokens_[pos_ - 1].kind == TokenKind::Equal) {
                    diagnostics_.error(tokens_[pos_ - 1].where, "'==' is not an operator; compare with a single '=' (IF x = 1 THEN)", 2);
                    throw SyntaxError{};
                }
                fail(t, "expected a value, found " + found(t));
        }
    }

    // A string literal's text: the source's own bytes unless a doubled quote
    // stands for one.
    std::string_view literal_text(const Token& t) {
        if (t.text.find("\"\"") == std::string_view::npos) return t.text;
        return program_->literal_texts.emplace_back(string_value(t));
    }

    ExprPtr primary_name() {
        const Token& t = advance();
        auto e = std::make_unique<Expr>();
        e->kind = ExprKind::Name;
        e->where = t.where;
        e->length = t.length;
        e->name = t.text;
        if (at(TokenKind::LeftParen)) {
            advance();
            e->kind = ExprKind::Call;
            e->bounds_checked = bounds_check_;
            if (!at(TokenKind::RightParen)) e->args = argument_list();
            const Token& close = expect(TokenKind::RightParen, "')' after the arguments of " + std::string(t.text));
            e->length = close.where.offset + 1 - t.where.offset;
        }
        return e;
    }

    TokenStream& tokens_;
    Diagnostics& diagnostics_;
    Program* program_ = nullptr;
    size_t pos_ = 0;
    int block_depth_ = 0;       // IF, WHILE, DO and FOR blocks open around the statement
    int expression_depth_ = 0;  // nested expression rules in the expression being parsed
    bool gave_up_ = false;      // nesting too deep: the rest of the file is not read
    int single_line_if_ = 0;
    bool bounds_check_ = false;  // OPTION BOUNDCHECK ON is in force
    uint32_t redim_count_ = 0;
    std::vector<BlockEnd> open_blocks_;  // the blocks around the statement being parsed
    bool left_unclosed_ = false;
    int expression_level_ = 0;  // expressions being parsed inside each other
    int operators_ = 0;         // binary operators in the outermost one so far
    bool in_procedure_ = false;
    const char* procedure_kind_ = "SUB";
    std::set<std::string> procedure_names_;  // folded, from the whole program
    bool procedure_names_found_ = false;
    std::set<std::string> record_type_names_;  // folded, from the whole program
    bool record_type_names_found_ = false;
    const char* declaring_ = "DIM";  // the statement whose declarations are read, for messages
};

}  // namespace

Program parse(const std::vector<Token>& tokens, Diagnostics& diagnostics) {
    TokenStream stream(tokens);
    return Parser(stream, diagnostics).run();
}

Program parse(const SourceFile& source, Diagnostics& diagnostics) {
    Diagnostics lexer_diagnostics(source);
    TokenStream stream(source, lexer_diagnostics);
    Program program = Parser(stream, diagnostics).run();
    program.comment_bytes = stream.comment_bytes();
    diagnostics.put_first(lexer_diagnostics);
    return program;
}

}  // namespace qxc
