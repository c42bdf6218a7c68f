#include "types.h"
#include "statement_hints.h"

#include <vector>

#include "builtins.h"
#include "spelling.h"

namespace qxc {
namespace {

struct ForeignWord {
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
    {"declare", "DECLARE is not needed in Quelbrix: a SUB or FUNCTION can be called before its definition; remove "
                "the line"},
    {"continue", "CONTINUE is not part of Quelbrix; put the rest of the loop's body inside IF ... END IF, or leave "
                 "the loop with EXIT"},
    {"swap", "SWAP is not part of Quelbrix; exchange the values through a third variable: t = a: a = b: b = t"},
    {"def", "DEF FN is not part of Quelbrix; write a FUNCTION ... END FUNCTION"},
    {"on", "ON ... GOTO and ON ERROR are not part of Quelbrix; choose with IF ... ELSEIF ... END IF"},
    {"resume", "RESUME is not part of Quelbrix, which has no error trapping"},
    {"stop", "STOP is not part of Quelbrix; END ends the program"},
    {"system", "SYSTEM is not part of Quelbrix; END ends the program"},
    {"write", "WRITE is not part of Quelbrix; print with PRINT, or PRINT # to a file"},
    {"erase", "ERASE is not part of Quelbrix; empty an array with INITARRAY array, 0, or give it new bounds with "
              "REDIM"},
    // Functions
    {"sqr", "SQR is not part of Quelbrix yet; for a square root raise to the power one half: x ^ 0.5"},
    {"abs", "ABS is not part of Quelbrix yet; make a value positive with IF x < 0 THEN x = -x"},
    {"sgn", "SGN is not part of Quelbrix yet; relations give 1 or 0, so (x > 0) - (x < 0) is the sign"},
    {"int", "INT is not part of Quelbrix yet; FIX(x) drops the fraction, and storing into an INTEGER rounds"},
    {"cint", "CINT is not part of Quelbrix yet; storing into an INTEGER variable rounds"},
    {"clng", "CLNG is not part of Quelbrix yet; storing into an INTEGER variable rounds"},
    {"sin", "SIN is not part of Quelbrix yet"},
    {"cos", "COS is not part of Quelbrix yet; FPU.cos takes the cosine of the value on the FPU object's stack"},
    {"tan", "TAN is not part of Quelbrix yet"},
    {"atn", "ATN is not part of Quelbrix yet"},
    {"log", "LOG is not part of Quelbrix yet"},
    {"exp", "EXP is not part of Quelbrix yet; raise a number to a power with ^"},
    {"mid$", "MID$ is not part of Quelbrix yet; take the middle with LEFT$(RIGHT$(s$, LEN(s$) - start + 1), count)"},
    {"instr", "INSTR is not part of Quelbrix yet; compare the pieces LEFT$(RIGHT$(s$, LEN(s$) - i + 1), LEN(f$)) "
              "with f$ in a FOR loop"},
    {"val", "VAL is not part of Quelbrix yet; INPUT and READ take a number into a numeric variable directly"},
    {"ucase$", "UCASE$ is not part of Quelbrix yet; change the letters one by one with ASC and CHR$ (a lower-case "
               "letter's code is its capital's plus 32)"},
    {"lcase$", "LCASE$ is not part of Quelbrix yet; change the letters one by one with ASC and CHR$ (a capital's "
               "code is its lower-case letter's minus 32)"},
    {"tab", "TAB is not part of Quelbrix yet; ',' in PRINT prints a tab character, and SPACE$(n) prints n blanks"},
    {"spc", "SPC is not part of Quelbrix yet; SPACE$(n) gives n blanks"},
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
