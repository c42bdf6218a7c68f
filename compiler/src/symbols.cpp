/*
 * Resolves names to variables, procedures and record types through maps keyed by the folded name.
 * What a variable lookup sees depends on state set beforehand: enter picks the procedure whose
 * scope is tried before the globals, and look_in puts another scope in its place for a while. The
 * maps hold plain pointers, and nothing here frees what they point to.
 */
#include "symbols.h"

#include "names.h"
#include "spelling.h"

namespace qxc {

Variable* Symbols::find_variable(const std::string& folded) {
    if (only_scope_) {
        auto it = only_scope_->find(folded);
        if (it != only_scope_->end()) return it->second;
        auto g = globals_.find(folded);
        return g == globals_.end() ? nullptr : g->second;
    }
    if (procedure_) {
        // Indexing adds an empty scope for a procedure that has none yet, so this lookup can
        // change the map and cannot be const.
        Scope& scope = procedure_scopes_[procedure_];
        auto it = scope.find(folded);
        if (it != scope.end()) return it->second;
        // Tried after the scope, so an entry there under the same name wins over the result.
        if (procedure_->is_function && fold_case(procedure_->name) == folded) return procedure_->result;
    }
    auto it = globals_.find(folded);
    return it == globals_.end() ? nullptr : it->second;
}

Procedure* Symbols::add_procedure(const std::string& folded, Procedure* p) {
    // emplace leaves an existing entry alone: a duplicate gets the first definition back, and the
    // table keeps it.
    auto [it, fresh] = procedures_.emplace(folded, p);
    return fresh ? nullptr : it->second;
}

Procedure* Symbols::find_procedure(const std::string& folded) const {
    auto it = procedures_.find(folded);
    return it == procedures_.end() ? nullptr : it->second;
}

const RecordType* Symbols::add_record(const std::string& folded, const RecordType* r) {
    auto [it, fresh] = records_.emplace(folded, r);
    return fresh ? nullptr : it->second;
}

const RecordType* Symbols::find_record(const std::string& folded) const {
    auto it = records_.find(folded);
    return it == records_.end() ? nullptr : it->second;
}

std::vector<std::string> Symbols::record_names() const {
    std::vector<std::string> names;
    for (const auto& [key, r] : records_) names.push_back(r->name);
    return names;
}

std::string Symbols::did_you_mean(const std::string& name, std::vector<std::string> extra) {
    std::vector<std::string> names;
    for (auto& [key, v] : globals_) names.push_back(v->name);
    if (procedure_) {
        for (auto& [key, v] : procedure_scopes_[procedure_]) names.push_back(v->name);
        if (procedure_->is_function) names.push_back(procedure_->name);
    }
    for (auto& [key, p] : procedures_) names.push_back(p->name);
    for (std::string& e : extra) names.push_back(std::move(e));
    return closest_name(name, names);
}

}  // namespace qxc
