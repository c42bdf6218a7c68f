/*
 * Walks a parsed program once to give names and expressions their meaning, and reports what is
 * wrong with them. Declarations come first: procedures, record types, then variables and constants
 * scope by scope, so that statement bodies are checked against filled tables. check_expr turns raw
 * nodes (Name, Call, Member) into resolved ones (Variable, Element, Field, BuiltinCall and so on),
 * stores a type in each and folds numeric constants; statements are resolved in place too, and
 * some are replaced by calls. Type::None is the common signal that an error has been reported or
 * that a type is unknown, and callers stay silent on it. Array and procedure rules are delegated
 * to two helpers that share the symbol table and call back into the expression checker.
 */
#include "checker.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "builtins.h"
#include "checker_arrays.h"
#include "checker_data.h"
#include "checker_procedures.h"
#include "names.h"
#include "spelling.h"
#include "symbols.h"
#include "block_walk.h"
#include "statement_hints.h"
#include "static_data.h"

namespace qxc {
namespace {

using Scope = Symbols::Scope;

// Files #1 to #16 can be open at a time.
constexpr int kFileNumbers = 16;

// Holds the state of one pass over one program. What it finds is written into the tree and into
// Program, which own the results; the symbol table, the loop stack and the flags last only as long
// as the Checker. A few flags change how the next expression is read, so a method that sets one
// must clear it on each way out.
class Checker {
public:
    // The helpers receive callbacks that capture this, and a reference to symbols_. Two rules
    // follow: a Checker must stay where it was built, and symbols_ must be declared ahead of
    // arrays_ and procedure_checks_, because members are constructed in declaration order.
    Checker(Program& program, Diagnostics& diagnostics)
        : program_(program),
          diagnostics_(diagnostics),
          arrays_(diagnostics, symbols_, [this](Expr& e) { return check_expr(e); }),
          procedure_checks_(diagnostics, symbols_, [this](const std::string& k) { return find_variable(k); },
                            [this](Expr& e) { return check_expr(e); },
                            [this](Expr& e) {
                                // Switches on whole records for this one check, so that a record
                                // variable or element handed over as an argument comes back as
                                // Type::Record instead of ending in record_as_value's message.
                                record_value_allowed_ = true;
                                Type t = check_expr(e);
                                record_value_allowed_ = false;
                                return t;
                            }) {}

    // The order matters. Procedures come first because name_is_taken looks them up, and records
    // before variables because give_record_type does. Procedure scopes and DECLARE lines are
    // handled before bodies, so a body may call a procedure defined further down. Static data is
    // totalled once the scopes have created their variables. Bodies come last, when lookups can
    // find what is declared anywhere in a scope.
    void run() {
        declare_procedures();
        declare_records();
        collect_declarations(program_.main_body, symbols_.globals(), nullptr);
        for (auto& proc : program_.procedures) declare_procedure_scope(*proc);
        for (auto& declared : program_.declarations) check_declaration(*declared);
        check_static_data();
        register_redims();
        check_block(program_.main_body);
        for (auto& proc : program_.procedures) {
            symbols_.enter(proc.get());
            check_block(proc->body);
        }
        // Leaves the last procedure, so symbols_ does not keep pointing into it after the pass.
        symbols_.enter(nullptr);
    }

private:
    // ---- Declarations ----

    void register_redims() {
        // Goes over the main body and then each procedure body, with symbols_ inside the procedure
        // meanwhile, so a REDIM is looked up in the scope it stands in. This is finished for the
        // whole program before the first statement is checked.
        arrays_.register_redims(program_.main_body);
        for (auto& proc : program_.procedures) {
            symbols_.enter(proc.get());
            arrays_.register_redims(proc->body);
        }
        // run goes on with the main body, which has to be checked at the top level: lookups and
        // the EXIT SUB test there would otherwise see the last procedure.
        symbols_.enter(nullptr);
    }

    // Program owns the variable and callers keep the raw pointer. The pointer stays valid while
    // more variables are added, because growing the vector moves the owning pointers and not the
    // variables they hold.
    Variable* new_variable(const std::string& name, Location where, Type type, Storage storage, Procedure* owner) {
        auto v = std::make_unique<Variable>();
        v->name = name;
        v->where = where;
        v->type = type;
        v->storage = storage;
        v->owner = owner;
        program_.variables.push_back(std::move(v));
        return program_.variables.back().get();
    }

    // Fills the procedure table under case-folded names, so Foo and FOO collide. A procedure that
    // stays out of the table still has its scope declared and its body checked by run, so errors
    // inside it are reported as well.
    void declare_procedures() {
        for (auto& proc : program_.procedures) {
            std::string key = fold_case(proc->name);
            if (is_builtin_name(key)) {
                diagnostics_.error(proc->where, "'" + proc->name + "' is the name of a built-in; choose another name",
                                   static_cast<uint32_t>(proc->name.size()));
                // The procedure stays out of the table, so calls by this name reach the built-in
                // and are checked against its row.
                continue;
            }
            if (proc->is_function && is_object_type(proc->result_type)) {
                diagnostics_.error(proc->where, "a FUNCTION cannot give a " + std::string(type_name(proc->result_type)) +
                                                    "; give a number or a STRING",
                                   static_cast<uint32_t>(proc->name.size()));
            }
            // add_procedure gives back the earlier entry when the name is in use and null
            // otherwise; the first definition is the one calls are checked against.
            if (Procedure* first = symbols_.add_procedure(key, proc.get())) {
                diagnostics_.error_with_note(proc->where, "'" + proc->name + "' is already defined", first->where,
                                             "the first definition is here", static_cast<uint32_t>(proc->name.size()));
            }
        }
    }

    // A name a variable or constant may not take.
    bool name_is_taken(const std::string& name, Location where, const Scope& scope) {
        // Returns true after reporting, and the caller then drops the declaration. Built-in and
        // type names are refused first, then procedure names, then names in the given scope. Only
        // that one scope is searched, so a name declared at the top level may be declared again
        // inside a procedure.
        std::string key = fold_case(name);
        uint32_t length = static_cast<uint32_t>(name.size());
        if (is_builtin_name(key) || type_from_name(key) != Type::None) {
            diagnostics_.error(where, "'" + name + "' is the name of a built-in; choose another name", length);
            return true;
        }
        if (Procedure* p = symbols_.find_procedure(key)) {
            diagnostics_.error_with_note(where, "'" + name + "' is already the name of a procedure",
                                         p->where, "the procedure is defined here", length);
            return true;
        }
        auto it = scope.find(key);
        if (it != scope.end()) {
            diagnostics_.error_with_note(where, "'" + name + "' is already declared", it->second->where,
                                         "the first declaration is here", length);
            return true;
        }
        return false;
    }

    // Every DIM and CONST statement of a block, nested blocks included,
    // declares names of the scope.
    void collect_declarations(Block& block, Scope& scope, Procedure* owner) {
        for_each_statement(block, [&](Stmt& stmt) {
            if (stmt.kind == StmtKind::Dim) {
                DeclarationStmt& dim = stmt.as<DeclarationStmt>();
                if (dim.is_local && !owner) procedure_checks_.local_outside_procedure(dim);
                // At the top level the storage is Global, even for a LOCAL, which has just been
                // reported. Inside a procedure LOCAL gives Local and a plain DIM gives Static.
                // Since Local is chosen only when there is an owner, the use of owner->locals
                // further down needs no test.
                Storage storage = !owner ? Storage::Global : dim.is_local ? Storage::Local : Storage::Static;
                for (Declaration& d : dim.declarations) {
                    // A refused declaration keeps a null d.variable. The later DIM check tests for
                    // that before it looks at array bounds.
                    if (name_is_taken(d.name, d.where, scope)) continue;
                    d.variable = new_variable(d.name, d.where, d.type, storage, owner);
                    if (d.is_array) arrays_.declare(d, *d.variable);
                    // The name is entered before its record type is looked up and stays entered if
                    // that lookup fails. Uses then find a variable of Type::None and add no
                    // messages of their own.
                    scope[fold_case(d.name)] = d.variable;
                    if (!d.record_name.empty()) give_record_type(d);
                    if (d.fixed_length) give_fixed_length(*d.variable, d.fixed_length);
                    if (storage == Storage::Local) owner->locals.push_back(d.variable);
                }
            } else if (stmt.kind == StmtKind::Const) {
                // Constants are evaluated during this walk, not later with the statements, so a
                // CONST can build only on names that the walk has already declared.
                for (Declaration& d : stmt.as<DeclarationStmt>().declarations) declare_constant(d, scope, owner);
            }
        });
    }

    // DIM code AS STRING * n: the variable's n bytes are laid out as a
    // record's STRING * n field, and every use of it is that field's.
    void give_fixed_length(Variable& v, uint32_t length) {
        // The Field is owned by program_.fixed_strings and the variable only points to it. Holding
        // it by unique_ptr keeps v.fixed_string valid while further fixed-length strings are
        // added.
        auto layout = std::make_unique<Field>();
        layout->name = v.name;
        layout->where = v.where;
        layout->type = Type::String;
        layout->width = length;
        v.fixed_string = layout.get();
        program_.fixed_strings.push_back(std::move(layout));
    }

    // A fixed-length string variable's name, read or written as its field.
    static Type use_fixed_string(Expr& e, Variable& v) {
        // After this the node has kind Field, like a field of a record. What still tells the two
        // apart is e.variable->fixed_string, which is set only for a fixed-length string; the
        // BYREF check depends on it.
        e.kind = ExprKind::Field;
        e.variable = &v;
        e.field = v.fixed_string;
        e.type = Type::String;
        return Type::String;
    }

    // The type a variable was declared with, as its DIM spells it.
    static std::string declared_type(const Variable& v) {
        // The stored type is plain STRING for a fixed-length variable too, so the width has to be
        // added for a message, as in STRING * 12.
        if (v.fixed_string) return "STRING * " + std::to_string(v.fixed_string->width);
        return type_name(v.type);
    }

    // CONST name = value: a 64-bit float, or a string, known now.
    void declare_constant(Declaration& d, Scope& scope, Procedure* owner) {
        // Evaluates the value and then enters the name. Only a string literal or a folded number
        // is accepted: CONST s = "a" + "b" is refused, because joined strings stay a Binary node
        // and are not folded here.
        if (!d.value) {
            // Its statement has a syntax error: the name stands, without a type.
            if (name_is_taken(d.name, d.where, scope)) return;
            // Declared with Type::None, so that uses of the name resolve and stay silent instead
            // of being reported as undeclared.
            d.variable = new_variable(d.name, d.where, Type::None, owner ? Storage::Static : Storage::Global, owner);
            scope[fold_case(d.name)] = d.variable;
            return;
        }
        // A procedure has not been entered yet while its declarations are collected, so lookups
        // are pointed at its scope by hand and put back afterwards. That lets a CONST in a SUB use
        // another one above it in the same SUB.
        const Scope* saved = symbols_.look_in(&scope);
        Type t = check_expr(*d.value);
        symbols_.look_in(saved);
        // The name is tested and entered after the value is checked, so the constant cannot refer
        // to itself, and errors in the value are reported even when the name is refused.
        if (name_is_taken(d.name, d.where, scope)) return;
        Variable* v = nullptr;
        if (t == Type::String && d.value->kind == ExprKind::StringLiteral) {
            v = new_variable(d.name, d.where, Type::String, Storage::Global, owner);
            v->text_constant = d.value->name;
        } else if (is_numeric(t) && d.value->is_constant) {
            if (d.name.back() == '$') {
                diagnostics_.error(d.where, "'" + d.name + "' ends in '$' but its value is a number",
                                   static_cast<uint32_t>(d.name.size()));
                return;
            }
            // For example 9007199254740993 has type LONGINT and is kept as it is; as a 64-bit
            // float it would become 9007199254740992. The constant then keeps its 64-bit integer
            // type instead of DOUBLE.
            if (is_integer64(t) && std::isfinite(d.value->constant)) {
                // Kept exact: a 64-bit float would round it.
                v = new_variable(d.name, d.where, t, Storage::Global, owner);
                v->constant = d.value->constant;
            } else {
                v = new_variable(d.name, d.where, Type::Double, Storage::Global, owner);
                // Cut to 64-bit float precision before it is stored, so a folded use of CONST x =
                // 0.1 sees the value a DOUBLE holds and not the longer literal. Small whole
                // numbers come this way as well: CONST n = 5 is a DOUBLE with the value 5.
                v->constant = static_cast<long double>(static_cast<double>(d.value->constant));
            }
        } else if (t != Type::None) {
            diagnostics_.error(d.value->where, "the value of a CONST must be a number or a string known when compiling",
                               d.value->length);
            return;
        } else {
            // The value's own error has been reported, so nothing is added here.
            return;
        }
        v->is_constant = true;
        d.variable = v;
        scope[fold_case(d.name)] = v;
    }

    // Builds the scope of one procedure: parameters, then the function result, then the DIMs and
    // CONSTs of its body. Parameters go first so that a DIM repeating a parameter's name is
    // reported as a second declaration.
    void declare_procedure_scope(Procedure& proc) {
        Scope& scope = symbols_.scope_of(proc);
        // Accepted parameters take frame offsets 16 apart, beginning at 16: three of them get 16,
        // 32 and 48. A rejected one uses no offset and is left out of parameter_variables, so that
        // list matches proc.parameters by index only when no parameter was refused.
        int32_t offset = 16;
        for (Parameter& p : proc.parameters) {
            if (name_is_taken(p.name, p.where, scope)) continue;
            if (fold_case(p.name) == fold_case(proc.name)) {
                diagnostics_.error(p.where, "a parameter cannot have the name of its procedure",
                                   static_cast<uint32_t>(p.name.size()));
                continue;
            }
            if (is_object_type(p.type)) {
                diagnostics_.error(p.where, "a parameter cannot be a " + std::string(type_name(p.type)) +
                                                "; declare it with DIM at the top level, where every SUB sees it",
                                   static_cast<uint32_t>(p.name.size()));
                continue;
            }
            Variable* v = new_variable(p.name, p.where, p.type, Storage::Parameter, &proc);
            v->by_reference = p.by_reference;
            procedure_checks_.shape_parameter(p, *v);
            v->frame_offset = offset;
            offset += 16;
            proc.parameter_variables.push_back(v);
            scope[fold_case(p.name)] = v;
        }
        if (proc.is_function) {
            // The result is a variable named like the function and kept in proc.result; it is not
            // put into the scope here. Storage::Result marks it, and the checks for FOR, BYREF,
            // SWAP, READ and string methods test that mark to refuse it.
            proc.result = new_variable(proc.name, proc.where, proc.result_type, Storage::Result, &proc);
        }
        collect_declarations(proc.body, scope, &proc);
        // Runs after collect_declarations, which is what fills proc.locals.
        procedure_checks_.check_locals(proc);
    }

    // MEMORY objects and VARIANTs live only in declared variables.

    // A VARIANT read is a number unless its context wants text; the context
    // settles it.
    static bool reads_variant(const Expr& e) {
        // True only for a resolved plain variable, so it must be asked after check_expr. It looks
        // at the variable's declared type because e.type of a VARIANT has already become EXTENDED
        // by then.
        return e.kind == ExprKind::Variable && e.variable->type == Type::Variant;
    }
    // Overwrites the type on the node and leaves other expressions alone. A caller that holds the
    // type in a local variable has to update that copy too, as check_binary does by assigning in
    // the argument.
    static void settle_variant(Expr& e, Type t) {
        if (reads_variant(e)) e.type = t;
    }

    // ---- Lookup ----

    Variable* find_variable(const std::string& folded) {
        // Lookups of variables go through this wrapper so that each hit is noted with the line of
        // the statement being checked. Calling symbols_ directly would find the same variable but
        // leave the use unrecorded.
        Variable* v = symbols_.find_variable(folded);
        if (v) procedure_checks_.note_use(*v, current_line_);
        return v;
    }
    Procedure* find_procedure(const std::string& folded) { return symbols_.find_procedure(folded); }

    bool diagnostics_full() const { return diagnostics_.list().size() >= Diagnostics::kLimit; }

    // A bare name is written without arguments: only built-ins that take
    // none can be what it meant ('cnt' is no slip for CINT(x)).
    void unknown_name(const std::string& name, Location where, uint32_t length, bool as_value = true,
                      bool bare = false) {
        // One message per name: its other uses would only repeat it.
        if (!unknown_names_.insert(fold_case(name)).second) return;
        // Past the limit a message is not shown, so its guess is not sought.
        if (diagnostics_full()) return;
        // Advice about foreign words is sought only where a value is wanted. Targets of
        // assignments, FOR, INPUT and ERASE pass as_value false and go straight to the spelling
        // guess.
        std::string advice = as_value ? foreign_word_advice(fold_case(name)) : std::string();
        if (!advice.empty()) return diagnostics_.error(where, advice, length);
        std::string message = "'" + name + "' is not declared";
        std::vector<std::string> builtins = builtin_names(BuiltinForm::Function);
        if (bare)
            std::erase_if(builtins, [](const std::string& b) {
                // find_builtin_for prefers the form that takes no arguments, so a name with
                // several forms, such as RND, stays a candidate. One whose chosen form needs an
                // argument is dropped.
                const Builtin* row = find_builtin_for(fold_case(b), BuiltinForm::Function, 0);
                return !row || row->min_args > 0;
            });
        std::string guess = symbols_.did_you_mean(name, std::move(builtins));
        if (!guess.empty()) {
            message += "; did you mean '" + guess + "'?";
        } else {
            // A name ending in '$' gets DIM name$ with no type as the suggestion; another name
            // gets AS INTEGER.
            message += "; declare it with DIM " + name + (name.back() == '$' ? "" : " AS INTEGER") + " (or another type)";
        }
        diagnostics_.error(where, message, length);
    }

    // ---- Expressions ----

    Type fail(const Expr& e, const std::string& message) {
        // Reports and hands back Type::None in one step, so a check can end with return fail(...).
        // The caller reads None as already reported and adds nothing.
        diagnostics_.error(e.where, message, e.length);
        return Type::None;
    }

    // Any float operand makes the result EXTENDED. Otherwise 64-bit wins over 32-bit, and the
    // result is unsigned only when both operands are: DWORD + DWORD gives DWORD, DWORD + INTEGER
    // gives INTEGER, and ULONGINT + INTEGER gives LONGINT.
    static Type arithmetic_type(Type a, Type b) {
        if (is_float(a) || is_float(b)) return Type::Extended;
        if (is_integer64(a) || is_integer64(b)) return is_unsigned(a) && is_unsigned(b) ? Type::ULongInt : Type::LongInt;
        if (is_unsigned(a) && is_unsigned(b)) return Type::Dword;
        return Type::Integer;
    }

    // '-' of two unsigned integers can go below 0: DWORD gives INTEGER,
    // ULONGINT gives LONGINT.
    static Type difference_type(Type a, Type b) {
        // Starts from the type that + would have and turns unsigned into signed. With DWORD
        // operands 3 and 5 the difference is -2, which an unsigned type could not show.
        Type t = arithmetic_type(a, b);
        if (t == Type::Dword) return Type::Integer;
        if (t == Type::ULongInt) return Type::LongInt;
        return t;
    }

    // AND, OR and XOR combine 64 bits; with a ULONGINT operand they read as
    // one (u AND 255, u XOR 1 stay unsigned), else with a LONGINT as that.
    static Type bitwise_type(Type a, Type b) {
        if (a == Type::ULongInt || b == Type::ULongInt) return Type::ULongInt;
        if (a == Type::LongInt || b == Type::LongInt) return Type::LongInt;
        return Type::Integer;
    }

    // '\' and MOD give an integer: 64-bit when an operand is.
    static Type quotient_type(Type a, Type b) {
        if (!is_integer64(a) && !is_integer64(b)) return Type::Integer;
        return is_unsigned(a) && is_unsigned(b) ? Type::ULongInt : Type::LongInt;
    }

    // Only marks the node with its value. The node keeps its kind and operands, and its type is
    // what the calling check returns, so a folded 1 / 4 is still a Binary of type EXTENDED.
    void fold(Expr& e, long double value) {
        e.is_constant = true;
        e.constant = value;
    }

    // The one place that stores an expression's type. Later checks read arg.type from the node
    // instead of checking it again, so an argument has to pass through here, or be typed by hand
    // as check_target does, before its type is compared.
    Type check_expr(Expr& e) {
        e.type = check_expr_inner(e);
        return e.type;
    }

    // Dispatches on the kind as it stands on entry. The checks for Name, Call and Member rewrite
    // e.kind, so a raw node is resolved on its first visit and a second visit falls into one of
    // the resolved cases below.
    Type check_expr_inner(Expr& e) {
        switch (e.kind) {
            case ExprKind::IntegerLiteral:
                fold(e, e.constant);
                // A literal gets the first type in this row that holds it: 2147483647 is INTEGER,
                // 2147483648 is DWORD, 4294967296 is LONGINT and 9223372036854775808 is ULONGINT.
                // A minus sign is a Unary node around the literal, so no negative value arrives
                // here.
                if (e.constant <= 0x7fffffffu) return Type::Integer;
                if (e.constant <= 0xffffffffu) return Type::Dword;
                if (e.constant <= 0x7fffffffffffffffu) return Type::LongInt;
                return Type::ULongInt;
            case ExprKind::FloatLiteral:
                fold(e, e.constant);
                return Type::Extended;
            case ExprKind::StringLiteral: return Type::String;
            case ExprKind::Name: return check_name(e);
            case ExprKind::Call: return check_call(e);
            case ExprKind::Member: return check_member(e);
            case ExprKind::Unary: return check_unary(e);
            case ExprKind::Binary: return check_binary(e);
            case ExprKind::Element: return e.variable ? e.variable->type : Type::None;
            // These nodes were typed when they were resolved. Returning the stored type makes a
            // second check harmless, and it keeps the type that settle_variant gave a VARIANT.
            case ExprKind::Variable:
            case ExprKind::FunctionCall:
            case ExprKind::BuiltinCall:
            case ExprKind::Field:
            case ExprKind::ObjectMember: return e.type;  // resolved already
        }
        return Type::None;
    }

    // Looks for a variable first, then for a procedure or built-in function to call without
    // arguments, and last for a statement name, which gets a message of its own. Whatever is left
    // is an unknown name.
    Type check_name(Expr& e) {
        std::string key = fold_case(e.name);
        if (Variable* v = find_variable(key)) {
            if (v->is_array) return arrays_.whole_array(e, *v);
            if (v->fixed_string) return use_fixed_string(e, *v);
            e.kind = ExprKind::Variable;
            e.variable = v;
            // A whole record is a value only where the caller has raised the flag: record
            // assignment, SWAP and whole arguments. Elsewhere this ends in a message that names
            // one of its fields.
            if (v->type == Type::Record && !record_value_allowed_) return record_as_value(e, *v);
            // A string constant is not folded: the node stays a Variable that leads to the text
            // through its variable. Code that asks is_constant on a node therefore finds numbers
            // only.
            if (v->is_constant && v->type != Type::String) fold(e, v->constant);
            if (v->type == Type::Memory) {
                return fail(e, "'" + v->name + "' is a MEMORY object and has no value of its own; use its properties, e.g. " +
                                   v->name + ".length");
            }
            // The node says EXTENDED while the variable still says VARIANT. That difference is
            // what reads_variant and settle_variant work with, and without a text context the
            // value is read as a number.
            if (v->type == Type::Variant) return Type::Extended;
            return v->type;
        }
        if (find_procedure(key) || find_builtin(key, BuiltinForm::Function)) {
            // A bare name becomes a call with an empty argument list, so a FUNCTION without
            // parameters and RND without parentheses go through the same count checks as written
            // calls.
            e.kind = ExprKind::Call;
            return check_call(e);
        }
        if (find_builtin(key, BuiltinForm::Statement)) {
            return fail(e, upper_case(e.name) + " is a statement and gives no value");
        }
        unknown_name(std::string(e.name), e.where, e.length, true, true);
        return Type::None;
    }

    bool check_arguments(Expr& e, const Builtin& b) {
        // Arguments are checked before they are counted, so errors inside them are reported and
        // their types are set even when the count is wrong.
        for (auto& a : e.args) check_expr(*a);
        if (e.args.size() < b.min_args || e.args.size() > b.max_args) {
            size_t min_args, max_args;
            // The range in the message covers the forms that share this usage, since the row at
            // hand may be only one of several.
            argument_range(b, min_args, max_args);
            diagnostics_.error(e.where, argument_count_message(b.usage, min_args, max_args, e.args.size()), e.length);
            return false;
        }
        return true;
    }

    Type check_call(Expr& e) {
        std::string key = fold_case(e.name);
        // Comes before any other lookup because the argument may be the name of a TYPE, which
        // check_expr would report as undeclared.
        if (key == "sizeof") return check_sizeof(e);
        // Inside a FUNCTION its own name finds the result variable. Leaving that one out here lets
        // fact(n - 1) within fact go on to the procedure lookup and be a recursive call instead of
        // a subscript.
        if (Variable* v = find_variable(key); v && !(v->storage == Storage::Result)) {
            if (v->is_array) {
                Type t = arrays_.element(e, *v);
                if (t == Type::Record && !record_value_allowed_) return record_as_value(e, *v);
                return t;
            }
            for (auto& a : e.args) check_expr(*a);
            return fail(e, "'" + std::string(e.name) + "' is not an array, so it takes no subscripts; to make it one, declare it as DIM " +
                               std::string(e.name) + "(10) AS " + type_name(v->type));
        }
        if (Procedure* p = find_procedure(key)) {
            // The kind is set before the SUB test, so even a refused call is a resolved node and
            // is not examined afresh on another visit.
            e.kind = ExprKind::FunctionCall;
            e.procedure = p;
            if (!p->is_function) {
                for (auto& a : e.args) check_expr(*a);
                return fail(e, "'" + p->name + "' is a SUB and gives no value; call it as a statement: " + p->name);
            }
            check_procedure_arguments(e.where, e.length, *p, e.args);
            return p->result_type;
        }
        // The number of arguments picks the row, so RND and RND(n) can have different rows. When
        // no form takes that many, the first one comes back and check_arguments reports the count.
        const Builtin* b = find_builtin_for(key, BuiltinForm::Function, e.args.size());
        if (!b) {
            for (auto& a : e.args) check_expr(*a);
            if (find_builtin(key, BuiltinForm::Statement))
                return fail(e, upper_case(e.name) + " is a statement and gives no value");
            unknown_name(std::string(e.name), e.where, static_cast<uint32_t>(e.name.size()));
            return Type::None;
        }
        e.kind = ExprKind::BuiltinCall;
        e.builtin = b;
        // Compares addresses: only the node that check_print is checking as an item passes. TAB(5)
        // alone is accepted, while a TAB inside a larger expression, in PRINT # or in an
        // assignment is a different node and is refused.
        if (b->console_print_item && &e != console_print_item_) {
            for (auto& a : e.args) check_expr(*a);
            return fail(e, std::string(b->usage) + " is only an item of PRINT to the console, as in PRINT \"a\"; " +
                               b->usage + "; \"b\"");
        }
        // The arguments are handed over unchecked, because check_expr would send a bare array name
        // to whole_array as if it were used as a value.
        if (b->max_args && b->params[0] == ArgKind::Array)
            return arrays_.builtin_arguments(e.args, e.where, e.length, *b) ? b->result : Type::None;
        if (!check_arguments(e, *b)) return Type::None;
        for (size_t i = 0; i < e.args.size(); ++i) check_builtin_argument(*b, i, *e.args[i]);
        // Defaults are added after the written arguments have been checked, so messages number
        // only what the user wrote.
        add_default_arguments(e.args, *b, e.where);
        if (b->folds) fold(e, b->value);
        return b->result;
    }

    // An optional argument left out becomes its default, a checked constant.
    void add_default_arguments(std::vector<ExprPtr>& args, const Builtin& b, Location where) {
        // Afterwards the list holds exactly max_args arguments. With a maximum of 3 and one given,
        // the loop adds defaults 1 and 2. The literals come unchecked, so check_expr has to give
        // them a type and a constant.
        for (size_t i = args.size(); i < b.max_args; ++i) {
            args.push_back(default_argument(b, i, where));
            check_expr(*args.back());
        }
    }

    void check_builtin_argument(const Builtin& b, size_t i, Expr& arg) {
        // Sorts the parameter kinds into text and number. NumericVariable and TextOrCode leave
        // before that split is used, the first because it needs a place to write to and the second
        // because it takes both.
        bool wants_text = b.params[i] == ArgKind::Text || b.params[i] == ArgKind::TextData;
        if (arg.type == Type::None) return;
        if (b.params[i] == ArgKind::NumericVariable) {
            // FPU.pop fills its target; m.Write reads a variable's own bytes.
            bool fills = std::string_view(b.name) == "FPU.POP";
            if (!is_numeric_variable(arg) && !(fills && is_numeric_target(arg))) {
                diagnostics_.error(arg.where, std::string("argument ") + std::to_string(i + 1) + " of " + b.usage +
                                                  " must be a numeric variable" + (fills ? ", element or field" : "") +
                                                  ", which receives the value",
                                   arg.length);
            }
            return;
        }
        if (b.params[i] == ArgKind::TextOrCode) return;
        // Has to come before the comparisons below: a VARIANT arrives typed as EXTENDED and would
        // be refused as a number where text is wanted.
        if (wants_text) settle_variant(arg, Type::String);
        if (wants_text && arg.type != Type::String) {
            diagnostics_.error(arg.where, std::string("argument ") + std::to_string(i + 1) + " of " + b.usage +
                                              " must be a string, not a number", arg.length);
        } else if (!wants_text && arg.type == Type::String) {
            diagnostics_.error(arg.where, std::string("argument ") + std::to_string(i + 1) + " of " + b.usage +
                                              " must be a number, not a string", arg.length);
        }
        if (b.params[i] == ArgKind::FileNumber) check_file_number(arg);
    }

    void check_procedure_arguments(Location where, uint32_t length, Procedure& p, std::vector<ExprPtr>& args) {
        // The first loop gives each argument a type and the second compares types with parameters,
        // with the count checked in between. Parameters that take a whole array or record go to
        // whole_argument. The count is not yet known to be right here, so takes_whole can be asked
        // about an index past the last parameter.
        for (size_t i = 0; i < args.size(); ++i) {
            if (takes_whole(p, i)) procedure_checks_.whole_argument(*args[i], p, i);
            else check_expr(*args[i]);
        }
        const char* kind = p.is_function ? "FUNCTION" : "SUB";
        if (args.size() != p.parameters.size()) {
            diagnostics_.error(where,
                               std::string(kind) + " " + p.name + " takes " + std::to_string(p.parameters.size()) +
                                   " argument" + (p.parameters.size() == 1 ? "" : "s") + ", not " +
                                   std::to_string(args.size()),
                               length);
            return;
        }
        for (size_t i = 0; i < args.size(); ++i) {
            Expr& a = *args[i];
            const Parameter& param = p.parameters[i];
            if (takes_whole(p, i)) continue;  // checked with its name
            if (a.type == Type::None || param.type == Type::None) continue;  // reported already
            // Settled before the comparison, so a VARIANT passed for a STRING parameter counts as
            // text. For a numeric parameter it keeps the EXTENDED type that check_name gave it.
            if (param.type == Type::String) settle_variant(a, Type::String);
            if ((param.type == Type::String) != (a.type == Type::String)) {
                diagnostics_.error(a.where, "argument " + std::to_string(i + 1) + " of " + p.name + " must be " +
                                                (param.type == Type::String ? "a string" : "a number") + ", not " +
                                                (a.type == Type::String ? "a string" : "a number"),
                                   a.length);
                continue;
            }
            // Only a fixed-length variable has fixed_string set; a STRING * n field of a record
            // passes this test and is refused by the rule below.
            if (param.by_reference && a.kind == ExprKind::Field && a.variable->fixed_string) {
                diagnostics_.error(a.where, "argument " + std::to_string(i + 1) + " of " + p.name + " is passed BYREF, and '" +
                                                a.variable->name + "' is a fixed-length string, not a STRING; copy it into "
                                                "a STRING variable, or declare the parameter BYVAL",
                                   a.length);
                continue;
            }
            if (param.by_reference) {
                // BYREF needs storage the procedure can write to: a variable that is neither a
                // CONST nor a function result, an array element, or a numeric field. A string
                // field is laid out as STRING * n and not as a STRING, so it does not count.
                bool is_variable = (a.kind == ExprKind::Variable && !a.variable->is_constant &&
                                    a.variable->storage != Storage::Result) ||
                                   a.kind == ExprKind::Element ||
                                   (a.kind == ExprKind::Field && a.field->type != Type::String);
                // Takes the declared type of the storage and not a.type, which for a VARIANT is
                // EXTENDED or already settled. The types must be equal with no conversion, because
                // the procedure writes through the address in its own parameter's type: a SINGLE
                // variable cannot stand in for a DOUBLE.
                Type have = a.kind == ExprKind::Field ? a.field->type : is_variable ? a.variable->type : Type::None;
                if (!is_variable || have != param.type) {
                    diagnostics_.error(a.where, "argument " + std::to_string(i + 1) + " of " + p.name +
                                                    " is passed BYREF and must be " + a_or_an(type_name(param.type)) +
                                                    " variable or array element",
                                       a.length);
                }
            }
        }
    }

    static std::string a_or_an(const std::string& word) {
        bool vowel = !word.empty() && std::string("AEIOU").find(word[0]) != std::string::npos;
        return (vowel ? "an " : "a ") + word;
    }

    // Resolves the forms of a.b in a fixed order: a field of an array element, a field of a record
    // variable, a property of a built-in object, then a member of a MEMORY variable. Because
    // records come before objects, the lookup of a record variable wins over an object's name.
    Type check_member(Expr& e) {
        if (e.of_element) return check_element_field(e);
        std::string object = fold_case(e.name);
        if (Variable* v = find_variable(object); v && v->type == Type::Record) {
            if (v->is_array) {
                return fail(e, "'" + v->name + "' is an array of " + v->record->name +
                                   " records; name one of its elements, for example " + v->name + "(0)." + std::string(e.member));
            }
            return check_field(e, *v);
        }
        if (!is_builtin_object(object)) {
            if (Variable* v = find_variable(object)) {
                if (v->type == Type::Memory) return check_memory_member(e, *v);
                // Silent, since the variable got Type::None when its own declaration was reported.
                if (v->type == Type::None) return Type::None;  // its DIM has been reported
                return fail(e, "'" + std::string(e.name) + "' is " + type_name(v->type) + ", not a record, and has no fields");
            }
            unknown_name(std::string(e.name), e.where, static_cast<uint32_t>(e.name.size()));
            return Type::None;
        }
        const Builtin* b = find_builtin(object + "." + fold_case(e.member), BuiltinForm::Function);
        if (!b) {
            for (auto& a : e.args) check_expr(*a);
            // The same name may exist as a statement only; looking in the other form of the
            // registry gives a message that says so instead of denying that the member exists.
            if (find_builtin(object + "." + fold_case(e.member), BuiltinForm::Statement))
                return fail(e, upper_case(e.name) + "." + std::string(e.member) + " is a statement and gives no value");
            return fail(e, upper_case(e.name) + " has no property '" + std::string(e.member) + "'");
        }
        e.kind = ExprKind::ObjectMember;
        e.builtin = b;
        if (!check_arguments(e, *b)) return Type::None;
        return b->result;
    }

    static bool is_numeric_target(const Expr& e) {
        return (e.kind == ExprKind::Element || e.kind == ExprKind::Field) && is_numeric(e.type);
    }

    // Asks for the declared type of the variable and not for e.type, which check_name and
    // settle_variant change for a VARIANT. Constants and function results are refused because the
    // caller needs storage it can reach.
    bool is_numeric_variable(const Expr& e) const {
        return e.kind == ExprKind::Variable && !e.variable->is_constant &&
               e.variable->storage != Storage::Result && is_numeric(e.variable->type);
    }

    // m.position, m.length, m.ram, m.Read(size), m.ReadNumber(size).
    Type check_memory_member(Expr& e, Variable& object) {
        // The object is recorded on the node before anything can fail. check_property_assign
        // relies on it to tell a MEMORY member from a property of a built-in object.
        e.variable = &object;
        for (auto& a : e.args) check_expr(*a);
        std::string key = "memory." + fold_case(e.member);
        const Builtin* m = find_builtin(key, BuiltinForm::Function);
        if (!m) {
            if (const Builtin* method = find_builtin(key, BuiltinForm::Statement))
                return fail(e, std::string(method->usage) + " is a statement and gives no value");
            return fail(e, "a MEMORY object has no member '" + std::string(e.member) +
                               "'; it has position, length, ram, Read, ReadNumber, Write and Clear");
        }
        e.kind = ExprKind::ObjectMember;
        e.builtin = m;
        if (e.args.size() < m->min_args || e.args.size() > m->max_args) {
            return fail(e, argument_count_message(m->usage, m->min_args, m->max_args, e.args.size()));
        }
        for (auto& a : e.args) {
            if (a->type == Type::String) diagnostics_.error(a->where, std::string("the size of ") + m->usage +
                                                                          " must be a number, not a string", a->length);
        }
        return m->result;
    }

    // m.Write variable [, count] and m.Clear.
    void check_memory_method(CallStmt& s, Variable& object, const std::string& member) {
        s.object = &object;
        for (auto& a : s.args) check_expr(*a);
        std::string key = "memory." + fold_case(member);
        const Builtin* m = find_builtin(key, BuiltinForm::Statement);
        if (!m) {
            if (const Builtin* value = find_builtin(key, BuiltinForm::Function)) {
                diagnostics_.error(s.where, std::string(value->usage) + " is a value, not a statement; use it in an expression" +
                                                (value->writable ? " or assign it" : ""),
                                   s.length);
                return;
            }
            diagnostics_.error(s.where, "a MEMORY object has no method '" + member + "'; its methods are Write and Clear",
                               s.length);
            return;
        }
        s.builtin = m;
        if (s.args.size() < m->min_args || s.args.size() > m->max_args) {
            diagnostics_.error(s.where, argument_count_message(m->usage, m->min_args, m->max_args, s.args.size()), s.length);
            return;
        }
        // The checks below read s.args[0], which a row without arguments does not have.
        if (m->max_args == 0) return;  // m.Clear
        Expr& source = *s.args[0];
        // A whole STRING variable is accepted next to numeric ones. Elements, fields and
        // expressions are not, and neither is a CONST or a function result.
        bool is_string = source.kind == ExprKind::Variable && !source.variable->is_constant &&
                         source.variable->storage != Storage::Result && source.variable->type == Type::String;
        if (source.type != Type::None && !is_numeric_variable(source) && !is_string) {
            diagnostics_.error(source.where, "m.Write writes the bytes of a numeric or STRING variable, not of a value; "
                                             "put the value in a variable first",
                               source.length);
            return;
        }
        if (s.args.size() < 2 || s.args[1]->type == Type::None) return;
        Expr& count = *s.args[1];
        if (count.type == Type::String) {
            diagnostics_.error(count.where, "the count of m.Write must be a number, not a string", count.length);
        } else if (count.is_constant && !is_string && source.variable) {
            // (A source already reported as unknown has no variable to size.)
            uint32_t size = storage_size(source.variable->type);
            // A count known now must fit the variable: for one of 4 bytes, 0 to 4 pass and 5 is
            // reported. Strings are left out of this test because their length is known only when
            // the program runs.
            if (count.constant < 0 || count.constant > size) {
                diagnostics_.error(count.where, "'" + source.variable->name + "' has " + std::to_string(size) +
                                                    " bytes; m.Write can write 0 to " + std::to_string(size) + " of them",
                                   count.length);
            }
        }
    }

    // The MEMORY variable a statement name like m.Write starts with, or null.
    Variable* method_object(const std::string& name, std::string& member) {
        // Splits at the first dot, so m.Write gives m and Write. member is set only when a MEMORY
        // variable is found; on null the caller must not use it.
        size_t dot = name.find('.');
        if (dot == std::string::npos) return nullptr;
        Variable* v = find_variable(fold_case(name.substr(0, dot)));
        if (!v || v->type != Type::Memory) return nullptr;
        member = name.substr(dot + 1);
        return v;
    }

    Type check_unary(Expr& e) {
        Type t = check_expr(*e.args[0]);
        if (t == Type::None) return t;
        if (t == Type::String) {
            return fail(e, std::string(e.op == TokenKind::KwNot ? "NOT" : "'-'") + " needs a number, not a string");
        }
        if (e.op == TokenKind::Minus) {
            // The operand's value is negated while its type turns signed. So -2147483648 is the
            // DWORD literal 2147483648 with a minus, folded to -2147483648 and typed INTEGER.
            if (e.args[0]->is_constant) fold(e, -e.args[0]->constant);
            if (is_float(t)) return Type::Extended;
            return is_integer64(t) ? Type::LongInt : Type::Integer;
        }
        // NOT is logical and not bitwise: NOT 0 is 1 and NOT 5 is 0. AND, OR and XOR work on the
        // bits instead, as the folding in check_binary shows.
        if (e.args[0]->is_constant) fold(e, e.args[0]->constant == 0 ? 1 : 0);
        return Type::Integer;  // NOT gives 1 or 0
    }

    // As compare_numbers decides: a NaN on either side counts as equal.
    static bool relation_holds(TokenKind op, long double l, long double r) {
        if (std::isnan(l) || std::isnan(r))
            return op == TokenKind::Equal || op == TokenKind::LessEqual || op == TokenKind::GreaterEqual;
        // check_binary calls this only for operators that is_relation accepts, so the default case
        // stands for >=.
        switch (op) {
            case TokenKind::Equal: return l == r;
            case TokenKind::NotEqual: return l != r;
            case TokenKind::Less: return l < r;
            case TokenKind::Greater: return l > r;
            case TokenKind::LessEqual: return l <= r;
            default: return l >= r;
        }
    }

    static const char* op_text(TokenKind op) {
        switch (op) {
            case TokenKind::KwAnd: return "AND";
            case TokenKind::KwOr: return "OR";
            case TokenKind::KwXor: return "XOR";
            case TokenKind::KwMod: return "MOD";
            default: return token_kind_name(op);
        }
    }

    Type check_binary(Expr& e) {
        Type a = check_expr(*e.args[0]);
        Type b = check_expr(*e.args[1]);
        if (a == Type::None || b == Type::None) return Type::None;
        // A VARIANT beside a string is read as text, and the local a or b is updated with the node
        // so that the mixing test below agrees. Two VARIANTs side by side both stay numbers, since
        // neither gives the other a text context.
        if (b == Type::String && reads_variant(*e.args[0])) settle_variant(*e.args[0], a = Type::String);
        if (a == Type::String && reads_variant(*e.args[1])) settle_variant(*e.args[1], b = Type::String);
        bool a_text = a == Type::String, b_text = b == Type::String;
        if (a_text != b_text) {
            return fail(e, std::string(op_text(e.op)) + " cannot combine a " + (a_text ? "string" : "number") +
                               " with a " + (b_text ? "string" : "number") +
                               (a_text ? "; use STR$ to turn the number into text" : ""));
        }
        if (is_relation(e.op)) {
            // Only numbers are folded: a comparison of two string literals keeps its INTEGER type
            // but no value.
            if (!a_text && e.args[0]->is_constant && e.args[1]->is_constant)
                fold(e, relation_holds(e.op, e.args[0]->constant, e.args[1]->constant) ? 1 : 0);
            return Type::Integer;
        }
        if (a_text) {
            if (e.op == TokenKind::Plus) return Type::String;
            return fail(e, std::string(op_text(e.op)) + " needs numbers; strings are joined with '+'");
        }
        const Expr& l = *e.args[0];
        const Expr& r = *e.args[1];
        bool both = l.is_constant && r.is_constant;
        switch (e.op) {
            case TokenKind::Plus:
                if (both) fold(e, l.constant + r.constant);
                return arithmetic_type(a, b);
            case TokenKind::Minus:
                if (both) fold(e, l.constant - r.constant);
                return difference_type(a, b);
            case TokenKind::Star:
                if (both) fold(e, l.constant * r.constant);
                return arithmetic_type(a, b);
            case TokenKind::Slash:
                // A division by a constant 0 is left unfolded, so the compiler makes up no result
                // and the operation stays in the program. The type is EXTENDED either way: 1 / 4
                // folds to 0.25.
                if (both && r.constant != 0) fold(e, l.constant / r.constant);
                return Type::Extended;
            case TokenKind::Caret: return Type::Extended;
            case TokenKind::Backslash:
            case TokenKind::KwMod:
                // As the code computes them: operands rounded to nearest,
                // the quotient cut toward zero, the remainder of fprem.
                if (both && std::nearbyint(r.constant) != 0) {
                    long double x = std::nearbyint(l.constant), y = std::nearbyint(r.constant);
                    fold(e, e.op == TokenKind::Backslash ? std::trunc(x / y) : std::fmod(x, y));
                }
                return quotient_type(a, b);
            case TokenKind::KwAnd:
            case TokenKind::KwOr:
            case TokenKind::KwXor:
                // Both values must lie well inside the signed 64-bit range, because llrint has no
                // defined result outside it. Larger ones, such as high ULONGINT values, stay
                // unfolded. Inside it, 6 AND 3 folds to 2 and 6 XOR 3 to 5.
                if (both && std::fabs(l.constant) < 9.2e18L && std::fabs(r.constant) < 9.2e18L) {
                    int64_t x = std::llrint(l.constant), y = std::llrint(r.constant);
                    int64_t v = e.op == TokenKind::KwAnd ? (x & y) : e.op == TokenKind::KwOr ? (x | y) : (x ^ y);
                    fold(e, static_cast<long double>(v));
                }
                return bitwise_type(a, b);
            default: return Type::None;
        }
    }

    // ---- Statements ----

    void check_block(Block& block) {
        for (auto& stmt : block) check_stmt(stmt);
    }

    void expect_number(Expr& e, const std::string& what) {
        Type t = check_expr(e);
        if (t == Type::String) diagnostics_.error(e.where, what + " must be a number, not a string", e.length);
    }

    // Accepts any number as a condition, a VARIANT included, as that is typed EXTENDED here. A
    // string is refused with the comparison that was probably wanted.
    void check_condition(Expr& e, const char* what) {
        Type t = check_expr(e);
        if (t == Type::String) {
            diagnostics_.error(e.where, std::string("the condition of ") + what +
                                            " is a string; compare it, for example: s <> \"\"",
                               e.length);
        }
    }

    // The slot is the block's: a label or an assignment that turns out to
    // be a call is replaced by the call.
    void check_stmt(StmtPtr& slot) {
        // s refers to the statement inside the slot. check_assign and check_label may replace that
        // statement and so destroy it, which is why those cases return at once; s must not be used
        // after such a call.
        Stmt& s = *slot;
        // find_variable notes uses under this line, so it has to be set before any expression of
        // the statement is checked.
        current_line_ = s.where.line;
        switch (s.kind) {
            case StmtKind::Assign: return check_assign(slot);
            case StmtKind::Print:
            case StmtKind::FilePrint: return check_print(s.as<PrintStmt>());
            case StmtKind::Call: return check_call_statement(s.as<CallStmt>());
            case StmtKind::If:
                // A branch without a condition is the ELSE part. Its body is checked like the
                // others.
                for (IfBranch& b : s.as<IfStmt>().branches) {
                    if (b.condition) check_condition(*b.condition, "IF");
                    check_block(b.body);
                }
                return;
            case StmtKind::While:
            case StmtKind::DoLoop: {
                LoopStmt& loop = s.as<LoopStmt>();
                // The number is taken before the body is checked, so an outer loop has a lower id
                // than the loops inside it. WHILE, DO and FOR share one counter, which runs on
                // over the whole program.
                loop.loop_id = next_loop_id_++;
                if (loop.condition) {
                    check_condition(*loop.condition, s.kind == StmtKind::DoLoop && loop.until ? "UNTIL" : "WHILE");
                }
                return check_loop_body(s, loop.body);
            }
            case StmtKind::For: return check_for(s.as<ForStmt>());
            case StmtKind::Exit: return check_exit(s.as<ExitStmt>());
            case StmtKind::Continue: return check_continue(s.as<ExitStmt>());
            case StmtKind::Select: return check_select(s.as<SelectStmt>());
            case StmtKind::Input:
            case StmtKind::LineInput: return check_input(s.as<InputStmt>());
            case StmtKind::Swap: return check_swap(s.as<SwapStmt>());
            case StmtKind::Erase: return check_erase(s.as<EraseStmt>());
            case StmtKind::Read:
                for (auto& target : s.as<ReadStmt>().targets) check_read_target(*target, "READ");
                return;
            case StmtKind::Data:
            case StmtKind::Restore: return;  // the DATA list's own check
            case StmtKind::FileOpen: {
                OpenStmt& open = s.as<OpenStmt>();
                check_file_number_expr(*open.number);
                if (is_numeric(check_expr(*open.path))) {
                    diagnostics_.error(open.path->where, "the file name of OPEN must be a string, not a number",
                                       open.path->length);
                }
                return;
            }
            case StmtKind::FileLineInput:
            case StmtKind::FileInput: {
                FileInputStmt& input = s.as<FileInputStmt>();
                check_file_number_expr(*input.number);
                if (s.kind == StmtKind::FileLineInput) return check_line_target(*input.targets[0]);
                for (auto& target : input.targets) check_read_target(*target, "INPUT #");
                return;
            }
            case StmtKind::FileSeek: {
                SeekStmt& seek = s.as<SeekStmt>();
                check_file_number_expr(*seek.number);
                expect_number(*seek.position, "the position of SEEK");
                return;
            }
            case StmtKind::FileWrite: {
                WriteStmt& write = s.as<WriteStmt>();
                check_file_number_expr(*write.number);
                for (auto& item : write.items) check_expr(*item);
                return;
            }
            case StmtKind::FileClose:
                for (auto& n : s.as<CloseStmt>().numbers) check_file_number_expr(*n);
                return;
            case StmtKind::Dim: {
                DeclarationStmt& dim = s.as<DeclarationStmt>();
                if (dim.is_local) procedure_checks_.reached_local(dim);
                // Names were declared in the earlier walk and only the bounds are left to check,
                // at the point where the DIM stands. A declaration refused in that walk has no
                // variable and is passed over.
                for (Declaration& d : dim.declarations) {
                    if (d.is_array && d.variable) arrays_.check_bounds(d);
                }
                return;
            }
            case StmtKind::Redim:
                for (Declaration& d : s.as<DeclarationStmt>().declarations) {
                    if (d.variable) arrays_.check_bounds(d);
                }
                return;
            case StmtKind::Label: return check_label(slot);
            case StmtKind::End: return;
            case StmtKind::Const:
            case StmtKind::Definition: return;
        }
    }

    void check_print(PrintStmt& s) {
        if (s.file_number) check_file_number_expr(*s.file_number);
        // With USING the items follow other rules, so the loop below is skipped for them
        // altogether.
        if (s.format) return check_print_using(s);
        for (PrintItem& item : s.items) {
            if (!item.value) continue;
            if (s.kind == StmtKind::FilePrint) {
                check_expr(*item.value);
                continue;
            }
            // Set only around a console item and cleared right after it, so TAB and SPC are
            // recognised there and nowhere else. In PRINT # it stays null and both are refused.
            console_print_item_ = item.value.get();
            check_expr(*item.value);
            console_print_item_ = nullptr;
            // Gives the node the type VARIANT again, undoing check_name's reading of it as a
            // number. Items that are not VARIANT reads keep their type.
            settle_variant(*item.value, Type::Variant);  // printed as what it holds
        }
    }

    // "CLS: PRINT x" at the start of a line reads like a label; a SUB or
    // a built-in statement of that name is called instead.
    void check_label(StmtPtr& slot) {
        // label refers into the slot, so the name and position are copied to the new call before
        // the slot is overwritten. checked stays valid over the move because only the owning
        // pointer moves. A name that belongs to a FUNCTION, or to nothing, stays a label.
        const LabelStmt& label = slot->as<LabelStmt>();
        std::string key = fold_case(label.name);
        Procedure* p = find_procedure(key);
        if ((p && !p->is_function) || find_builtin(key, BuiltinForm::Statement)) {
            auto call = std::make_unique<CallStmt>();
            call->where = call->name_where = label.where;
            call->length = static_cast<uint32_t>(label.name.size());
            call->name = label.name;
            CallStmt& checked = *call;
            slot = std::move(call);
            check_call_statement(checked);
        }
    }

    void check_loop_body(Stmt& s, Block& body) {
        // The loop is on the stack only while its body is checked. Its own condition and bounds
        // are handled by the callers before that, and pushes and pops pair up, so a procedure body
        // starts with an empty stack.
        loops_.push_back(&s);
        check_block(body);
        loops_.pop_back();
    }

    // The variable an assignment, FOR or INPUT writes, or null after an error.
    Variable* check_target(Expr& target, const char* what) {
        // Resolves a plain name for writing. It does not go through check_name, which would fold a
        // constant, report a MEMORY object and turn a VARIANT into EXTENDED; here the node gets
        // the variable's declared type and the caller decides which types it takes. Inside a
        // FUNCTION the variable lookup is what lets its own name stand for the result.
        if (target.kind == ExprKind::Name) {
            Variable* v = find_variable(fold_case(target.name));
            if (!v) {
                if (Procedure* p = find_procedure(fold_case(target.name))) {
                    diagnostics_.error(target.where, "'" + p->name + "' is a " + (p->is_function ? "FUNCTION" : "SUB") +
                                                         (p->is_function ? "; its result can be set only inside it" : "; it cannot be assigned"),
                                       target.length);
                    return nullptr;
                }
                if (find_builtin(fold_case(target.name), BuiltinForm::Function)) {
                    diagnostics_.error(target.where, "'" + std::string(target.name) + "' is a built-in function; " + what +
                                                         " needs a variable",
                                       target.length);
                    return nullptr;
                }
                unknown_name(std::string(target.name), target.where, target.length, false, true);
                return nullptr;
            }
            if (v->is_constant) {
                diagnostics_.error(target.where, "'" + v->name + "' is a CONST and cannot be changed", target.length);
                return nullptr;
            }
            if (v->is_array) {
                arrays_.whole_array(target, *v);
                return nullptr;
            }
            if (v->fixed_string) {
                use_fixed_string(target, *v);
                return v;
            }
            target.kind = ExprKind::Variable;
            target.variable = v;
            target.type = v->type;
            return v;
        }
        // Not a plain name: check_expr resolves it and reports its own errors, and the message
        // below is added only when it is a valid value that cannot be written to.
        check_expr(target);
        if (target.type != Type::None) {
            diagnostics_.error(target.where, std::string("this is not a variable; ") + what + " needs a variable",
                               target.length);
        }
        return nullptr;
    }

    // name(subscripts) = value, where name is an array.
    bool is_element_target(const Expr& target) {
        // Works on the raw Call node and must be asked before check_expr, which turns an array
        // access into an Element.
        if (target.kind != ExprKind::Call) return false;
        Variable* v = find_variable(fold_case(target.name));
        return v && v->is_array;
    }

    // PRINT [#n,] USING format; items: a string format, items of either kind.
    void check_print_using(PrintStmt& s) {
        // The format must be text; an unknown one has been reported. Each item may be a number or
        // a string, with no comparison among them, because the format is not examined here.
        Type t = check_expr(*s.format);
        if (t != Type::None && t != Type::String) {
            diagnostics_.error(s.format->where, "the format of PRINT USING must be a string, such as \"##.##\"",
                               s.format->length);
        }
        for (PrintItem& item : s.items) {
            if (!item.value) continue;
            check_expr(*item.value);
            if (!reads_variant(*item.value)) continue;
            diagnostics_.error(item.value->where, "PRINT USING takes numbers and strings, not a VARIANT; assign it to one first",
                               item.value->length);
        }
    }

    // MID$(target, start[, count]) = text becomes the built-in statement
    // MID$ with the arguments target, start, count and text.
    void check_mid_assign(StmtPtr& slot) {
        // Takes the target's arguments and the value out of the assignment and builds the call
        // from them. s is needed until the call is complete, since storing the call in the slot
        // destroys the assignment.
        AssignStmt& s = slot->as<AssignStmt>();
        // Dereferenced without a test, so the registry must keep a statement row named MID$.
        const Builtin& b = *find_builtin("mid$", BuiltinForm::Statement);
        std::vector<ExprPtr> args = std::move(s.target->args);
        ExprPtr value = std::move(s.value);
        for (auto& a : args) check_expr(*a);
        Type t = check_expr(*value);
        if (args.size() < 2 || args.size() > 3) {
            diagnostics_.error(s.target->where, "MID$(variable, start[, count]) = text takes 2 or 3 arguments, not " +
                                                     std::to_string(args.size()),
                               s.target->length);
            return;
        }
        Expr& target = *args[0];
        bool is_text_target = (target.kind == ExprKind::Variable || target.kind == ExprKind::Element) &&
                              target.type == Type::String;
        if (target.type != Type::None && !is_text_target) {
            diagnostics_.error(target.where, "the first argument of " + std::string(b.usage) +
                                                 " must be a STRING variable or array element, which it changes",
                               target.length);
        }
        // Starts at 1 because argument 0 is the variable to change and has just been checked. The
        // text is still held apart in value and is checked separately below.
        for (size_t i = 1; i < args.size(); ++i) check_builtin_argument(b, i, *args[i]);
        if (t != Type::None && t != Type::String) {
            diagnostics_.error(value->where, "the text of " + std::string(b.usage) + " must be a string, not a number",
                               value->length);
        }
        if (args.size() == 2) {
            // The count's default goes in before the text, so the text is argument 3 in both
            // forms: MID$(a$, 2) = "x" becomes a$, 2, the default count, "x".
            args.push_back(default_argument(b, 2, s.where));
            check_expr(*args.back());
        }
        args.push_back(std::move(value));
        auto call = std::make_unique<CallStmt>();
        call->where = call->name_where = s.where;
        call->length = s.length;
        call->name = "MID$";
        call->builtin = &b;
        call->args = std::move(args);
        slot = std::move(call);
    }

    void check_assign(StmtPtr& slot) {
        AssignStmt& s = slot->as<AssignStmt>();
        // Comparing the name is enough, because name_is_taken lets no variable take the name of a
        // built-in. The order of these tests matters: MID$ looks like an element access, and a
        // record's field looks like an object property, until each has been picked out.
        if (s.target->kind == ExprKind::Call && fold_case(s.target->name) == "mid$") return check_mid_assign(slot);
        if (names_record(*s.target)) return check_record_assign(s);
        if (s.target->kind == ExprKind::Member) return check_property_assign(s);
        Expr& target = *s.target;
        // An element goes through check_expr so that its subscripts are checked, a plain variable
        // through check_target. Both lead to the variable whose declared type the value is
        // compared with.
        Variable* v = is_element_target(target)
                          ? (check_expr(target) == Type::None ? nullptr : target.variable)
                          : check_target(target, "an assignment");
        // The value is checked even when the target was refused, so errors on both sides show up
        // in one run.
        Type t = check_expr(*s.value);
        if (!v || t == Type::None || v->type == Type::None) return;  // reported already
        if (v->type == Type::Memory) {
            diagnostics_.error(s.target->where, "'" + v->name + "' is a MEMORY object and cannot be assigned; its position can: " +
                                                     v->name + ".position = 0",
                               s.target->length);
            return;
        }
        if (v->type == Type::Variant) {
            if (reads_variant(*s.value)) {
                diagnostics_.error(s.value->where, "a VARIANT takes a number or a string, not another VARIANT",
                                   s.value->length);
            }
            return;
        }
        // In s$ = v the target makes the VARIANT read as text. Without this line its EXTENDED type
        // would be reported as a number given to a STRING.
        if (v->type == Type::String && reads_variant(*s.value)) settle_variant(*s.value, t = Type::String);
        if ((v->type == Type::String) != (t == Type::String)) {
            diagnostics_.error(s.value->where,
                               "cannot assign a " + std::string(t == Type::String ? "string" : "number") + " to " +
                                   v->name + ", which is " + declared_type(*v) +
                                   (t == Type::String ? "" : "; use STR$ to turn the number into text"),
                               s.value->length);
        }
    }

    // object.property = value: only a MEMORY object's position takes one.
    void check_property_assign(AssignStmt& s) {
        Expr& target = *s.target;
        Type want = check_expr(target);
        Type t = check_expr(*s.value);
        if (want == Type::None) return;
        // target.variable is set for a member of a MEMORY variable and stays null for a built-in
        // object, so SCREEN.Width = 1 ends in the message below, as does a member whose row is not
        // writable.
        const Builtin* m = target.variable && target.variable->type == Type::Memory
                               ? find_builtin("memory." + fold_case(target.member), BuiltinForm::Function)
                               : nullptr;
        if (!m || !m->writable || !target.args.empty()) {
            diagnostics_.error(target.where, std::string(target.name) + "." + std::string(target.member) +
                                                 " cannot be assigned; of the object properties only a MEMORY object's position can",
                               target.length);
            return;
        }
        if (t == Type::String) {
            diagnostics_.error(s.value->where, "the position is a number, not a string", s.value->length);
        }
    }

    void check_call_statement(CallStmt& s) {
        // Tries the meanings of a statement name in turn: a method of a STRING variable, a method
        // of a MEMORY variable, a procedure, a built-in statement. The first two apply only to
        // names with a dot.
        if (check_string_method(s)) return;
        std::string key = fold_case(s.name);
        std::string member;
        if (Variable* object = method_object(s.name, member)) return check_memory_method(s, *object, member);
        if (Procedure* p = find_procedure(key)) {
            s.procedure = p;
            check_procedure_arguments(s.where, s.length, *p, s.args);
            // The arguments were checked first, so mistakes in them are reported along with the
            // FUNCTION being used as a statement.
            if (p->is_function) {
                diagnostics_.error(s.where, "'" + p->name + "' is a FUNCTION; use its value, for example: x = " +
                                                p->name + (p->parameters.empty() ? "" : "(...)"),
                                   s.length);
            }
            return;
        }
        const Builtin* b = find_builtin_for(key, BuiltinForm::Statement, s.args.size());
        if (!b) {
            for (auto& a : s.args) check_expr(*a);
            // The name is known but gives a value, so it gets that message and no spelling guess.
            if (find_builtin(key, BuiltinForm::Function) || find_variable(key)) {
                diagnostics_.error(s.where, "'" + s.name + "' is a value, not a statement; use it in an expression or assign it",
                                   s.length);
                return;
            }
            if (diagnostics_full()) return;
            std::vector<std::string> candidates = builtin_names(BuiltinForm::Statement);
            // Statement keywords are no rows of the registry, yet a misspelt one such as PRNIT
            // reads as a call of an unknown statement, so they are added to the candidates.
            for (const char* k : {"PRINT", "INPUT", "DIM", "CONST", "WHILE", "WEND", "NEXT", "LOOP", "EXIT", "CALL"})
                candidates.push_back(k);
            std::string guess = symbols_.did_you_mean(s.name, std::move(candidates));
            diagnostics_.error(s.where,
                               "unknown statement '" + s.name + "'" +
                                   (guess.empty() ? std::string() : "; did you mean '" + guess + "'?"),
                               s.length);
            return;
        }
        // A plain call MID$ a, b finds the row that check_mid_assign uses for the assignment form;
        // it is turned away here so that only the assignment leads to the operation.
        if (std::string_view(b->name) == "MID$") {
            for (auto& a : s.args) check_expr(*a);
            diagnostics_.error(s.where, std::string("MID$ changes a variable as an assignment: ") + b->usage, s.length);
            return;
        }
        s.builtin = b;
        // As in check_call, the arguments go over unchecked because a bare array name is meant as
        // the whole array.
        if (b->max_args && b->params[0] == ArgKind::Array) {
            arrays_.builtin_arguments(s.args, s.where, s.length, *b);
            return;
        }
        for (auto& a : s.args) check_expr(*a);
        if (s.args.size() < b->min_args || s.args.size() > b->max_args) {
            diagnostics_.error(s.where, argument_count_message(b->usage, b->min_args, b->max_args, s.args.size()), s.length);
            return;
        }
        for (size_t i = 0; i < s.args.size(); ++i) check_builtin_argument(*b, i, *s.args[i]);
        add_default_arguments(s.args, *b, s.where);
    }

    // A file number, its expression already checked: any number, which
    // the runtime checks; one known now must be 1 to 16.
    void check_file_number(const Expr& e) {
        // Only a constant can be judged now: 1 and 16 pass, while 0, 17 and 2.5 are reported. The
        // constant is compared with its rounded value, because the runtime operation would
        // otherwise get a rounded number the user did not write.
        if (e.type == Type::None) return;
        if (e.type == Type::String) {
            diagnostics_.error(e.where, "a file number is a number from 1 to " + std::to_string(kFileNumbers) +
                                            ", not a string",
                               e.length);
        } else if (e.is_constant && (e.constant != std::nearbyint(e.constant) || e.constant < 1 ||
                                     e.constant > kFileNumbers)) {
            diagnostics_.error(e.where, "a file number is a whole number from 1 to " + std::to_string(kFileNumbers),
                               e.length);
        }
    }

    void check_file_number_expr(Expr& e) {
        check_expr(e);
        check_file_number(e);
    }

    // s.Method args on a STRING variable: a built-in whose first argument
    // is the string itself. False when the name is no such call.
    bool check_string_method(CallStmt& s) {
        // True means the statement has been dealt with, errors included, and the caller must stop.
        // False is returned before anything is changed, so the caller can go on to the other
        // meanings of the name.
        size_t dot = s.name.find('.');
        if (dot == std::string::npos) return false;
        std::string object = s.name.substr(0, dot);
        std::string method = s.name.substr(dot + 1);
        Variable* v = find_variable(fold_case(object));
        if (!v || v->type != Type::String) return false;
        for (auto& a : s.args) check_expr(*a);
        if (v->fixed_string) {
            diagnostics_.error(s.where, "'" + v->name + "' is a fixed-length string and has no methods; copy it into a "
                                        "STRING variable and call " + method + " on that",
                               s.length);
            return true;
        }
        const Builtin* b = find_builtin("string." + fold_case(method), BuiltinForm::Statement);
        if (!b) {
            diagnostics_.error(s.where, "a STRING has no method '" + method + "'; its methods are LoadFile, SaveFile and Scramble",
                               s.length);
            return true;
        }
        // The operation gets the variable's own record, which neither a CONST nor a function
        // result has to give.
        if (v->is_constant || v->storage == Storage::Result) {
            diagnostics_.error(s.where, "'" + v->name + "' is " + (v->is_constant ? "a CONST" : "a FUNCTION's result") +
                                            "; " + b->usage + " needs a STRING variable",
                               s.length);
            return true;
        }
        // The receiver is the row's first argument.
        if (s.args.size() + 1 < b->min_args || s.args.size() + 1 > b->max_args) {
            // The row counts the string itself as an argument but the user does not write it, so
            // both limits go down by one: a row that takes 2 is reported as taking 1.
            diagnostics_.error(s.where, argument_count_message(b->usage, b->min_args - 1u, b->max_args - 1u, s.args.size()),
                               s.length);
            return true;
        }
        for (size_t i = 0; i < s.args.size(); ++i) {
            Expr& a = *s.args[i];
            // The offset of 1 skips the receiver's entry in the row.
            bool wants_text = b->params[i + 1] == ArgKind::Text || b->params[i + 1] == ArgKind::TextData;
            if (a.type == Type::None || wants_text == (a.type == Type::String)) continue;
            diagnostics_.error(a.where, "the argument of " + std::string(b->usage) + " must be " +
                                            (wants_text ? "a string, not a number" : "a number, not a string"),
                               a.length);
        }
        // The receiver becomes argument 0, already resolved, and is inserted only after the
        // written arguments have been checked against their shifted entries. Its name is a view
        // into s.name, so that string must not change while the expression is in use.
        auto self = std::make_unique<Expr>();
        self->kind = ExprKind::Variable;
        self->where = s.where;
        self->name = std::string_view(s.name).substr(0, dot);  // a view of the statement's own name
        self->variable = v;
        self->type = Type::String;
        s.args.insert(s.args.begin(), std::move(self));
        s.builtin = b;
        return true;
    }

    void check_for(ForStmt& s) {
        s.loop_id = next_loop_id_++;
        Variable* v = find_variable(fold_case(s.index_name));
        uint32_t name_length = static_cast<uint32_t>(s.index_name.size());
        // An empty name or an index of Type::None means an earlier message covers it. s.index then
        // stays null, and the limit check below tests for that.
        if (s.index_name.empty() || (v && v->type == Type::None)) {
            // Its first line or its index's declaration is wrong and has been reported.
        } else if (!v) {
            unknown_name(s.index_name, s.index_where, name_length, false);
        } else if (v->is_constant || v->is_array || v->storage == Storage::Result || !is_numeric(v->type)) {
            // The index must be a plain numeric variable that the loop can write: no constant, no
            // array and no function result.
            diagnostics_.error(s.index_where, "the index of FOR must be a numeric variable", name_length);
        } else {
            s.index = v;
        }
        // After a syntax error in its first line the later parts are missing.
        if (s.start) expect_number(*s.start, "the start of FOR");
        if (s.limit) expect_number(*s.limit, "the limit of FOR");
        if (s.step) expect_number(*s.step, "the STEP of FOR");
        // An integer index without STEP counts its passes in 64 bits.
        if (s.index && is_integer(s.index->type) && !s.step && s.limit && s.limit->is_constant) {
            long double limit = std::nearbyint(s.limit->constant);
            bool unsigned64 = s.index->type == Type::ULongInt;
            long double top = unsigned64 ? 18446744073709551616.0L : 9223372036854775808.0L;
            // The upper bound is exclusive because the largest integer plus one is a power of two
            // and exact as a float: with a signed index 9223372036854775807 passes and
            // 9223372036854775808 is reported. Written as a negated range test, it also reports a
            // limit that is NaN, for which both comparisons are false.
            if (!(limit >= -9223372036854775808.0L && limit < top)) {
                diagnostics_.error(s.limit->where,
                                   std::string("the limit of this FOR is past the 64-bit range its passes are counted in (") +
                                       (unsigned64 ? "0 to 18446744073709551615" : "-9223372036854775808 to 9223372036854775807") +
                                       "); give a limit inside that range",
                                   s.limit->length);
            }
        }
        check_loop_body(s, s.body);
    }

    void check_exit(ExitStmt& s) {
        StmtKind wanted = StmtKind::For;
        const char* name = "FOR";
        switch (s.exit_kind) {
            case ExitKind::For: wanted = StmtKind::For; name = "FOR"; break;
            case ExitKind::While: wanted = StmtKind::While; name = "WHILE"; break;
            case ExitKind::Do: wanted = StmtKind::DoLoop; name = "DO"; break;
            case ExitKind::Sub:
            case ExitKind::Function: {
                bool is_function = s.exit_kind == ExitKind::Function;
                // The kind of EXIT must match the procedure being checked: EXIT SUB inside a
                // FUNCTION is refused, as are both at the top level, where there is no procedure.
                if (!symbols_.procedure() || symbols_.procedure()->is_function != is_function) {
                    diagnostics_.error(s.where, std::string("EXIT ") + (is_function ? "FUNCTION" : "SUB") +
                                                    " outside a " + (is_function ? "FUNCTION" : "SUB"),
                                       s.length);
                }
                return;
            }
        }
        // Searches outwards from the innermost loop and passes over other kinds, so EXIT FOR in a
        // WHILE inside a FOR leaves the FOR and the WHILE with it. s.loop is set only when a loop
        // is found.
        for (auto it = loops_.rbegin(); it != loops_.rend(); ++it) {
            if ((*it)->kind == wanted) {
                s.loop = *it;
                return;
            }
        }
        diagnostics_.error(s.where, std::string("EXIT ") + name + " outside a " + name + " loop", s.length);
    }

    // CONTINUE goes on with the innermost loop of its kind.
    void check_continue(ExitStmt& s) {
        StmtKind wanted = s.exit_kind == ExitKind::For ? StmtKind::For
                          : s.exit_kind == ExitKind::While ? StmtKind::While
                                                            : StmtKind::DoLoop;
        for (auto it = loops_.rbegin(); it != loops_.rend(); ++it) {
            if ((*it)->kind == wanted) {
                s.loop = *it;
                // Marks the loop as the target of a CONTINUE, a fact its own node would not show
                // otherwise.
                if (wanted == StmtKind::For) (*it)->as<ForStmt>().continued = true;
                else (*it)->as<LoopStmt>().continued = true;
                return;
            }
        }
        const char* name = wanted == StmtKind::For ? "FOR" : wanted == StmtKind::While ? "WHILE" : "DO";
        const char* closer = wanted == StmtKind::For ? "FOR ... NEXT" : wanted == StmtKind::While ? "WHILE ... WEND" : "DO ... LOOP";
        diagnostics_.error(s.where, std::string("CONTINUE ") + name + " outside a " + name +
                                        " loop; it goes on with the next pass of a " + closer + " around it",
                           s.length);
    }

    // SELECT CASE: every CASE value of the selector's kind, number or string.
    void check_select(SelectStmt& s) {
        Expr* selector = s.value.get();  // null after a syntax error
        // Works in two rounds. The first types all CASE values and notes whether one is a string,
        // because a VARIANT selector can be settled only after all of them are known. The second
        // compares each value with the settled type and checks the bodies.
        Type t = selector ? check_expr(*selector) : Type::None;
        bool any_text = false;
        for (IfBranch& b : s.branches) {
            for (CaseItem& item : b.cases) {
                for (Expr* value : {item.value.get(), item.upper.get()}) {
                    // upper is null unless the CASE gives a range, and both ends of a range are
                    // treated alike.
                    if (value && check_expr(*value) == Type::String) any_text = true;
                }
            }
        }
        // A VARIANT is read as text when the CASEs give texts.
        if (selector && reads_variant(*selector) && any_text) settle_variant(*selector, t = Type::String);
        for (IfBranch& b : s.branches) {
            for (CaseItem& item : b.cases) {
                for (Expr* value : {item.value.get(), item.upper.get()}) {
                    if (value) check_case_value(*value, t);
                }
            }
            check_block(b.body);
        }
    }

    void check_case_value(Expr& value, Type selector) {
        if (selector == Type::None || value.type == Type::None) return;
        // A VARIANT in a CASE is read as text when the selector is text, so it is not reported as
        // a number.
        if (selector == Type::String) settle_variant(value, Type::String);
        if ((selector == Type::String) == (value.type == Type::String)) return;
        if (selector == Type::String) {
            diagnostics_.error(value.where, "the value of SELECT CASE is a string, so a CASE value must be a string, "
                                            "not a number; write it in quotes or use STR$",
                               value.length);
        } else {
            diagnostics_.error(value.where, "the value of SELECT CASE is a number, so a CASE value must be a number, "
                                            "not a string; use VAL to take the number a text holds",
                               value.length);
        }
    }

    // DECLARE SUB/FUNCTION: the header must be the definition's, parameter
    // names aside. The first difference is reported.
    void check_declaration(const Procedure& declared) {
        // Compares in the order existence, SUB or FUNCTION, number of parameters, each parameter,
        // result type, and stops at the first difference. The parameter loop may index both lists
        // because their sizes have been found equal.
        const char* kind = declared.is_function ? "FUNCTION" : "SUB";
        uint32_t length = static_cast<uint32_t>(declared.name.size());
        Procedure* defined = find_procedure(fold_case(declared.name));
        if (!defined) {
            diagnostics_.error(declared.where, "DECLARE " + std::string(kind) + " " + declared.name +
                                                   " has no definition; write " + kind + " " + declared.name + " ... END " +
                                                   kind + ", or remove the DECLARE line",
                               length);
            return;
        }
        auto disagree = [&](Location where, const std::string& message, uint32_t size) {
            diagnostics_.error_with_note(where, message + "; make the DECLARE line the same as the definition",
                                         defined->where, "the definition is here", size);
        };
        if (defined->is_function != declared.is_function) {
            return disagree(declared.where, "'" + defined->name + "' is defined as a " +
                                                (defined->is_function ? "FUNCTION" : "SUB") + ", not a " + kind,
                            length);
        }
        if (defined->parameters.size() != declared.parameters.size()) {
            size_t n = defined->parameters.size();
            return disagree(declared.where, std::string(kind) + " " + defined->name + " is defined with " +
                                                std::to_string(n) + " parameter" + (n == 1 ? "" : "s") + ", not " +
                                                std::to_string(declared.parameters.size()),
                            length);
        }
        for (size_t i = 0; i < declared.parameters.size(); ++i) {
            const Parameter& d = declared.parameters[i];
            const Parameter& p = defined->parameters[i];
            if (p.type == Type::None) continue;  // reported at the definition
            auto pass = [](const Parameter& q) {
                if (q.type == Type::Record) return "a " + q.record_name + " record";
                if (q.is_array) return "an array of " + std::string(type_name(q.type));
                return std::string(q.by_reference ? "BYREF " : "") + type_name(q.type);
            };
            // Type, passing, array or not, and record name must all agree; record names are
            // compared without regard to case.
            if (d.type != p.type || d.by_reference != p.by_reference || d.is_array != p.is_array ||
                fold_case(d.record_name) != fold_case(p.record_name)) {
                return disagree(d.where, "parameter " + std::to_string(i + 1) + " of " + defined->name + " is " +
                                             pass(p) + " in the definition, not " + pass(d),
                                static_cast<uint32_t>(d.name.size()));
            }
        }
        if (declared.is_function && defined->result_type != declared.result_type) {
            disagree(declared.where, "FUNCTION " + defined->name + " gives " + a_or_an(type_name(defined->result_type)) +
                                         " in its definition, not " + a_or_an(type_name(declared.result_type)),
                     length);
        }
    }

    void check_input(InputStmt& s) {
        if (s.prompt) check_expr(*s.prompt);
        if (s.kind == StmtKind::LineInput) return check_line_target(*s.targets[0]);
        for (auto& target : s.targets) check_read_target(*target, "INPUT");
    }

    // LINE INPUT's target: a string variable, element or field.
    void check_line_target(Expr& target) {
        check_read_target(target, "LINE INPUT");
        // check_read_target has typed the target by now. Type::None means it was reported there,
        // and only numeric targets are left to refuse.
        if (!is_numeric(target.type) || target.type == Type::None) return;
        diagnostics_.error(target.where, "LINE INPUT reads a whole line of text, and " + target_text(target) + " is " +
                                             type_name(target.type) + "; read into a STRING, or use INPUT for a number",
                           target.length);
    }

    // A READ or INPUT target: a string or numeric variable, or a field.
    void check_read_target(Expr& target, const char* what) {
        // Must run before the target is resolved, as names_record looks at raw kinds. A member of
        // a record goes to check_expr, which finds its field; a whole record is refused with its
        // first field as the example.
        if (names_record(target)) {
            if (target.kind == ExprKind::Member) {
                check_expr(target);
                return;
            }
            Variable* v = find_variable(fold_case(target.name));
            std::string record = target.kind == ExprKind::Call ? std::string(target.name) + "(...)" : std::string(target.name);
            diagnostics_.error(target.where, std::string(what) + " cannot fill the record '" + record +
                                                 "' as a whole; " + what + " into its fields, for example " + what +
                                                 " " + record + "." + v->record->fields[0].name,
                               target.length);
            return;
        }
        if (is_element_target(target)) {
            check_expr(target);
            return;
        }
        Variable* v = check_target(target, what);
        // check_target accepts a function's result, since an ordinary assignment may set it, so
        // reading into it has to be refused here.
        if (v && v->storage == Storage::Result) {
            // The result slot holds a view, not a string of its own.
            diagnostics_.error(target.where, std::string(what) + " cannot read into the result of FUNCTION " + v->name +
                                                 "; read into a variable and assign that",
                               target.length);
        }
    }

    // ---- Records ----

    // TYPE ... END TYPE: the name checked, the fields laid out back to back.
    void declare_records() {
        for (auto& r : program_.records) {
            std::string key = fold_case(r->name);
            uint32_t length = static_cast<uint32_t>(r->name.size());
            if (is_builtin_name(key) || type_from_name(key) != Type::None) {
                diagnostics_.error(r->where, "'" + r->name + "' is the name of a built-in; choose another name", length);
                continue;
            }
            // A second TYPE of the same name is reported and gets no layout; variables use the
            // first one.
            if (const RecordType* first = symbols_.add_record(key, r.get())) {
                diagnostics_.error_with_note(r->where, "the TYPE '" + r->name + "' is already defined", first->where,
                                             "the first definition is here", length);
                continue;
            }
            std::map<std::string, const Field*> seen;
            for (Field& f : r->fields) {
                auto [first, fresh_field] = seen.emplace(fold_case(f.name), &f);
                if (!fresh_field) {
                    diagnostics_.error_with_note(f.where, "the TYPE " + r->name + " already has a field '" + f.name + "'",
                                                 first->second->where, "the first one is here",
                                                 static_cast<uint32_t>(f.name.size()));
                }
                // No padding is added: fields of 4, 2 and 10 bytes get offsets 0, 4 and 6, and the
                // record is 16 bytes. A field with a repeated name is reported but still takes its
                // place.
                f.offset = r->size;
                r->size += f.width;
            }
            if (r->size > kStaticDataLimit) {
                diagnostics_.error(r->where,
                                   "the TYPE " + r->name + " takes " + std::to_string(r->size) +
                                       " bytes, more than the " + std::to_string(kStaticDataLimit) +
                                       " (1 GiB) a record can take; make its STRING * fields shorter or split it "
                                       "into several TYPEs",
                                   length);
            }
        }
    }

    // All variables live in static data, which the code reaches by 32-bit
    // displacements; the variable that takes it past the limit is reported.
    void check_static_data() {
        // Adds up the variables in the order they were created and stops at the first that crosses
        // the limit, so there is one message and it names that variable. The 64-bit sum leaves
        // room to go past the limit and be seen doing so.
        uint64_t total = 0;
        for (const auto& v : program_.variables) {
            if (v->record && v->record->size > kStaticDataLimit) continue;  // its TYPE is reported
            total += static_footprint(*v);
            if (total > kStaticDataLimit) {
                diagnostics_.error(v->where,
                                   "with '" + v->name + "' the program's variables take more than the " +
                                       std::to_string(kStaticDataLimit) +
                                       " bytes (1 GiB) of static data a program can have; make its records "
                                       "smaller or declare fewer of them",
                                   static_cast<uint32_t>(v->name.size()));
                return;
            }
        }
    }

    // DIM name AS SomeType: the variable takes the TYPE, or no type after
    // an error so its uses are not reported again.
    void give_record_type(Declaration& d) {
        const RecordType* record = symbols_.find_record(fold_case(d.record_name));
        // A TYPE without fields is not given to a variable. The messages in record_as_value and
        // check_read_target use fields[0] as their example and depend on this.
        if (record && !record->fields.empty()) {
            d.variable->record = record;
            d.variable->type = Type::Record;
            return;
        }
        d.variable->type = Type::None;
        if (record) return;  // its TYPE has been reported
        if (std::string advice = foreign_type_advice(fold_case(d.record_name)); !advice.empty()) {
            diagnostics_.error(d.type_where, "'" + d.record_name + "' is not a type; " + advice,
                               static_cast<uint32_t>(d.record_name.size()));
            return;
        }
        // Both the language's value types and the program's own TYPEs are offered for the spelling
        // guess. This comes after the advice on foreign type names, which is more exact when there
        // is any.
        std::vector<std::string> names = value_type_names();
        for (std::string& r : symbols_.record_names()) names.push_back(std::move(r));
        std::string guess = closest_name(d.record_name, names);
        diagnostics_.error(d.type_where,
                           "'" + d.record_name + "' is not a type" +
                               (guess.empty() ? "; declare it with TYPE " + d.record_name +
                                                    " ... END TYPE, or use BYTE, SHORT, WORD, INTEGER, DWORD, LONGINT, "
                                                    "ULONGINT, SINGLE, DOUBLE, EXTENDED or STRING"
                                              : "; did you mean '" + guess + "'?"),
                           static_cast<uint32_t>(d.record_name.size()));
    }

    // Whether an assignment, READ or INPUT target names a record variable
    // (the whole record, or one of its fields).
    bool names_record(const Expr& target) {
        // Expects an unresolved target. For an array of records pts, pts(1) and pts(1).x count but
        // the bare pts does not: that is left to the whole-array check in check_target.
        if (target.kind != ExprKind::Name && target.kind != ExprKind::Member && target.kind != ExprKind::Call) return false;
        Variable* v = find_variable(fold_case(target.name));
        if (!v || v->type != Type::Record) return false;
        return v->is_array ? target.kind != ExprKind::Name : true;
    }

    // For an array the SIZEOF hint names the TYPE instead of the variable, because v.name carries
    // the subscripts in this message and the size meant is that of one record.
    Type record_as_value(Expr& e, const Variable& v) {
        std::string record = v.is_array ? v.name + "(...)" : v.name;
        return fail(e, "'" + record + "' is a record; use one of its fields, for example " + record + "." +
                           v.record->fields[0].name + ", or SIZEOF(" + (v.is_array ? v.record->name : v.name) +
                           ") for its size");
    }

    // Compares names without regard to case and takes the first match. The node then points at the
    // Field inside the record's own list, so that list must not grow or move once fields have been
    // resolved.
    Type check_field(Expr& e, Variable& v) {
        e.variable = &v;
        std::vector<std::string> names;
        for (const Field& f : v.record->fields) {
            if (fold_case(f.name) == fold_case(e.member)) {
                e.kind = ExprKind::Field;
                e.field = &f;
                return f.type;
            }
            names.push_back(f.name);
        }
        std::string guess = closest_name(std::string(e.member), names);
        std::string list;
        // Joins the names as a sentence does: x, y and z.
        for (size_t i = 0; i < names.size(); ++i) list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        return fail(e, "'" + std::string(e.member) + "' is not a field of " + v.name + " (a " + v.record->name + ")" +
                           (guess.empty() ? "; its fields are " + list : "; did you mean '" + guess + "'?"));
    }

    // Box.top = 1, Box.text = "...", or Fox = Box with both of one TYPE.
    void check_record_assign(AssignStmt& s) {
        Expr& target = *s.target;
        Expr& value = *s.value;
        if (target.kind == ExprKind::Member) {
            Type want = check_expr(target);
            Type t = check_expr(value);
            // Only text against number matters here; numeric types may differ, so an INTEGER can
            // go into a DOUBLE field. Type::None on either side has been reported.
            if (want == Type::None || t == Type::None || (want == Type::String) == (t == Type::String)) return;
            std::string field_type = want == Type::String ? "STRING * " + std::to_string(target.field->width) : type_name(want);
            diagnostics_.error(value.where,
                               "cannot assign a " + std::string(t == Type::String ? "string" : "number") + " to " +
                                   target_text(target) + ", which is " + field_type +
                                   (t == Type::String ? "" : "; use STR$ to turn the number into text"),
                               value.length);
            return;
        }
        Variable* v = find_variable(fold_case(target.name));
        // Raised for both the element target and the value, since each may be a whole record. Both
        // ways out of this part clear it; left on, a later expression could use a record as a
        // value without a message.
        record_value_allowed_ = true;
        if (target.kind == ExprKind::Call) {
            bool ok = check_expr(target) != Type::None;
            if (!ok) {
                record_value_allowed_ = false;
                check_expr(value);
                return;
            }
        } else {
            target.kind = ExprKind::Variable;
            target.variable = v;
            target.type = Type::Record;
        }
        Type t = check_expr(value);
        record_value_allowed_ = false;
        if (t == Type::None) return;
        // Two records match when they share the same RecordType object. Two TYPEs with equal
        // fields are still different types, and the value must be a variable or an element, not an
        // expression.
        bool same = (value.kind == ExprKind::Variable || value.kind == ExprKind::Element) && t == Type::Record &&
                    value.variable->record == v->record;
        if (!same) {
            diagnostics_.error(value.where, "a " + v->record->name + " record can be given only another " + v->record->name +
                                                " record, as in " + target_text(target) + " = other",
                               value.length);
        }
    }

    // pts(i).x: the array's element is checked as args[0], then the field.
    Type check_element_field(Expr& e) {
        Expr& element = *e.args[0];
        Variable* v = find_variable(fold_case(e.name));
        // Here check_expr is called for its message: it reports an unknown name, or a variable
        // that takes no subscripts.
        if (!v || !v->is_array || v->storage == Storage::Result) {
            check_expr(element);  // the name is unknown or takes no subscripts
            return Type::None;
        }
        // Calls the array check directly and not check_expr, which would report the element as a
        // record used as a value.
        if (arrays_.element(element, *v) == Type::None) return Type::None;
        if (v->type != Type::Record) {
            return fail(e, "the elements of '" + v->name + "' are " + type_name(v->type) +
                               ", not records, and have no fields; write " + v->name + "(...) alone");
        }
        Type t = check_field(e, *v);
        e.of_element = true;
        return t;
    }

    // A target as the user wrote it, for messages: p.x, pts(...).x, a(...).
    static std::string target_text(const Expr& e) {
        // Uses the names stored on the node, so it works both before and after the node is
        // resolved. Subscripts are shortened to (...), giving p.x, a(...) or pts(...).x.
        std::string out(e.name);
        if (e.kind == ExprKind::Element || e.kind == ExprKind::Call || e.of_element) out += "(...)";
        if ((e.kind == ExprKind::Field || e.kind == ExprKind::Member) && !e.member.empty()) out += "." + std::string(e.member);
        return out;
    }

    // SWAP a, b: two variables, elements or fields of one type.
    void check_swap(SwapStmt& s) {
        Type types[2];
        for (int i = 0; i < 2; ++i) {
            Expr& t = i == 0 ? *s.first : *s.second;
            // SWAP takes whole records too, so the flag is raised for each operand and lowered
            // once that operand is resolved.
            record_value_allowed_ = true;
            if (t.kind == ExprKind::Name) {
                Variable* v = check_target(t, "SWAP");
                if (v && v->storage == Storage::Result) {
                    diagnostics_.error(t.where, "SWAP cannot exchange the result of FUNCTION " + v->name +
                                                    "; assign it from a variable instead",
                                       t.length);
                    t.type = Type::None;
                }
            } else if (t.kind == ExprKind::Call || t.kind == ExprKind::Member) {
                check_expr(t);
                // After check_expr only an Element or a Field names storage. Function calls and
                // object members also arrive as Call or Member and are refused here.
                if (t.type != Type::None && t.kind != ExprKind::Element && t.kind != ExprKind::Field) {
                    diagnostics_.error(t.where, "this is not a variable; SWAP exchanges two variables, elements or fields",
                                       t.length);
                    t.type = Type::None;
                }
            } else {
                check_expr(t);
                if (t.type != Type::None) {
                    diagnostics_.error(t.where, "this is not a variable; SWAP exchanges two variables, elements or fields",
                                       t.length);
                    t.type = Type::None;
                }
            }
            record_value_allowed_ = false;
            types[i] = t.type;
            if (t.type == Type::Memory || t.type == Type::Variant) {
                diagnostics_.error(t.where, "SWAP exchanges numbers, strings and records, not a " +
                                                std::string(type_name(t.type)) + "; exchange it through assignments",
                                   t.length);
                types[i] = Type::None;
            }
        }
        if (types[0] == Type::None || types[1] == Type::None) return;
        Expr& a = *s.first;
        Expr& b = *s.second;
        // Compares the types as text, which takes in widths and record names: STRING * 10 matches
        // neither STRING * 20 nor STRING, and numbers must have the same type exactly. Both
        // operands have been checked first, so errors in either are reported before this.
        if (swap_type_text(a) == swap_type_text(b)) return;
        diagnostics_.error(b.where, "SWAP exchanges two of the same type: " + target_text(a) + " is " +
                                        swap_type_text(a) + " but " + target_text(b) + " is " + swap_type_text(b) +
                                        "; assign through a conversion instead",
                           b.length);
    }

    // The type SWAP compares: a number type, STRING, STRING * n, or a TYPE.
    static std::string swap_type_text(const Expr& e) {
        // A fixed-length string variable arrives here as a Field as well, so its width is part of
        // the text.
        if (e.kind == ExprKind::Field) {
            if (e.field->type == Type::String) return "STRING * " + std::to_string(e.field->width);
            return type_name(e.field->type);
        }
        if (e.type == Type::Record) return e.variable->record->name;
        return type_name(e.type == Type::Integer ? Type::Integer : e.type);
    }

    // ERASE a, b: each a whole array.
    void check_erase(EraseStmt& s) {
        for (auto& a : s.arrays) {
            Expr& e = *a;
            Variable* v = find_variable(fold_case(e.name));
            // The name is resolved by hand because check_expr would treat a bare array name as a
            // value. An array with subscripts gets its own message below.
            if (v && v->is_array && e.kind == ExprKind::Name) {
                e.kind = ExprKind::Variable;
                e.variable = v;
                e.type = v->type;
                continue;
            }
            if (v && v->is_array) {
                diagnostics_.error(e.where, "ERASE takes the whole array: write ERASE " + v->name + ", without subscripts",
                                   e.length);
                continue;
            }
            if (!v && !find_procedure(fold_case(e.name)) && !find_builtin(fold_case(e.name), BuiltinForm::Function)) {
                unknown_name(std::string(e.name), e.where, static_cast<uint32_t>(e.name.size()), false, true);
                continue;
            }
            diagnostics_.error(e.where, "ERASE gives back an array's storage; '" + std::string(e.name) +
                                            "' is not an array (set a variable to 0 or \"\" instead)",
                               e.length);
        }
    }

    // SIZEOF(Box) or SIZEOF(MyType): the bytes of the record, a constant.
    Type check_sizeof(Expr& e) {
        // The node is made a resolved BuiltinCall before any test, so it is not checked again even
        // after an error. The argument itself is left unresolved, as it may name a TYPE; only the
        // constant matters to the result.
        e.kind = ExprKind::BuiltinCall;
        e.builtin = find_builtin("sizeof", BuiltinForm::Function);
        if (e.args.size() == 1 && e.args[0]->kind == ExprKind::Name) {
            std::string key = fold_case(e.args[0]->name);
            Variable* v = find_variable(key);
            if (v && v->type == Type::None) return Type::None;  // reported at its DIM
            if (v && v->fixed_string) {
                fold(e, v->fixed_string->width);
                return Type::Integer;
            }
            // A variable hides a TYPE of the same name. For an array of records the result is the
            // size of one element, since r->size is that of the record. A variable that is not a
            // record has a null record and ends in the message.
            const RecordType* r = v ? v->record : find_record(key);
            if (r) {
                fold(e, r->size);
                return Type::Integer;
            }
        }
        return fail(e, "SIZEOF takes a record variable, a fixed-length string variable or the name of a TYPE, as in SIZEOF(Box) or SIZEOF(MyType)");
    }

    const RecordType* find_record(const std::string& folded) const { return symbols_.find_record(folded); }

    Program& program_;
    Diagnostics& diagnostics_;
    // Must stay ahead of arrays_ and procedure_checks_, which are constructed with a reference to
    // it.
    Symbols symbols_;
    bool record_value_allowed_ = false;  // the value of Fox = Box
    const Expr* console_print_item_ = nullptr;  // the item of a console PRINT being checked
    ArrayChecks arrays_;
    ProcedureChecks procedure_checks_;
    uint32_t current_line_ = 0;  // of the statement being checked
    // The loops around the statement being checked, innermost last. check_exit and check_continue
    // search it from the back.
    std::vector<Stmt*> loops_;
    std::set<std::string> unknown_names_;  // folded; already reported
    uint32_t next_loop_id_ = 1;
};

}  // namespace

// The DATA list is checked on its own, which is why check_stmt does nothing for DATA and RESTORE.
// The Checker is a temporary: what outlives it is the resolved tree, whose variable pointers lead
// to objects owned by program, so program must outlive any use of the tree.
void check(Program& program, Diagnostics& diagnostics) {
    check_data_list(program, diagnostics);
    Checker(program, diagnostics).run();
}

}  // namespace qxc
