// The checker's part for arrays: the shapes DIM and REDIM give an array,
// its elements, and the built-ins that take a whole array. Names are looked
// up in the checker's symbol table; the checker lends its expression check.
#ifndef QXC_CHECKER_ARRAYS_H
#define QXC_CHECKER_ARRAYS_H

#include <functional>
#include <string>

#include "ast.h"
#include "builtins.h"
#include "diagnostics.h"
#include "symbols.h"

namespace qxc {

class ArrayChecks {
public:
    using CheckExpr = std::function<Type(Expr&)>;

    ArrayChecks(Diagnostics& diagnostics, Symbols& symbols, CheckExpr check_expr)
        : diagnostics_(diagnostics), symbols_(symbols), check_expr_(std::move(check_expr)) {}

    // DIM name(bounds): the new variable becomes an array of that shape.
    void declare(const Declaration& d, Variable& v);
    // Every REDIM in the block, nested ones too: its names resolved to
    // arrays and their shapes recorded, before any element is checked.
    void register_redims(Block& block);
    // The bound expressions of an array's DIM or REDIM.
    void check_bounds(Declaration& d);
    // name(subscripts) where name is an array: the Call becomes an Element.
    Type element(Expr& e, Variable& array);
    // A built-in whose first argument is a whole array (LBOUND, UBOUND,
    // INITARRAY); a function's missing dimension becomes 1.
    bool builtin_arguments(std::vector<ExprPtr>& args, Location where, uint32_t length, const Builtin& b);
    // An array named where one value is needed.
    Type whole_array(const Expr& e, const Variable& array);

private:
    void register_redim(DeclarationStmt& s);
    void record_shape(const Declaration& d, Variable& v);

    Diagnostics& diagnostics_;
    Symbols& symbols_;
    CheckExpr check_expr_;
};

// The number of subscripts an element of the array takes: the counts its
// DIM and REDIMs give, as "2" or "1 or 2".
std::string subscript_counts(const Variable& array);

}  // namespace qxc

#endif
