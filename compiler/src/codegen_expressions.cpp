// Expressions: numbers onto the x87 stack, texts into %rax/%edx, and
// conditions as jumps.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "emitter.h"

namespace qxc {
namespace {

const char* cell = "qx_cell(%rip)";

// A literal or a constant: read-only data that nothing overwrites.
bool is_fixed_text(const Expr& e) {
    return e.kind == ExprKind::StringLiteral || (e.kind == ExprKind::Variable && e.variable->is_constant);
}

}  // namespace

// c = sign(right - left): the jump taken when the relation holds, and when
// it fails.
RelationJumps relation_jumps(TokenKind op) {
    switch (op) {
        case TokenKind::Equal: return {"je", "jne"};
        case TokenKind::NotEqual: return {"jne", "je"};
        case TokenKind::Less: return {"jg", "jle"};
        case TokenKind::Greater: return {"jl", "jge"};
        case TokenKind::LessEqual: return {"jge", "jl"};
        default: return {"jle", "jg"};  // >=
    }
}

namespace {

std::string offset(int32_t base, int32_t extra) { return std::to_string(base + extra); }

}  // namespace

std::string Emitter::address(const Variable& v, int32_t extra) {
    switch (v.storage) {
        case Storage::Global:
        case Storage::Static:
        case Storage::Result: {
            std::string symbol = variable_symbol(v);
            return extra ? symbol + "+" + std::to_string(extra) + "(%rip)" : symbol + "(%rip)";
        }
        case Storage::Parameter:
            if (v.by_reference) {
                emit("movq " + std::to_string(v.frame_offset) + "(%rbp), %r11");
                return std::to_string(extra) + "(%r11)";
            }
            if (auto it = string_copies_.find(&v); it != string_copies_.end()) {
                return offset(it->second, extra) + "(%rbp)";
            }
            return offset(v.frame_offset, extra) + "(%rbp)";
        case Storage::Local: return offset(v.frame_offset, extra) + "(%rbp)";
    }
    QXC_INTERNAL_ERROR("a variable with no storage");
}

namespace {

// The runtime's ring of temporary strings: a text in one is recycled once
// this many more have been taken.
constexpr int kRingTemporaries = 8;

}  // namespace

// Whether computing e may overwrite a text computed before it: a call can
// reuse CHR$'s cell, HEX$'s buffer or a temporary, or change a variable,
// and enough joins go round the whole ring of temporaries.
bool Emitter::may_overwrite_texts(const Expr& e) const {
    return facts(e).calls_on_texts || facts(e).joins >= kRingTemporaries;
}

// The text in %rax/%edx copied into a string the code owns when what is
// computed after it could overwrite it: a runtime temporary or cell
// (CHR$(65) + CHR$(66), or any text beside a FUNCTION, which may use every
// temporary), or a variable's text beside a FUNCTION that may assign it.
// No callee reaches the copy; the string serves the next text kept at this
// nesting level once the caller resets kept_live_. Whether a copy was made.
bool Emitter::keep_text_before(const Expr& text_expr, const Expr& later) {
    if (is_fixed_text(text_expr)) return false;
    bool variable = (text_expr.kind == ExprKind::Variable && text_expr.variable->type == Type::String) ||
                    text_expr.kind == ExprKind::Element;
    if (variable ? !calls_procedure(later) : !may_overwrite_texts(later)) return false;
    if (kept_live_ == kept_slots_.size()) kept_slots_.push_back(owned_string());
    const std::string& record = kept_slots_[kept_live_++];
    emit("movq %rax, %rdi");
    emit("leaq " + record + "(%rip), %rsi");
    emit("call string_assign");
    return true;
}

void Emitter::push_x87() {
    reserve_stack(16);
    emit("fstpt (%rsp)");
}

void Emitter::pop_x87() {
    emit("fldt (%rsp)");
    release_stack(16);
}

// Zero loads as +0 whatever its sign.
void Emitter::load_constant(long double value) {
    if (value == 0) return emit("fldz");
    if (value == 1) return emit("fld1");
    char width;
    std::string narrow = narrow_float_label(value, width);
    if (!narrow.empty()) return emit(std::string("fld") + width + " " + narrow + "(%rip)");
    emit("fldt " + float_label(value) + "(%rip)");
}

void Emitter::load_variable(const Variable& v) {
    std::string at = address(v);
    switch (v.type) {
        case Type::Byte:
            emit("movzbl " + at + ", %eax");
            emit(std::string("movl %eax, ") + cell);
            emit(std::string("fildl ") + cell);
            break;
        case Type::Word:
            emit("movzwl " + at + ", %eax");
            emit(std::string("movl %eax, ") + cell);
            emit(std::string("fildl ") + cell);
            break;
        case Type::Short: emit("filds " + at); break;
        case Type::Integer: emit("fildl " + at); break;
        case Type::Dword:
            emit("movl " + at + ", %eax");
            emit(std::string("movq %rax, ") + cell);
            emit(std::string("fildq ") + cell);
            break;
        case Type::LongInt:
        case Type::ULongInt: load_integer64(v.type, at); break;
        case Type::Single: emit("flds " + at); break;
        case Type::Double: emit("fldl " + at); break;
        case Type::Extended: emit("fldt " + at); break;
        case Type::Variant: variant_number(v); break;
        default: QXC_INTERNAL_ERROR(std::string("a ") + type_name(v.type) + " variable read as a number");
    }
}

// Integers are stored rounded to nearest (the x87's own rounding) and
// wrap to their width.
void Emitter::store_number_at(Type type, const std::string& at) {
    switch (type) {
        case Type::Single: emit("fstps " + at); return;
        case Type::Double: emit("fstpl " + at); return;
        case Type::Extended: emit("fstpt " + at); return;
        case Type::LongInt:
        case Type::ULongInt: return store_integer64_at(at);
        default: break;
    }
    emit(std::string("fistpq ") + cell);
    emit(std::string("movq ") + cell + ", %rax");
    switch (type) {
        case Type::Byte: emit("movb %al, " + at); break;
        case Type::Short:
        case Type::Word: emit("movw %ax, " + at); break;
        default: emit("movl %eax, " + at); break;
    }
}

void Emitter::store_number(const Variable& v) { store_number_at(v.type, address(v)); }

void Emitter::store_integer_at(Type type, const std::string& at) {
    switch (type) {
        case Type::LongInt:
        case Type::ULongInt: emit("movq %rax, " + at); break;
        case Type::Byte: emit("movb %al, " + at); break;
        case Type::Short:
        case Type::Word: emit("movw %ax, " + at); break;
        default: emit("movl %eax, " + at); break;
    }
}

void Emitter::store_text(const Variable& v) {
    if (v.storage == Storage::Result) {
        emit("movq %rax, " + address(v));
        emit("movl %edx, " + address(v, layout::kViewLength));
        return;
    }
    emit("movq %rax, %rdi");
    emit("leaq " + address(v) + ", %rsi");
    emit("call string_assign");
}

// A STRING FUNCTION's result: a fixed text as its view, any other text
// copied into the FUNCTION's own string first, where no later statement of
// the FUNCTION (nor a call it makes) can overwrite it.
void Emitter::store_result_text(const Variable& result, const Expr& value) {
    if (!is_fixed_text(value)) {
        if (result_record_.empty()) result_record_ = owned_string();
        emit("movq %rax, %rdi");
        emit("leaq " + result_record_ + "(%rip), %rsi");
        emit("call string_assign");
    }
    store_text(result);
}

void Emitter::eax_to_x87(Type type) {
    if (is_integer64(type)) return rax_to_x87(type);
    if (type == Type::Dword) {
        emit("movl %eax, %eax");
        emit(std::string("movq %rax, ") + cell);
        emit(std::string("fildq ") + cell);
    } else {
        emit(std::string("movl %eax, ") + cell);
        emit(std::string("fildl ") + cell);
    }
}

void Emitter::integer(const Expr& e) {
    // Integer variables and elements are exact, so they take the first way.
    if (is_integer_exact(e)) return integer_exact(e);
    if (e.kind == ExprKind::BuiltinCall && is_runtime_call(*e.builtin) && is_integer(e.type)) {
        // A built-in's integer result is exact in %eax already.
        call_builtin(*e.builtin, e.args);
        emit(e.type == Type::Dword ? "movl %eax, %eax" : "cltq");
        return;
    }
    if (direct_integer(e)) return;
    if (e.is_constant && e.constant == std::nearbyint(e.constant) && std::fabs(e.constant) < 9.2e18L) {
        int64_t value = static_cast<int64_t>(e.constant);
        bool small = value >= INT32_MIN && value <= INT32_MAX;
        emit(std::string(small ? "movq $" : "movabsq $") + std::to_string(value) + ", %rax");
        return;
    }
    number(e);
    emit(std::string("fistpq ") + cell);
    emit(std::string("movq ") + cell + ", %rax");
}

void Emitter::number(const Expr& e) {
    if (e.is_constant) return load_constant(e.constant);
    const ExprFacts& f = facts(e);
    if ((f.exact || is_guarded_integer(e)) && e.kind == ExprKind::Binary &&
        (e.op == TokenKind::KwMod || e.op == TokenKind::Backslash || is_relation(e.op) || e.op == TokenKind::KwAnd ||
         e.op == TokenKind::KwOr || e.op == TokenKind::KwXor)) {
        // Exact in registers, where they take a few instructions instead
        // of the x87's division, the runtime's compare or the wrap to 64 bits.
        auto in_registers = [&] {
            integer_into(e, 0, Width::Full64);
            emit(std::string("movq %rax, ") + cell);
            emit(std::string("fildq ") + cell);
        };
        if (f.exact) return in_registers();
        return unless_zero_divisor(in_registers, [&] { number(e); });
    }
    switch (e.kind) {
        case ExprKind::Variable: return load_variable(*e.variable);
        case ExprKind::Field: return load_field(e);
        case ExprKind::FunctionCall:
            call_procedure(*e.procedure, e.args);
            if (!is_float(e.type)) eax_to_x87(e.type);
            return;
        case ExprKind::BuiltinCall:
        case ExprKind::ObjectMember:
            if (direct_integer(e)) {
                emit(std::string("movq %rax, ") + cell);
                emit(std::string("fildq ") + cell);
                return;
            }
            if (e.variable) return memory_number(e);  // a MEMORY member
            builtin_value(e);
            if (is_runtime_call(*e.builtin) && !is_float(e.type)) eax_to_x87(e.type);
            return;
        case ExprKind::Unary:
            if (e.op == TokenKind::Minus) {
                number(*e.args[0]);
                emit("fchs");
                return;
            }
            // NOT: 1 for a zero operand, 0 for any other (a NaN included).
            number(*e.args[0]);
            emit("fldz");
            emit("fucomip %st(1), %st");
            emit("fstp %st(0)");
            emit("sete %al");
            emit("setnp %cl");
            emit("andb %cl, %al");
            emit("movzbl %al, %eax");
            eax_to_x87(Type::Integer);
            return;
        case ExprKind::Element: return load_element(e);
        case ExprKind::Binary:
            if (is_relation(e.op)) {
                RelationJumps jumps = compare(e);
                std::string set = std::string("set") + (jumps.when_true + 1);
                emit("testl %eax, %eax");
                emit(set + " %al");
                emit("movzbl %al, %eax");
                eax_to_x87(Type::Integer);
                return;
            }
            return binary_number(e);
        default: break;
    }
    QXC_INTERNAL_ERROR("an expression with no numeric value");
}

bool Emitter::x87_memory_form(const Expr& e, X87Memory& form) {
    if (e.is_constant) {
        form.integer = false;
        return !narrow_float_label(e.constant, form.width).empty();
    }
    Type type;
    if (e.kind == ExprKind::Variable) type = e.variable->type;
    else if (e.kind == ExprKind::Field && !e.of_element) type = e.field->type;
    else return false;
    switch (type) {
        case Type::Single: form = {false, 's'}; return true;
        case Type::Double: form = {false, 'l'}; return true;
        case Type::Short: form = {true, 's'}; return true;
        case Type::Integer: form = {true, 'l'}; return true;
        default: return false;
    }
}

std::string Emitter::x87_memory_operand(const Expr& e) {
    char width;
    if (e.is_constant) return narrow_float_label(e.constant, width) + "(%rip)";
    if (e.kind == ExprKind::Field) return field_address(e);
    return address(*e.variable);
}

namespace {

// The x87 operation of +, -, * or /; reversed, the memory operand is the
// left one (fsubr m: m - st(0)).
std::string x87_operation(TokenKind op, bool reversed) {
    switch (op) {
        case TokenKind::Plus: return "add";
        case TokenKind::Star: return "mul";
        case TokenKind::Minus: return reversed ? "subr" : "sub";
        default: return reversed ? "divr" : "div";
    }
}

}  // namespace

// Leaves left on st(0) and right on st(1), then combines them. An operand
// the x87 reads from memory is not loaded: the operation takes it as it
// is, which is the same value the load would give, so the result is the
// same to the last bit.
void Emitter::binary_number(const Expr& e) {
    const Expr& left = *e.args[0];
    const Expr& right = *e.args[1];
    if (e.op == TokenKind::Plus || e.op == TokenKind::Minus || e.op == TokenKind::Star || e.op == TokenKind::Slash) {
        X87Memory form;
        bool reversed = false;
        if (x87_memory_form(right, form)) {
            number(left);
        } else if (x87_memory_form(left, form) && !calls_procedure(right)) {
            // The left operand read after the right one is computed: nothing
            // there can change it.
            number(right);
            reversed = true;
        } else {
            form.width = 0;
        }
        if (form.width) {
            emit(std::string(form.integer ? "fi" : "f") + x87_operation(e.op, reversed) + form.width + " " +
                 x87_memory_operand(reversed ? left : right));
            return;
        }
    }
    number(left);
    int need = x87_need(right);
    if (need < kCallsOut && x87_held_ + 1 + need <= 8) {
        ++x87_held_;
        number(right);
        --x87_held_;
        emit("fxch");
    } else {
        push_x87();
        number(right);
        pop_x87();
    }
    auto round_both = [&] {
        emit("frndint");
        emit("fxch");
        emit("frndint");
        emit("fxch");
    };
    auto bitwise = [&](const char* instruction) {
        // Each operand rounded and wrapped to 64 bits as a LONGINT store.
        wrap64();
        emit("movq %rax, %rcx");
        wrap64();
        emit(std::string(instruction) + " %rcx, %rax");
        rax_to_x87(e.type);
    };
    switch (e.op) {
        case TokenKind::Plus: emit("fadd %st(1), %st"); break;
        case TokenKind::Minus: emit("fsub %st(1), %st"); break;
        case TokenKind::Star: emit("fmul %st(1), %st"); break;
        case TokenKind::Slash: emit("fdiv %st(1), %st"); break;
        case TokenKind::Backslash:
            // Both operands rounded, the quotient cut toward zero; a division
            // by zero stays infinite (or not a number), as with '/'.
            round_both();
            emit("fdiv %st(1), %st");
            emit("fstp %st(1)");
            emit("fnstcw qx_cell+8(%rip)");
            emit("movw qx_cell+8(%rip), %ax");
            emit("orw $0xC00, %ax");
            emit("movw %ax, qx_cell+10(%rip)");
            emit("fldcw qx_cell+10(%rip)");
            emit("frndint");
            emit("fldcw qx_cell+8(%rip)");
            return;
        case TokenKind::KwMod: {
            // Both operands rounded; the remainder has the dividend's sign.
            round_both();
            std::string again = new_label("remainder");
            label(again);
            emit("fprem");
            emit("fnstsw %ax");
            emit("testw $0x400, %ax");
            emit("jnz " + again);
            break;
        }
        case TokenKind::Caret:
            reserve_stack(32);
            emit("fstpt (%rsp)");
            emit("fstpt 16(%rsp)");
            emit("call float_power");
            release_stack(32);
            return;
        case TokenKind::KwAnd: return bitwise("andq");
        case TokenKind::KwOr: return bitwise("orq");
        case TokenKind::KwXor: return bitwise("xorq");
        default: break;
    }
    emit("fstp %st(1)");
}

RelationJumps Emitter::compare(const Expr& e) {
    const Expr& left = *e.args[0];
    const Expr& right = *e.args[1];
    if (left.type == Type::String) {
        // compare_text(right, left) gives the same sign as the numbers' compare.
        size_t kept = kept_live_;
        text(left);
        keep_text_before(left, right);
        reserve_stack(16);
        emit("movq %rax, (%rsp)");
        emit("movl %edx, 8(%rsp)");
        text(right);
        emit("movq %rax, %rdi");
        emit("movl %edx, %esi");
        emit("movq (%rsp), %rdx");
        emit("movl 8(%rsp), %ecx");
        release_stack(16);
        emit("call compare_text");
        kept_live_ = kept;
    } else {
        // compare_numbers(left, right): left loaded first, both in memory.
        reserve_stack(32);
        number(left);
        emit("fstpt (%rsp)");
        number(right);
        emit("fstpt 16(%rsp)");
        emit("call compare_numbers");
        release_stack(32);
    }
    return relation_jumps(e.op);
}

void Emitter::branch(const Expr& e, bool when, const std::string& target) {
    if (e.kind == ExprKind::Unary && e.op == TokenKind::KwNot) return branch(*e.args[0], !when, target);
    if (e.kind == ExprKind::Binary && is_integer_compare(e)) {
        RelationJumps jumps = integer_compare(e);
        emit(std::string(when ? jumps.when_true : jumps.when_false) + " " + target);
        return;
    }
    if (is_guarded_integer(e) || (facts(e).exact && e.kind == ExprKind::Binary)) {
        auto in_registers = [&] {
            if (is_relation(e.op)) {
                RelationJumps jumps = integer_compare(e);
                emit(std::string(when ? jumps.when_true : jumps.when_false) + " " + target);
                return;
            }
            bool narrow = facts(e).range.fits_int32();
            integer_into(e, 0, narrow ? Width::Low32 : Width::Full64);
            emit(narrow ? "testl %eax, %eax" : "testq %rax, %rax");
            emit((when ? "jnz " : "jz ") + target);
        };
        if (facts(e).exact) return in_registers();
        return unless_zero_divisor(in_registers, [&] { branch(e, when, target); });
    }
    if (e.kind == ExprKind::Binary && is_relation(e.op)) {
        RelationJumps jumps = compare(e);
        emit("testl %eax, %eax");
        emit(std::string(when ? jumps.when_true : jumps.when_false) + " " + target);
        return;
    }
    // Any other number: true when it is not zero (a NaN is not zero).
    number(e);
    emit("fldz");
    emit("fucomip %st(1), %st");
    emit("fstp %st(0)");
    if (when) {
        emit("jne " + target);
        emit("jp " + target);
    } else {
        std::string skip = new_label("nonzero");
        emit("jp " + skip);
        emit("je " + target);
        label(skip);
    }
}

void Emitter::text(const Expr& e) {
    switch (e.kind) {
        case ExprKind::StringLiteral:
            emit("leaq " + string_label(std::string(e.name)) + "(%rip), %rax");
            emit("movl $" + std::to_string(e.name.size()) + ", %edx");
            return;
        case ExprKind::Variable: {
                const Variable& v = *e.variable;
                if (v.type == Type::Variant) return variant_text(v);
                if (v.is_constant) {
                    emit("leaq " + string_label(v.text_constant) + "(%rip), %rax");
                    emit("movl $" + std::to_string(v.text_constant.size()) + ", %edx");
                } else if (v.storage == Storage::Result) {
                    emit("movq " + address(v) + ", %rax");
                    emit("movl " + address(v, layout::kViewLength) + ", %edx");
                } else {
                    std::string at = address(v);
                    emit("movq " + at + ", %rax");
                    emit("movl " + address(v, layout::kStringLength) + ", %edx");
                }
                return;
            }
        case ExprKind::Field: return field_text(e);
        case ExprKind::FunctionCall: return call_procedure(*e.procedure, e.args);
        case ExprKind::BuiltinCall:
        case ExprKind::ObjectMember: return builtin_value(e);
        case ExprKind::Element: return element_text(e);
        case ExprKind::Binary: {
            // a + b: joined by the runtime into a temporary.
            size_t kept = kept_live_;
            text(*e.args[0]);
            keep_text_before(*e.args[0], *e.args[1]);
            reserve_stack(16);
            emit("movq %rax, (%rsp)");
            emit("movl %edx, 8(%rsp)");
            text(*e.args[1]);
            emit("movl %edx, %ecx");
            emit("movq %rax, %rdx");
            emit("movq (%rsp), %rdi");
            emit("movl 8(%rsp), %esi");
            release_stack(16);
            emit("call concat_text");
            kept_live_ = kept;
            return;
        }
        default: break;
    }
    QXC_INTERNAL_ERROR("an expression with no text");
}

// A number's own text: unsigned and signed integers and floats each by
// their conversion.
void Emitter::text_of_number(const Expr& e) {
    if (is_float(e.type)) {
        number(e);
        reserve_stack(16);
        emit("fstpt (%rsp)");
        emit("call float_text");
        release_stack(16);
        return;
    }
    if (e.kind == ExprKind::Variable && is_integer64(e.type)) {
        if (!e.is_constant) return text_of_integer64(*e.variable);
    } else if (e.kind == ExprKind::Variable) {
        integer(e);
        emit("movl %eax, %edi");
        emit(is_unsigned(e.type) ? "call unsigned_text" : "call signed_text");
        return;
    }
    // Integer arithmetic is exact on the x87; the runtime prints the value
    // itself, so 2147483647 + 1 or -d of a large DWORD d do not wrap.
    number(e);
    reserve_stack(16);
    emit("fstpt (%rsp)");
    emit("call integer_value_text");
    release_stack(16);
}

void Emitter::builtin_value(const Expr& e) {
    const Builtin& b = *e.builtin;
    if (b.value_hook) return (this->*b.value_hook)(e);
    if (!is_runtime_call(b)) QXC_INTERNAL_ERROR(std::string(b.name) + " has neither a hook nor a runtime operation");
    call_builtin(b, e.args);
}

namespace {

// An argument that goes straight into its register when the call is made,
// with no slot: an integer constant, or a fixed text.
bool is_direct_argument(ArgKind kind, const Expr& a) {
    switch (kind) {
        case ArgKind::Int32:
        case ArgKind::Uint32:
        case ArgKind::FileNumber:
            return a.is_constant && a.constant == std::nearbyint(a.constant) && std::fabs(a.constant) < 9.2e18L;
        case ArgKind::Text:
        case ArgKind::TextData: return is_fixed_text(a);
        default: return false;
    }
}

}  // namespace

// Each argument is computed in source order into a 16-byte slot; then the
// integer and text arguments move to their registers and the floats to the
// bottom of the stack, in the order the operation takes them. Constants
// and fixed texts skip the slot.
void Emitter::call_builtin(const Builtin& b, const std::vector<ExprPtr>& args) {
    int32_t n = static_cast<int32_t>(args.size());
    int32_t floats = 0;
    bool all_direct = true;
    for (int32_t i = 0; i < n; ++i) {
        floats += b.params[i] == ArgKind::Float;
        all_direct = all_direct && is_direct_argument(b.params[i], *args[i]);
    }
    if (n == 0) {
        emit(std::string("call ") + b.runtime);
        return;
    }
    size_t kept = kept_live_;
    int32_t area = all_direct ? 0 : 16 * (n + floats);
    if (area) reserve_stack(area);
    int32_t base = 16 * floats;  // the slots sit above the float arguments
    for (int32_t i = 0; i < n; ++i) {
        const Expr& a = *args[i];
        std::string slot = std::to_string(base + 16 * i) + "(%rsp)";
        if (is_direct_argument(b.params[i], a)) continue;
        switch (b.params[i]) {
            case ArgKind::Float:
                number(a);
                emit("fstpt " + slot);
                break;
            case ArgKind::Text:
            case ArgKind::TextData:
                text(a);
                for (int32_t later = i + 1; later < n; ++later) {
                    if (keep_text_before(a, *args[later])) break;
                }
                emit("movq %rax, " + slot);
                emit("movl %edx, " + std::to_string(base + 16 * i + 8) + "(%rsp)");
                break;
            case ArgKind::TextOrCode:
                if (a.type == Type::String) {
                    text(a);
                    for (int32_t later = i + 1; later < n; ++later) {
                        if (keep_text_before(a, *args[later])) break;
                    }
                } else {
                    integer(a);
                    emit("movl %eax, %edi");
                    emit("call char_text");
                }
                emit("movq %rax, " + slot);
                break;
            case ArgKind::Array: break;  // its address goes straight to its register below
            case ArgKind::StringVariable:
                emit("leaq " + address(*a.variable) + ", %rax");
                emit("movq %rax, " + slot);
                break;
            default:
                integer(a);
                emit("movq %rax, " + slot);
                break;
        }
    }
    static const char* const kRegisters64[] = {"%rdi", "%rsi", "%rdx", "%rcx", "%r8", "%r9"};
    static const char* const kRegisters32[] = {"%edi", "%esi", "%edx", "%ecx", "%r8d", "%r9d"};
    int reg = 0;
    int32_t memory = 0;
    for (int32_t k = 0; k < n; ++k) {
        int32_t i = b.call_order[k];
        int32_t at = base + 16 * i;
        if (is_direct_argument(b.params[i], *args[i])) {
            const Expr& a = *args[i];
            if (a.is_constant) {
                auto low = static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(a.constant)));
                emit("movl $" + std::to_string(static_cast<int32_t>(low)) + ", " + kRegisters32[reg++]);
                continue;
            }
            std::string value = a.kind == ExprKind::StringLiteral ? std::string(a.name) : a.variable->text_constant;
            emit("leaq " + string_label(value) + "(%rip), " + kRegisters64[reg++]);
            if (b.params[i] == ArgKind::Text) emit("movl $" + std::to_string(value.size()) + ", " + kRegisters32[reg++]);
            continue;
        }
        switch (b.params[i]) {
            case ArgKind::Float:
                emit("fldt " + std::to_string(at) + "(%rsp)");
                emit("fstpt " + std::to_string(memory) + "(%rsp)");
                memory += 16;
                break;
            case ArgKind::Text:
                emit("movq " + std::to_string(at) + "(%rsp), " + kRegisters64[reg++]);
                emit("movl " + std::to_string(at + 8) + "(%rsp), " + kRegisters32[reg++]);
                break;
            case ArgKind::TextData:
            case ArgKind::TextOrCode:
                emit("movq " + std::to_string(at) + "(%rsp), " + kRegisters64[reg++]);
                break;
            case ArgKind::Array:
                emit("leaq " + address(*args[i]->variable) + ", " + kRegisters64[reg++]);
                break;
            case ArgKind::StringVariable:
                // The object of a method call is named in current_stream too.
                emit("movq " + std::to_string(at) + "(%rsp), " + kRegisters64[reg]);
                emit(std::string("movq ") + kRegisters64[reg++] + ", current_stream(%rip)");
                break;
            default:
                emit("movl " + std::to_string(at) + "(%rsp), " + kRegisters32[reg++]);
                break;
        }
    }
    if (b.form == BuiltinForm::Function && b.params[0] == ArgKind::Array) call_bound_query(b, *args[1]);
    else emit(std::string("call ") + b.runtime);
    if (area) release_stack(area);
    kept_live_ = kept;
}

// A SUB or FUNCTION call: each argument into its 16-byte slot, the first
// at the lowest address; BYREF arguments as addresses.
void Emitter::call_procedure(const Procedure& p, const std::vector<ExprPtr>& args) {
    size_t kept = kept_live_;
    int32_t area = 16 * static_cast<int32_t>(args.size());
    if (area) {
        reserve_stack(area);
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const Parameter& param = p.parameters[i];
        const Expr& a = *args[i];
        std::string slot = std::to_string(16 * i) + "(%rsp)";
        if (param.by_reference) {
            target_address(a);
            emit("movq %rax, " + slot);
        } else if (param.type == Type::String) {
            text(a);
            for (size_t later = i + 1; later < args.size(); ++later) {
                if (keep_text_before(a, *args[later])) break;
            }
            emit("movq %rax, " + slot);
            emit("movl %edx, " + std::to_string(16 * i + 8) + "(%rsp)");
        } else if (is_integer(param.type) && a.is_constant && is_integer_exact(a) &&
                   (!is_integer64(param.type) || facts(a).range.fits_int32())) {
            // Wrapped to the parameter's width as a store would.
            int64_t v = facts(a).range.low;
            switch (param.type) {
                case Type::Byte: emit("movb $" + std::to_string(static_cast<int8_t>(v)) + ", " + slot); break;
                case Type::Short:
                case Type::Word: emit("movw $" + std::to_string(static_cast<int16_t>(v)) + ", " + slot); break;
                case Type::LongInt:
                case Type::ULongInt: emit("movq $" + std::to_string(v) + ", " + slot); break;
                default: emit("movl $" + std::to_string(static_cast<int32_t>(v)) + ", " + slot); break;
            }
        } else if (is_integer(param.type) && is_integer_exact(a)) {
            integer_into(a, 0, is_integer64(param.type) ? Width::Full64 : Width::Low32);
            store_integer_at(param.type, slot);
        } else {
            number(a);
            store_number_at(param.type, slot);
        }
    }
    emit("call " + procedure_symbol(p));
    if (area) {
        release_stack(area);
    }
    kept_live_ = kept;
}

}  // namespace qxc
