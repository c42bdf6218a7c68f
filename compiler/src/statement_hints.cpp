#include "types.h"
#include "statement_hints.h"

#include <vector>

#include "builtins.h"
#include "spelling.h"

namespace qxc {

std::string foreign_statement_advice(std::string_view folded_name) {
    if (folded_name == "goto")
        return "GOTO is not part of Quelbrix; repeat with WHILE, DO ... LOOP or FOR (leave early with EXIT) and "
               "choose with IF ... ELSE";
    if (folded_name == "gosub") return "GOSUB is not part of Quelbrix; put the lines in a SUB and call it by its name";
    if (folded_name == "return")
        return "RETURN is not part of Quelbrix; leave a SUB with EXIT SUB, and give a FUNCTION's result by assigning "
               "it to the FUNCTION's name";
    return {};
}

std::string closest_statement_keyword(const std::string& name) {
    std::vector<std::string> candidates = {"PRINT", "INPUT", "DIM",  "CONST", "IF",   "ELSE",     "ELSEIF",
                                           "WHILE", "WEND",  "DO",   "LOOP",  "FOR",  "NEXT",     "EXIT",
                                           "SUB",   "CALL",  "LET",  "END",   "FUNCTION"};
    for (std::string& b : builtin_names(BuiltinForm::Statement)) candidates.push_back(std::move(b));
    return closest_name(name, candidates);
}

std::string closest_type_name(const std::string& name) {
    return closest_name(name, value_type_names());
}

}  // namespace qxc
