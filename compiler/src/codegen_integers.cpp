// Integer expressions kept off the x87 unit.
//
// Every numeric expression means its value computed in extended precision.
// When all its leaves are integers and no value along the way can need more
// than 62 bits (expression_facts.cpp), that value is exact both on the x87
// and in a 64-bit register, and rounding a stored result to nearest changes
// nothing; so the code computes it in registers instead, and compares such
// operands with one instruction instead of the runtime's compare. What a
// program prints is the same either way.
//
// Operands go into scratch registers by depth: the value of a node at depth
// r lands in register r and its operands use r and the ones above. Values
// whose range fits 32 bits are computed with 32-bit instructions; so are
// sums, differences and products of which only the low 32 bits are kept.
#include <bit>
#include <cmath>

#include "emitter.h"

namespace qxc {
namespace {

std::string number_text(int64_t v) { return std::to_string(v); }

bool fits_int32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The relation with its operands exchanged: a < b is b > a.
TokenKind mirrored(TokenKind op) {
    switch (op) {
        case TokenKind::Less: return TokenKind::Greater;
        case TokenKind::Greater: return TokenKind::Less;
        case TokenKind::LessEqual: return TokenKind::GreaterEqual;
        case TokenKind::GreaterEqual: return TokenKind::LessEqual;
        default: return op;
    }
}

// The magnitude bits n of a range: -2^n <= low and high < 2^n.
int range_bits(IntegerRange range) {
    int n = 1;
    while (n < 63 && (range.high >= (int64_t{1} << n) || range.low < -(int64_t{1} << n))) ++n;
    return n;
}

}  // namespace

const char* widening_load32(Type t) {
    switch (t) {
        case Type::Byte: return "movzbl";
        case Type::Short: return "movswl";
        case Type::Word: return "movzwl";
        default: return "movl";
    }
}

const char* widening_load64(Type t) {
    switch (t) {
        case Type::Byte: return "movzbq";
        case Type::Short: return "movswq";
        case Type::Word: return "movzwq";
        case Type::Integer: return "movslq";
        default: return "movl";  // a DWORD: writing the 32-bit register clears the upper half
    }
}

bool Emitter::is_integer_exact(const Expr& e) const { return facts(e).exact; }

bool Emitter::is_integer_compare(const Expr& e) const {
    return is_relation(e.op) && e.args[0]->type != Type::String && facts(*e.args[0]).exact &&
           facts(*e.args[1]).exact;
}

// The exact value of an integer expression into %rax.
void Emitter::integer_exact(const Expr& e) { integer_into(e, 0, Width::Full64); }

// A value or a memory operand of width w loaded into scratch register r.
void Emitter::load_integer(Type type, const std::string& at, int r, Width w) {
    if (w == Width::Low32) {
        emit(std::string(widening_load32(type)) + " " + at + ", " + kScratch[r].d);
    } else {
        emit(std::string(widening_load64(type)) + " " + at + ", " + (type == Type::Dword ? kScratch[r].d : kScratch[r].q));
    }
}

// Registers 0 to r-1 kept on the machine stack while something that calls
// out runs; an odd count is padded so calls stay aligned.
int Emitter::save_scratch(int r) {
    for (int k = 0; k < r; ++k) emit(std::string("pushq ") + kScratch[k].q);
    int bytes = 8 * r;
    if (r % 2) {
        emit("subq $8, %rsp");
        bytes += 8;
    }
    depth_ += bytes;
    return bytes;
}

void Emitter::restore_scratch(int r, int bytes) {
    if (r % 2) emit("addq $8, %rsp");
    for (int k = r - 1; k >= 0; --k) emit(std::string("popq ") + kScratch[k].q);
    depth_ -= bytes;
}

// e's exact value into scratch register r: the whole 64-bit value, or only
// its low 32 bits (the rest of the register undefined).
void Emitter::integer_into(const Expr& e, int r, Width w) {
    const ExprFacts& f = facts(e);
    if (!f.exact && !(f.guarded && !zero_divisor_label_.empty())) {
        QXC_INTERNAL_ERROR("an inexact expression computed as an exact integer");
    }
    if (r > 0 && (f.integer_calls || r + f.registers > kScratchCount - 1)) {
        int bytes = save_scratch(r);
        integer_into(e, 0, w);
        emit(std::string("movq %rax, ") + kScratch[r].q);
        restore_scratch(r, bytes);
        return;
    }
    const ScratchRegister& reg = kScratch[r];
    if (e.is_constant) {
        int64_t v = f.range.low;
        if (v == 0) emit(std::string("xorl ") + reg.d + ", " + reg.d);
        else if (w == Width::Low32) emit("movl $" + number_text(static_cast<int32_t>(v)) + ", " + reg.d);
        else if (fits_int32(v)) emit("movq $" + number_text(v) + ", " + reg.q);
        else emit("movabsq $" + number_text(v) + ", " + reg.q);
        return;
    }
    switch (e.kind) {
        case ExprKind::Variable: return load_integer(e.variable->type, address(*e.variable), r, w);
        case ExprKind::FunctionCall:
            call_procedure(*e.procedure, e.args);
            if (w == Width::Full64) {
                switch (e.procedure->result_type) {
                    case Type::Dword:
                    case Type::Byte:
                    case Type::Word: emit("movl %eax, %eax"); return;
                    default: emit("cltq"); return;
                }
            }
            return;
        case ExprKind::Element:
            if (!f.inline_address) return integer_element(e);
            element_address_into(e, r);
            return load_integer(e.variable->type, std::string("(") + reg.q + ")", r, w);
        case ExprKind::Unary:
            integer_into(*e.args[0], r, w);
            emit(std::string(w == Width::Low32 ? "negl " : "negq ") + (w == Width::Low32 ? reg.d : reg.q));
            return;
        case ExprKind::Binary:
            if (is_relation(e.op)) {
                const char* jump = integer_compare(e, r).when_true;
                emit(std::string("set") + (jump + 1) + " " + reg.b);
                emit(std::string("movzbl ") + reg.b + ", " + reg.d);
                return;
            }
            if (e.op == TokenKind::KwMod || e.op == TokenKind::Backslash) {
                return e.args[1]->is_constant ? divide_by_constant(e, r) : divide_by_variable(e, r, w);
            }
            return arithmetic(e, r, w);
        default: QXC_INTERNAL_ERROR("an exact integer of no kind the registers compute");
    }
}

// An operand of a two-operand instruction of width w: an immediate, a
// variable in memory, or else the value loaded into scratch register r.
std::string Emitter::integer_operand(const Expr& e, int r, Width w) {
    const ExprFacts& f = facts(e);
    if (e.is_constant && (w == Width::Low32 || fits_int32(f.range.low))) {
        return "$" + number_text(w == Width::Low32 ? static_cast<int32_t>(f.range.low) : f.range.low);
    }
    if (e.kind == ExprKind::Variable && w == Width::Low32 &&
        (e.variable->type == Type::Integer || e.variable->type == Type::Dword)) {
        return address(*e.variable);
    }
    integer_into(e, r, w);
    return w == Width::Low32 ? kScratch[r].d : kScratch[r].q;
}

bool Emitter::is_integer_operand(const Expr& e, Width w) const {
    if (e.is_constant) return w == Width::Low32 || fits_int32(facts(e).range.low);
    return e.kind == ExprKind::Variable && w == Width::Low32 &&
           (e.variable->type == Type::Integer || e.variable->type == Type::Dword);
}

// +, - and *: in 32-bit instructions when only the low half is wanted or
// every value fits 32 bits, else in 64-bit ones.
void Emitter::arithmetic(const Expr& e, int r, Width w) {
    const Expr& left = *e.args[0];
    const Expr& right = *e.args[1];
    Width inner = w;
    bool widen = false;
    if (w == Width::Full64 && facts(e).range.fits_int32() && facts(left).range.fits_int32() &&
        facts(right).range.fits_int32()) {
        inner = Width::Low32;
        widen = true;
    }
    bool narrow = inner == Width::Low32;
    const char* name = e.op == TokenKind::Plus    ? "add"
                       : e.op == TokenKind::Minus ? "sub"
                       : e.op == TokenKind::Star  ? "imul"
                       : e.op == TokenKind::KwAnd ? "and"
                       : e.op == TokenKind::KwOr  ? "or"
                                                  : "xor";
    std::string instruction = std::string(name) + (narrow ? "l " : "q ");
    const char* target = narrow ? kScratch[r].d : kScratch[r].q;
    const ExprFacts& lf = facts(left);
    const ExprFacts& rf = facts(right);
    // The operand that takes more registers goes first where the order
    // cannot matter (neither calls out); a sum or product takes a plain
    // left operand straight from memory or as an immediate.
    bool commutative = e.op != TokenKind::Minus;
    bool swap = !lf.integer_calls && !rf.integer_calls && !is_integer_operand(right, inner) &&
                (commutative ? is_integer_operand(left, inner) || rf.registers > lf.registers
                             : rf.registers > lf.registers);
    const Expr* constant = left.is_constant ? &left : right.is_constant ? &right : nullptr;
    const Expr* other = constant == &left ? &right : &left;
    if (e.op == TokenKind::Star && constant && !other->is_constant && is_integer_operand(*constant, inner) &&
        is_integer_operand(*other, inner)) {
        // A variable times a constant: one three-operand multiply.
        emit(instruction + integer_operand(*constant, r, inner) + ", " + integer_operand(*other, r, inner) + ", " + target);
    } else if (!swap) {
        integer_into(left, r, inner);
        std::string operand = integer_operand(right, r + 1, inner);
        if (e.op == TokenKind::Star && operand[0] == '$') emit(instruction + operand + ", " + target + ", " + target);
        else emit(instruction + operand + ", " + target);
    } else if (commutative) {
        integer_into(right, r, inner);
        std::string operand = integer_operand(left, r + 1, inner);
        if (e.op == TokenKind::Star && operand[0] == '$') emit(instruction + operand + ", " + target + ", " + target);
        else emit(instruction + operand + ", " + target);
    } else {
        // left - right with right first: right, negated, plus left.
        integer_into(right, r, inner);
        emit(std::string(narrow ? "negl " : "negq ") + target);
        emit(std::string(narrow ? "addl " : "addq ") + integer_operand(left, r + 1, inner) + ", " + target);
    }
    if (widen && facts(e).range.low < 0) emit(std::string("movslq ") + kScratch[r].d + ", " + kScratch[r].q);
}

// x \ k and x MOD k for a constant k: the quotient cut toward zero, the
// remainder with the dividend's sign (x - k * (x \ k)). A dividend within
// 32 bits is divided by multiplying with a rounded-up reciprocal of |k|,
// exact for every dividend in its range; a wider one by idivq.
void Emitter::divide_by_constant(const Expr& e, int r) {
    const Expr& dividend = *e.args[0];
    const IntegerRange x = facts(dividend).range;
    const int64_t k = facts(*e.args[1]).range.low;
    const bool modulo = e.op == TokenKind::KwMod;
    const uint64_t magnitude = k < 0 ? 0 - static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
    const int n = range_bits(x);
    if (n > 31 || magnitude >= (uint64_t{1} << 31)) {
        int bytes = r > 0 ? save_scratch(r) : 0;
        integer_into(dividend, 0, Width::Full64);
        if (fits_int32(k)) emit("movq $" + number_text(k) + ", %rcx");
        else emit("movabsq $" + number_text(k) + ", %rcx");
        emit("cqto");
        emit("idivq %rcx");
        if (modulo) emit("movq %rdx, %rax");
        if (r > 0) {
            emit(std::string("movq %rax, ") + kScratch[r].q);
            restore_scratch(r, bytes);
        }
        return;
    }
    // The dividend in register r as a 64-bit value, the quotient built
    // beside it; the result ends in r.
    const char* xq = kScratch[r].q;
    const char* qq = kScratch[r + 1].q;
    integer_into(dividend, r, Width::Full64);
    const bool negative = x.low < 0;
    if (magnitude == 1) {
        if (modulo) emit(std::string("xorl ") + kScratch[r].d + ", " + kScratch[r].d);
        else if (k < 0) emit(std::string("negq ") + xq);
        return;
    }
    const int l = std::bit_width(magnitude - 1);  // 2^(l-1) < |k| <= 2^l
    const std::string low_mask = number_text(static_cast<int64_t>(magnitude - 1));
    if (std::has_single_bit(magnitude)) {
        if (!negative) {
            if (modulo) emit("andq $" + low_mask + ", " + xq);
            else emit("sarq $" + number_text(l) + ", " + xq);
        } else {
            // A negative dividend is biased by |k| - 1 so the shift cuts toward zero.
            emit("leaq " + low_mask + "(" + xq + "), " + qq);
            emit(std::string("testq ") + xq + ", " + xq);
            emit(std::string("cmovnsq ") + xq + ", " + qq);
            if (modulo) {
                emit("andq $-" + number_text(static_cast<int64_t>(magnitude)) + ", " + qq);
                emit(std::string("subq ") + qq + ", " + xq);
                return;
            }
            emit("sarq $" + number_text(l) + ", " + qq);
            emit(std::string("movq ") + qq + ", " + xq);
        }
        if (!modulo && k < 0) emit(std::string("negq ") + xq);
        return;
    }
    // For |x| within n bits, floor(x * m / 2^s) with m = ceil(2^s / |k|) and
    // s = n + l is floor(x / |k|): the error stays below 1/|k|. A negative x
    // gets 1 added, which makes it the cut toward zero since |k| is no power
    // of 2. |x| * m stays below 2^63.
    const int s = n + l;
    const unsigned __int128 power = static_cast<unsigned __int128>(1) << s;
    const uint64_t m = static_cast<uint64_t>((power + magnitude - 1) / magnitude);
    if (m <= static_cast<uint64_t>(INT32_MAX)) {
        emit("imulq $" + number_text(static_cast<int64_t>(m)) + ", " + xq + ", " + qq);
    } else {
        emit("movl $" + number_text(static_cast<int64_t>(m)) + ", " + kScratch[r + 1].d);
        emit(std::string("imulq ") + xq + ", " + qq);
    }
    emit("sarq $" + number_text(s) + ", " + qq);
    if (negative) {
        emit(std::string("btq $63, ") + xq);
        emit(std::string("adcq $0, ") + qq);
    }
    if (modulo) {
        emit("imulq $" + number_text(static_cast<int64_t>(magnitude)) + ", " + qq + ", " + qq);
        emit(std::string("subq ") + qq + ", " + xq);
        return;
    }
    if (k < 0) emit(std::string("negq ") + qq);
    emit(std::string("movq ") + qq + ", " + xq);
}

// x \ y and x MOD y for a y that is no constant: idiv, the quotient cut
// toward zero and the remainder with the dividend's sign as the x87 gives
// them. A y of 0 leaves for the slow way, unless its range excludes 0.
void Emitter::divide_by_variable(const Expr& e, int r, Width w) {
    const Expr& dividend = *e.args[0];
    const Expr& divisor = *e.args[1];
    const IntegerRange x = facts(dividend).range;
    const IntegerRange y = facts(divisor).range;
    // 32-bit idiv traps only on -2^31 / -1; wider values stay below 2^62.
    const bool narrow = x.fits_int32() && y.fits_int32() && !(x.low == INT32_MIN && y.low <= -1 && y.high >= -1);
    const Width inner = narrow ? Width::Low32 : Width::Full64;
    int bytes = r > 0 ? save_scratch(r) : 0;
    integer_into(dividend, 0, inner);
    integer_into(divisor, 1, inner);
    if (y.low <= 0 && y.high >= 0) {
        if (zero_divisor_label_.empty()) QXC_INTERNAL_ERROR("a division by a variable outside a guarded value");
        emit(narrow ? "testl %ecx, %ecx" : "testq %rcx, %rcx");
        if (depth_ == zero_divisor_depth_) {
            emit("jz " + zero_divisor_label_);
        } else {
            std::string divide = new_label("divide");
            emit("jnz " + divide);
            emit("addq $" + std::to_string(depth_ - zero_divisor_depth_) + ", %rsp");
            emit("jmp " + zero_divisor_label_);
            label(divide);
        }
    }
    emit(narrow ? "cltd" : "cqto");
    emit(narrow ? "idivl %ecx" : "idivq %rcx");
    if (e.op == TokenKind::KwMod) emit(narrow ? "movl %edx, %eax" : "movq %rdx, %rax");
    if (narrow && w == Width::Full64) emit("cltq");
    if (r > 0) {
        emit(std::string("movq %rax, ") + kScratch[r].q);
        restore_scratch(r, bytes);
    }
}

bool Emitter::is_guarded_integer(const Expr& e) const {
    const ExprFacts& f = facts(e);
    return f.guarded && !f.calls_procedure && !in_zero_divisor_code_ && zero_divisor_label_.empty();
}

void Emitter::unless_zero_divisor(const std::function<void()>& fast, const std::function<void()>& slow) {
    std::string zero = new_label("zero_divisor");
    std::string done = new_label("divided");
    zero_divisor_label_ = zero;
    zero_divisor_depth_ = depth_;
    fast();
    zero_divisor_label_.clear();
    emit("jmp " + done);
    label(zero);
    in_zero_divisor_code_ = true;
    slow();
    in_zero_divisor_code_ = false;
    label(done);
}

// Compares two exact integers; the flags read as left compared with right.
RelationJumps Emitter::integer_compare(const Expr& e, int r) {
    const Expr* left = e.args[0].get();
    const Expr* right = e.args[1].get();
    Width w = facts(*left).range.fits_int32() && facts(*right).range.fits_int32() ? Width::Low32 : Width::Full64;
    // The flags hold left - right: the sign the runtime's compare gives,
    // sign(right - left), seen from the other side.
    TokenKind op = mirrored(e.op);
    if (!facts(*left).integer_calls && !facts(*right).integer_calls && is_integer_operand(*left, w) &&
        !is_integer_operand(*right, w)) {
        std::swap(left, right);
        op = mirrored(op);
    }
    if (left->is_constant && !right->is_constant && is_integer_operand(*right, w)) {
        std::swap(left, right);
        op = mirrored(op);
    }
    const char* cmp = w == Width::Low32 ? "cmpl " : "cmpq ";
    if (!left->is_constant && is_integer_operand(*left, w) &&
        (right->is_constant || !is_integer_operand(*right, w)) && !facts(*right).calls_procedure) {
        // A variable compared in memory; the right operand computed first
        // cannot change it.
        std::string operand = integer_operand(*right, r, w);
        emit(cmp + operand + ", " + address(*left->variable));
        return relation_jumps(op);
    }
    integer_into(*left, r, w);
    std::string operand = integer_operand(*right, r + 1, w);
    emit(cmp + operand + ", " + (w == Width::Low32 ? kScratch[r].d : kScratch[r].q));
    return relation_jumps(op);
}

// target = value for an integer target: the low bits of the exact value;
// target = target + v and target = target - v change it in place.
void Emitter::store_exact_integer(const Variable& target, const Expr& value) {
    if (is_integer64(target.type)) {
        integer_into(value, 0, Width::Full64);
        store_integer_at(target.type, address(target));
        return;
    }
    const char* suffix = target.type == Type::Byte                                   ? "b "
                         : target.type == Type::Short || target.type == Type::Word ? "w "
                                                                                    : "l ";
    int sized = target.type == Type::Byte ? 2 : target.type == Type::Short || target.type == Type::Word ? 1 : 0;
    auto cut = [&](int64_t v) {
        return "$" + number_text(sized == 2 ? static_cast<int8_t>(v)
                                 : sized == 1 ? static_cast<int16_t>(v)
                                              : static_cast<int32_t>(v));
    };
    if (value.is_constant) {
        emit(std::string("mov") + suffix + cut(facts(value).range.low) + ", " + address(target));
        return;
    }
    if (value.kind == ExprKind::Binary && (value.op == TokenKind::Plus || value.op == TokenKind::Minus)) {
        const Expr& left = *value.args[0];
        const Expr& right = *value.args[1];
        auto is_target = [&](const Expr& x) { return x.kind == ExprKind::Variable && x.variable == &target; };
        const Expr* other = is_target(left) ? &right : value.op == TokenKind::Plus && is_target(right) ? &left : nullptr;
        if (other && !facts(*other).calls_procedure) {
            std::string operand;
            if (other->is_constant) {
                operand = cut(facts(*other).range.low);
            } else {
                integer_into(*other, 0, Width::Low32);
                const char* names[] = {"%eax", "%ax", "%al"};
                operand = names[sized];
            }
            emit(std::string(value.op == TokenKind::Plus ? "add" : "sub") + suffix + operand + ", " + address(target));
            return;
        }
    }
    integer_into(value, 0, Width::Low32);
    store_integer_at(target.type, address(target));
}

}  // namespace qxc
