// The checker's part for what a SUB or FUNCTION owns beyond its statements:
// the LOCALs of each call, and whole arrays and records passed as arguments.
#ifndef QXC_CHECKER_PROCEDURES_H
#define QXC_CHECKER_PROCEDURES_H

#include <functional>
#include <map>
#include <set>
#include <string>

#include "ast.h"
#include "diagnostics.h"
#include "symbols.h"

namespace qxc {

// The bytes one procedure's LOCALs may take in each call's frame: a frame
// stays within the gap the system keeps below the stack, so a call too deep
// still meets the guard and ends with "Stack overflow".
constexpr uint64_t kLocalsLimit = 65536;

class ProcedureChecks {
public:
    using Lookup = std::function<Variable*(const std::string&)>;
    using CheckExpr = std::function<Type(Expr&)>;

    // check_record checks an expression where a whole record may stand.
    ProcedureChecks(Diagnostics& diagnostics, Symbols& symbols, Lookup lookup, CheckExpr check_expr,
                    CheckExpr check_record)
        : diagnostics_(diagnostics), symbols_(symbols), lookup_(std::move(lookup)),
          check_expr_(std::move(check_expr)), check_record_(std::move(check_record)) {}

    // A parameter's variable takes what its declaration says beyond a type:
    // the array it stands for, or its record's TYPE.
    void shape_parameter(const Parameter& p, Variable& v);
    // After a procedure's declarations: the LOCALs' types and their room.
    void check_locals(Procedure& proc);
    // A LOCAL statement at the top level: one message; its names are declared as DIM would.
    void local_outside_procedure(const DeclarationStmt& s);

    // While a procedure's statements are checked in order: a name found,
    // and a LOCAL statement reached.
    void note_use(Variable& v, uint32_t line);
    void reached_local(const DeclarationStmt& s);

    // Argument i of a call of p whose parameter is an array or a record:
    // the name of a whole array (nums() or nums) or of a record variable.
    void whole_argument(Expr& a, const Procedure& p, size_t i);

private:
    void record_element_argument(Expr& a, const Procedure& p, size_t i);
    const RecordType* parameter_record(const Parameter& param) const;

    Diagnostics& diagnostics_;
    Symbols& symbols_;
    Lookup lookup_;
    CheckExpr check_expr_;
    CheckExpr check_record_;
    std::set<const Variable*> locals_reached_;
    std::map<const Variable*, uint32_t> used_before_local_;  // the line of the first use
};

// Whether parameter i of p takes a whole array or record rather than a value.
inline bool takes_whole(const Procedure& p, size_t i) {
    return i < p.parameters.size() && (p.parameters[i].is_array || p.parameters[i].type == Type::Record);
}

}  // namespace qxc

#endif
