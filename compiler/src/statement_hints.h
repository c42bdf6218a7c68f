// Advice for the statements a BASIC programmer brings from older dialects
// or mistypes: GOTO and GOSUB, keywords run together, near misses.
#ifndef QXC_STATEMENT_HINTS_H
#define QXC_STATEMENT_HINTS_H

#include <string>
#include <string_view>

namespace qxc {

// What to write instead of a statement the language does not have (GOTO,
// GOSUB, RETURN), or the empty string.
std::string foreign_statement_advice(std::string_view folded_name);

// The statement keyword or built-in statement nearest to a misspelled
// one ("PRNT" -> "PRINT"), or the empty string.
std::string closest_statement_keyword(const std::string& name);

// The nearest type name to a misspelled one ("INTEGR" -> "INTEGER").
std::string closest_type_name(const std::string& name);

}  // namespace qxc

#endif
