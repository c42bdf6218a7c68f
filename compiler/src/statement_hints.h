// Advice for what a BASIC programmer brings from other dialects or
// mistypes: words Quelbrix does not have (GOTO, SQR, DECLARE), operators
// and suffixes of other BASICs, keywords run together, near misses.
#ifndef QXC_STATEMENT_HINTS_H
#define QXC_STATEMENT_HINTS_H

#include <span>
#include <string>
#include <string_view>

namespace qxc {

// What to write instead of a statement or function of other BASICs that
// Quelbrix does not have (GOTO, DECLARE, SQR, MID$), or the empty string.
// A word the language takes up loses its row in the table.
std::string foreign_word_advice(std::string_view folded_name);

// What to write instead of a character other BASICs put after a name
// ('%', '!'), or the empty string.
std::string foreign_suffix_advice(char c);

// The statement word (of those given) or built-in statement nearest to a
// misspelled one ("PRNT" -> "PRINT"), or the empty string.
std::string closest_statement_keyword(const std::string& name, std::span<const char* const> statement_words);

// What to write instead of a 64-bit integer type of other BASICs or C
// (INT64, QWORD, _INTEGER64), or the empty string.
std::string foreign_type_advice(std::string_view folded_name);

// The nearest type name to a misspelled one ("INTEGR" -> "INTEGER").
std::string closest_type_name(const std::string& name);

}  // namespace qxc

#endif
