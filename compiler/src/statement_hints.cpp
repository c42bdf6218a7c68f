/*
 * Turns a word the compiler does not know into advice, in two ways. Words and suffixes of other
 * languages are looked up by exact match and answered with a fixed text. Misspelled statement and
 * type names go to closest_name with a list of the valid ones. Either way an empty string means
 * there is nothing to suggest, so a caller can try one lookup after another.
 */
#include "types.h"
#include "statement_hints.h"

#include <vector>

#include "builtins.h"
#include "spelling.h"

namespace qxc {
namespace {

struct ForeignWord {
    // The lookup compares bytes, so a row spelled in upper case would not match a folded name.
    const char* word;  // folded
    const char* advice;
};

// Words of other BASICs, each with what Quelbrix has instead. When the
// language takes one up, its row goes.
constexpr ForeignWord kForeignWords[] = {
    // Statements
    {"goto", "GOTO is not part of Quelbrix; repeat with WHILE, DO ... LOOP or FOR (leave early with EXIT) and "
             "choose with IF ... ELSE"},
    {"gosub", "GOSUB is not part of Quelbrix; put the lines in a SUB and call it by its name"},
    {"return", "RETURN is not part of Quelbrix; leave a SUB with EXIT SUB, and give a FUNCTION's result by assigning "
               "it to the FUNCTION's name"},
    {"def", "DEF FN is not part of Quelbrix; write a FUNCTION ... END FUNCTION"},
    {"on", "ON ... GOTO and ON ERROR are not part of Quelbrix; choose with IF ... ELSEIF ... END IF"},
    {"resume", "RESUME is not part of Quelbrix, which has no error trapping"},
    {"stop", "STOP is not part of Quelbrix; END ends the program"},
    {"system", "SYSTEM is not part of Quelbrix; END ends the program"},
    {"write", "WRITE writes only to a file (WRITE #n, items); print with PRINT"},
};

}  // namespace

std::string foreign_word_advice(std::string_view folded_name) {
    for (const ForeignWord& w : kForeignWords) {
        if (folded_name == w.word) return w.advice;
    }
    return {};
}

std::string foreign_suffix_advice(char c) {
    if (c == '%' || c == '!') {
        return std::string("'") + c +
               "' after a name is not part of Quelbrix; a variable's type comes from its DIM (DIM n AS INTEGER), and "
               "only '$' may end a name, for a STRING";
    }
    return {};
}

// Both sources go into one list, so the nearest wins wherever it comes from. PRNT has four
// letters, which allows one slip, and PRINT is one insertion away.
std::string closest_statement_keyword(const std::string& name, std::span<const char* const> statement_words) {
    std::vector<std::string> candidates(statement_words.begin(), statement_words.end());
    for (std::string& b : builtin_names(BuiltinForm::Statement)) candidates.push_back(std::move(b));
    return closest_name(name, candidates);
}

// Expects the name already folded, since the lists are in lower case. Signedness decides which
// type is named first: int64 leads to LONGINT, qword to ULONGINT.
std::string foreign_type_advice(std::string_view folded_name) {
    static constexpr const char* kSigned64[] = {"int64", "longlong", "_integer64", "integer64", "quad", "int64_t"};
    static constexpr const char* kUnsigned64[] = {"uint64", "ulonglong", "qword", "uint64_t", "uinteger64"};
    for (const char* w : kSigned64) {
        if (folded_name == w) return "a 64-bit integer is LONGINT in Quelbrix (ULONGINT for an unsigned one)";
    }
    for (const char* w : kUnsigned64) {
        if (folded_name == w) return "an unsigned 64-bit integer is ULONGINT in Quelbrix (LONGINT for a signed one)";
    }
    return {};
}

// INTEGR has six letters, so up to two slips are allowed; INTEGER needs one.
std::string closest_type_name(const std::string& name) {
    return closest_name(name, value_type_names());
}

}  // namespace qxc
