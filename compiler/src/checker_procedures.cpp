/*
 * Enforces the rules for LOCAL variables and for arguments that are whole arrays or records.
 * note_use and reached_local share two collections keyed by variable, and they find a use ahead of
 * its LOCAL only when called in source order. whole_argument turns a fitting name into a Variable
 * node and hands elements of record arrays to record_element_argument. Type::None marks what has
 * been reported already, and the checks pass over it so that one mistake does not bring a string
 * of messages.
 */
#include "checker_procedures.h"

#include "names.h"
#include "runtime_layout.h"
#include "static_data.h"

namespace qxc {
namespace {

// Every count of subscripts: the caller's array has whichever shape it has
// when the call runs.
constexpr uint8_t kAnyShape = (1u << layout::kMaxDimensions) - 1;

std::string a_or_an(const std::string& word) {
    bool vowel = !word.empty() && std::string("AEIOU").find(word[0]) != std::string::npos;
    return (vowel ? "an " : "a ") + word;
}

// "an INTEGER array", "a Point record": what a parameter takes, for messages.
std::string what_parameter_takes(const Parameter& p) {
    std::string element = p.type == Type::Record ? p.record_name : type_name(p.type);
    if (p.is_array) return a_or_an(element) + " array";
    return "a record of TYPE " + element;
}

// The index counts from 0 and the message from 1, so i = 0 gives "argument 1 of" and the name.
std::string ordinal_of(const Procedure& p, size_t i) {
    return "argument " + std::to_string(i + 1) + " of " + p.name;
}

}  // namespace

void ProcedureChecks::shape_parameter(const Parameter& p, Variable& v) {
    if (p.type == Type::Record) {
        const RecordType* record = symbols_.find_record(fold_case(p.record_name));
        if (!record || record->fields.empty()) {
            // Setting the type to None keeps later checks from following a null record. A TYPE
            // without fields is treated like a missing one.
            v.type = Type::None;  // its TYPE has been reported
        } else {
            v.record = record;
        }
    }
    if (p.is_array) {
        v.is_array = true;
        v.array_shapes = kAnyShape;
    }
}

void ProcedureChecks::check_locals(Procedure& proc) {
    uint64_t total = 0;
    for (Variable* v : proc.locals) {
        uint32_t length = static_cast<uint32_t>(v->name.size());
        // The refused variable loses its type and takes no part in the total, so it cannot cause a
        // size error as well.
        if (is_object_type(v->type)) {
            diagnostics_.error(v->where, "a LOCAL cannot be " + a_or_an(type_name(v->type)) +
                                             "; declare it with DIM (one variable of the procedure) or at the top level",
                               length);
            v->type = Type::None;
            continue;
        }
        if (v->type == Type::None) continue;  // reported at its declaration
        // Each LOCAL is rounded up to 16 bytes, as Emitter::frame_slot does for its slots: 20
        // bytes count as 32, and 8 as 16. Adding up the bare sizes would underestimate the frame.
        total += (storage_bytes(*v) + 15) & ~uint64_t{15};
        // A total of exactly kLocalsLimit is allowed. The first variable to pass it is named and
        // the check ends there, since each one after it would also be over.
        if (total > kLocalsLimit) {
            diagnostics_.error(v->where, "with '" + v->name + "' the LOCALs of " + proc.name + " take more than the " +
                                             std::to_string(kLocalsLimit) +
                                             " bytes a call's frame may hold; declare the large ones with DIM, "
                                             "one variable of the procedure, instead",
                               length);
            return;
        }
    }
}

void ProcedureChecks::local_outside_procedure(const DeclarationStmt& s) {
    diagnostics_.error(s.where, "LOCAL declares variables of each call of a SUB or FUNCTION; at the top level "
                                "declare them with DIM",
                       s.length);
}

void ProcedureChecks::note_use(Variable& v, uint32_t line) {
    // Variables that are not LOCAL, or whose LOCAL has been passed, need no record.
    if (v.storage != Storage::Local || locals_reached_.count(&v)) return;
    // emplace leaves an existing entry alone, so the line kept is that of the first use.
    used_before_local_.emplace(&v, line);
}

void ProcedureChecks::reached_local(const DeclarationStmt& s) {
    for (const Declaration& d : s.declarations) {
        // A declaration may have no variable, so the pointer is tested before its storage is read.
        if (!d.variable || d.variable->storage != Storage::Local) continue;
        locals_reached_.insert(d.variable);
        auto it = used_before_local_.find(d.variable);
        if (it == used_before_local_.end()) continue;
        diagnostics_.error(d.where, "'" + d.name + "' is used on line " + std::to_string(it->second) +
                                        ", before this LOCAL declares it; move the LOCAL above its first use",
                           static_cast<uint32_t>(d.name.size()));
    }
}

void ProcedureChecks::whole_argument(Expr& a, const Procedure& p, size_t i) {
    const Parameter& param = p.parameters[i];
    // pts(i) arrives as a Call with arguments, which for a record parameter can be an array
    // element. For an array parameter it goes on and is refused below, as an element is not a
    // whole array.
    if (!param.is_array && a.kind == ExprKind::Call && !a.args.empty()) return record_element_argument(a, p, i);
    // nums() arrives as a Call without arguments and nums as a Name; both stand for the whole
    // array.
    bool names_array = (a.kind == ExprKind::Call && a.args.empty()) || a.kind == ExprKind::Name;
    Variable* v = a.kind == ExprKind::Name || a.kind == ExprKind::Call ? lookup_(fold_case(a.name)) : nullptr;
    bool fits = false;
    if (param.is_array) {
        fits = v && v->is_array && names_array;
    } else {
        // A variable of Type::None counts as fitting, because its declaration has been reported
        // and a complaint here would only repeat the trouble.
        fits = v && !v->is_array && a.kind == ExprKind::Name && (v->type == Type::Record || v->type == Type::None);
    }
    if (!fits) {
        if (!v) check_expr_(a);  // an unknown name is reported as such
        // An unknown name leaves the type at None after its own report and gets no second message.
        // An expression with a valid type, such as a sum, is told here what the parameter takes.
        if (v || a.type != Type::None) {
            std::string example = param.is_array ? p.name + " nums()" : p.name + " box, or an element of an array of them";
            diagnostics_.error(a.where, ordinal_of(p, i) + " must be " + what_parameter_takes(param) +
                                            ", passed by its name as in " + example,
                               a.length);
        }
        a.type = Type::None;
        return;
    }
    a.kind = ExprKind::Variable;
    a.variable = v;
    a.type = v->type;
    // From here on nums() and nums look the same to later stages.
    a.args.clear();
    if (v->type == Type::None || param.type == Type::None) return;  // reported already
    // Types must match exactly, with no conversion of elements. Records match only when both sides
    // point to the same RecordType, so two TYPEs with equal fields still differ.
    bool same = v->type == param.type && (param.type != Type::Record || v->record == parameter_record(param));
    if (!same) {
        std::string element = v->type == Type::Record ? "records of TYPE " + v->record->name
                                                      : std::string(type_name(v->type)) + " elements";
        // A variable that is not an array can only be a record here: the fit test admitted Record
        // or None, and None has returned. That is why its record is read without a test.
        std::string holds = v->is_array ? "has " + element : "is a record of TYPE " + v->record->name;
        diagnostics_.error(a.where, ordinal_of(p, i) + " must be " + what_parameter_takes(param) + "; '" + v->name +
                                        "' " + holds,
                           a.length);
    }
}

const RecordType* ProcedureChecks::parameter_record(const Parameter& param) const {
    return symbols_.find_record(fold_case(param.record_name));
}

// pts(i) for a record parameter: the element is passed by its address.
void ProcedureChecks::record_element_argument(Expr& a, const Procedure& p, size_t i) {
    const Parameter& param = p.parameters[i];
    // This check accepts a whole record where the ordinary one is for values; None means it has
    // reported the fault itself.
    if (check_record_(a) == Type::None) return;
    if (a.kind == ExprKind::Element && a.type == Type::Record) {
        // The element fits when its array has the parameter's own RecordType. A parameter of
        // Type::None has nothing to compare with.
        if (a.variable->record == parameter_record(param) || param.type == Type::None) return;
        diagnostics_.error(a.where, ordinal_of(p, i) + " must be " + what_parameter_takes(param) + "; the elements of '" +
                                        a.variable->name + "' are records of TYPE " + a.variable->record->name,
                           a.length);
        return;
    }
    // Reached when the checked expression is not a record element, for example nums(1) of an
    // INTEGER array. The type is then cleared so that callers do not go on with it.
    diagnostics_.error(a.where, ordinal_of(p, i) + " must be " + what_parameter_takes(param) +
                                    ", passed by its name as in " + p.name + " box, or an element of an array of them",
                       a.length);
    a.type = Type::None;
}

}  // namespace qxc
