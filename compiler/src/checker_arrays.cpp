/*
 * Keeps a bit mask of subscript counts on each array variable and holds every use of the array
 * against it. Declarations go through record_shape, which only adds bits. register_redims has to
 * run before element, because a REDIM further down may give a count that an earlier statement
 * uses. element and builtin_arguments rewrite the expression node in place once it fits; when
 * something is wrong they report it and return Type::None or false, so the caller can carry on
 * without a second message.
 */
#include "checker_arrays.h"

#include "block_walk.h"
#include "names.h"
#include "runtime_layout.h"

namespace qxc {
namespace {

using layout::kMaxDimensions;
static_assert(kMaxDimensions <= 8, "Variable::array_shapes has a bit per dimension count");

// Bit n - 1 stands for n subscripts: mask 3 allows 1 and 2, while a count of 3 tests bit value 4
// and fails. Mask 0 means no declaration has given bounds yet, as in DIM A(), so every count up to
// kMaxDimensions passes.
bool shape_allows(const Variable& array, size_t count) {
    // This comes before the shift, since a count of 0 would wrap count - 1 to a huge shift
    // distance.
    if (count < 1 || count > kMaxDimensions) return false;
    return array.array_shapes == 0 || (array.array_shapes & (1u << (count - 1))) != 0;
}

// A(0), A(0, 0), ...: an element of the smallest shape, for messages.
std::string example_element(const Variable& array) {
    // Climbs to the lowest set bit: mask 6 (2 or 3 subscripts) skips 1 and gives A(0, 0). An empty
    // mask stops at once and gives A(0).
    int count = 1;
    while (count < kMaxDimensions && array.array_shapes && !(array.array_shapes & (1u << (count - 1)))) ++count;
    std::string out = array.name + "(0";
    for (int i = 1; i < count; ++i) out += ", 0";
    return out + ")";
}

}  // namespace

// Mask 5 reads "1 or 3"; an empty mask reads as the whole permitted range.
std::string subscript_counts(const Variable& array) {
    std::string out;
    for (int n = 1; n <= kMaxDimensions; ++n) {
        if (!(array.array_shapes & (1u << (n - 1)))) continue;
        if (!out.empty()) out += " or ";
        out += std::to_string(n);
    }
    return out.empty() ? "1 to " + std::to_string(kMaxDimensions) : out;
}

void ArrayChecks::record_shape(const Declaration& d, Variable& v) {
    v.is_array = true;
    // Shapes add up and never replace each other: DIM A(5) sets 1, a later REDIM A(2, 3) sets 2,
    // and mask 3 then lets both A(i) and A(i, j) through. Empty bounds add no bit, and the test
    // also keeps size() - 1 from wrapping.
    if (!d.bounds.empty()) v.array_shapes |= static_cast<uint8_t>(1u << (d.bounds.size() - 1));
    for (const ArrayBound& b : d.bounds) {
        // One explicit lower bound in any declaration of the array sets this for good; later
        // declarations without one do not clear it.
        if (b.lower) v.array_lower_bounds = true;
    }
}

void ArrayChecks::declare(const Declaration& d, Variable& v) { record_shape(d, v); }

void ArrayChecks::register_redims(Block& block) {
    for_each_statement(block, [&](Stmt& stmt) {
        if (stmt.kind == StmtKind::Redim) register_redim(stmt.as<DeclarationStmt>());
    });
}

// Each failure moves on to the next name, so one bad name does not hide errors in the rest of the
// statement. A rejected declaration gets no variable from here.
void ArrayChecks::register_redim(DeclarationStmt& s) {
    for (Declaration& d : s.declarations) {
        uint32_t length = static_cast<uint32_t>(d.name.size());
        Variable* v = symbols_.find_variable(fold_case(d.name));
        if (!v) {
            diagnostics_.error(d.where, "REDIM needs an array declared with DIM; '" + d.name +
                                            "' is not declared (declare it first, for example DIM " + d.name +
                                            "() AS INTEGER)",
                               length);
            continue;
        }
        if (!v->is_array) {
            diagnostics_.error_with_note(d.where, "'" + v->name + "' is not an array; REDIM changes the bounds of an array declared with DIM " + v->name + "(...)",
                                         v->where, "'" + v->name + "' is declared here", length);
            continue;
        }
        // Record types are told apart by name, so this test precedes the one on Type, which cannot
        // tell two TYPEs from each other. It also catches a record name given for an array whose
        // elements are not records.
        if (!d.record_name.empty() && (!v->record || fold_case(v->record->name) != fold_case(d.record_name))) {
            diagnostics_.error_with_note(d.type_where, "REDIM cannot change the element type of '" + v->name + "' from " +
                                                           (v->record ? v->record->name : type_name(v->type)) + " to " +
                                                           d.record_name,
                                         v->where, "the array is declared here");
            continue;
        }
        // Type::None has nothing to compare, and the array then keeps the type it has.
        if (d.type != Type::None && d.type != v->type) {
            diagnostics_.error_with_note(d.type_where, std::string("REDIM cannot change the element type of '") + v->name +
                                                           "' from " + type_name(v->type) + " to " + type_name(d.type),
                                         v->where, "the array is declared here");
            continue;
        }
        d.variable = v;
        // Reached only when every test has passed, so a rejected REDIM does not widen the counts
        // that element accepts.
        record_shape(d, *v);
    }
}

// Only strings are refused here. A bound whose own check ended in Type::None gets no further
// message. The lower bound may be absent, but upper is dereferenced untested, so every ArrayBound
// must have one.
void ArrayChecks::check_bounds(Declaration& d) {
    auto number = [&](Expr& e, const char* what) {
        if (check_expr_(e) == Type::String) {
            diagnostics_.error(e.where, std::string("the ") + what + " bound of '" + d.name + "' must be a number, not a string",
                               e.length);
        }
    };
    for (ArrayBound& b : d.bounds) {
        if (b.lower) number(*b.lower, "lower");
        number(*b.upper, "upper");
    }
}

// Subscripts are checked before they are counted, so mistakes inside them are reported even when
// their number is wrong. The loop below reads the type each check left in the subscript's node.
Type ArrayChecks::element(Expr& e, Variable& array) {
    for (auto& a : e.args) check_expr_(*a);
    if (!shape_allows(array, e.args.size())) {
        // Mask 1 is the one case with a singular noun: "takes 1 subscript, not 2", but "takes 1 or
        // 2 subscripts, not 3" for mask 3.
        diagnostics_.error_with_note(e.where, "'" + array.name + "' takes " + subscript_counts(array) + " subscript" +
                                                  (array.array_shapes == 1 ? "" : "s") + ", not " +
                                                  std::to_string(e.args.size()),
                                     array.where, "the array is declared here", e.length);
        return Type::None;
    }
    for (size_t i = 0; i < e.args.size(); ++i) {
        const Expr& a = *e.args[i];
        if (a.type == Type::String) {
            diagnostics_.error(a.where, "subscript " + std::to_string(i + 1) + " of '" + array.name +
                                            "' must be a number, not a string", a.length);
            return Type::None;
        }
    }
    // The node changes only after all tests, so a failed reference keeps the kind it came with.
    e.kind = ExprKind::Element;
    e.variable = &array;
    return array.type;
}

Type ArrayChecks::whole_array(const Expr& e, const Variable& array) {
    diagnostics_.error(e.where, "'" + array.name + "' is an array; name one of its elements with subscripts, for example " +
                                    example_element(array), e.length);
    return Type::None;
}

bool ArrayChecks::builtin_arguments(std::vector<ExprPtr>& args, Location where, uint32_t length, const Builtin& b) {
    if (args.size() < b.min_args || args.size() > b.max_args) {
        // Starts at 1 because the first argument may be a bare array name, which is not a value
        // and would draw a misleading message.
        for (size_t i = 1; i < args.size(); ++i) check_expr_(*args[i]);
        diagnostics_.error(where, argument_count_message(b.usage, b.min_args, b.max_args, args.size()), length);
        return false;
    }
    // Relies on min_args being at least 1 for every built-in sent here; the count test above then
    // guarantees that args[0] exists.
    Expr& first = *args[0];
    Variable* array = first.kind == ExprKind::Name ? symbols_.find_variable(fold_case(first.name)) : nullptr;
    if (!array || !array->is_array) {
        // An unknown name or a larger expression is checked so that its own errors show. A known
        // variable that is not an array needs only the message below.
        if (!array) check_expr_(first);
        diagnostics_.error(first.where, std::string("the first argument of ") + b.usage +
                                            " must be the name of an array, for example " +
                                            (b.form == BuiltinForm::Function ? "UBOUND(A)" : "INITARRAY A, 0"),
                           first.length);
        return false;
    }
    // The node is filled in by hand, since the expression check is not run on a whole array.
    first.kind = ExprKind::Variable;
    first.variable = array;
    first.type = array->type;
    if (b.form == BuiltinForm::Statement && array->type == Type::String) {
        diagnostics_.error(first.where, "INITARRAY fills an array's bytes and cannot be used on the STRING array '" +
                                            array->name + "'; assign \"\" to its elements instead",
                           first.length);
        return false;
    }
    // A flag instead of an early return, so all string arguments are reported in one run.
    bool ok = true;
    for (size_t i = 1; i < args.size(); ++i) {
        if (check_expr_(*args[i]) == Type::String) {
            diagnostics_.error(args[i]->where, std::string("argument ") + std::to_string(i + 1) + " of " + b.usage +
                                                   " must be a number, not a string", args[i]->length);
            ok = false;
        }
    }
    // Pads the list to max_args, even when ok is already false: one argument given where two are
    // allowed gains args[1]. Later stages can then index every argument without looking at how
    // many were written.
    for (size_t i = args.size(); i < b.max_args; ++i) {
        args.push_back(default_argument(b, i, where));
        check_expr_(*args.back());
    }
    return ok;
}

}  // namespace qxc
