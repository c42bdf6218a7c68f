// The checker's symbol table: the global scope, one scope per SUB and
// FUNCTION, the procedures and the TYPEs, and the lookup rules that join
// them. "Did you mean" suggestions are taken from here too.
#ifndef QXC_SYMBOLS_H
#define QXC_SYMBOLS_H

#include <map>
#include <string>
#include <vector>

#include "ast.h"

namespace qxc {

class Symbols {
public:
    // Folded name -> variable or constant.
    using Scope = std::map<std::string, Variable*>;

    Scope& globals() { return globals_; }
    Scope& scope_of(Procedure& p) { return procedure_scopes_[&p]; }

    // The procedure whose body is being checked; null for the main body.
    void enter(Procedure* p) { procedure_ = p; }
    Procedure* procedure() const { return procedure_; }

    // While a CONST's value is checked, names are looked up in its own scope
    // and the globals only. Returns the scope looked in before.
    const Scope* look_in(const Scope* scope) {
        const Scope* before = only_scope_;
        only_scope_ = scope;
        return before;
    }

    // A variable or constant visible where the checker is: the procedure's
    // own (and a FUNCTION's result under its name), then the globals.
    Variable* find_variable(const std::string& folded);

    // The procedure already defined under the name, or null after adding p.
    Procedure* add_procedure(const std::string& folded, Procedure* p);
    Procedure* find_procedure(const std::string& folded) const;

    // The record type already defined under the name, or null after adding r.
    const RecordType* add_record(const std::string& folded, const RecordType* r);
    const RecordType* find_record(const std::string& folded) const;
    std::vector<std::string> record_names() const;

    // The known name closest to a misspelled one, among the variables,
    // constants and procedures visible here and the extra candidates; empty
    // when none is close.
    std::string did_you_mean(const std::string& name, std::vector<std::string> extra = {});

private:
    Scope globals_;
    std::map<Procedure*, Scope> procedure_scopes_;
    std::map<std::string, Procedure*> procedures_;
    std::map<std::string, const RecordType*> records_;
    Procedure* procedure_ = nullptr;
    const Scope* only_scope_ = nullptr;
};

}  // namespace qxc

#endif
