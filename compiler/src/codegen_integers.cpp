// Integer expressions kept off the x87 unit.
//
// Every numeric expression means its value computed in extended precision.
// When all its leaves are integers and no value along the way can need more
// than 63 bits, that value is exact both on the x87 and in a 64-bit
// register, and rounding a stored result to nearest changes nothing; so the
// code computes it in %rax instead, and compares such operands with one
// instruction instead of the runtime's compare. What a program prints is the
// same either way.
#include <cmath>

#include "emitter.h"

namespace qxc {
namespace {

constexpr int kNotExact = 1000;

// Bits are magnitudes: a value of m bits has |value| <= 2^m. Exact in a
// 64-bit register (and on the x87) up to 62.
constexpr int kLargestExact = 62;

int type_bits(Type t) {
    switch (t) {
        case Type::Byte: return 8;
        case Type::Short: return 15;
        case Type::Word: return 16;
        case Type::Integer: return 31;
        case Type::Dword: return 32;
        default: return kNotExact;
    }
}

int constant_bits(long double value) {
    if (value != std::nearbyint(value) || std::fabs(value) >= 4.6e18L) return kNotExact;
    long double magnitude = std::fabs(value);
    int bits = 0;
    while (std::ldexp(1.0L, bits) < magnitude) ++bits;
    return bits;
}

}  // namespace

// The magnitude bits of e's exact value, or kNotExact when the integer
// path does not apply.
int Emitter::integer_bits(const Expr& e) const {
    if (e.is_constant) return constant_bits(e.constant);
    if (!is_integer(e.type)) return kNotExact;
    switch (e.kind) {
        case ExprKind::Variable: return e.variable->is_constant ? kNotExact : type_bits(e.variable->type);
        case ExprKind::FunctionCall:
            // A FUNCTION's integer result comes back in %eax.
            return type_bits(e.procedure->result_type);
        case ExprKind::Element:
            // Its address comes from a call; the element itself is exact.
            return e.variable ? type_bits(e.variable->type) : kNotExact;
        case ExprKind::Unary:
            if (e.op == TokenKind::Minus) return integer_bits(*e.args[0]);
            return kNotExact;
        case ExprKind::Binary: {
            if (is_relation(e.op)) {
                return is_integer_compare(e) ? 1 : kNotExact;
            }
            int a = integer_bits(*e.args[0]);
            int b = integer_bits(*e.args[1]);
            if (a >= kNotExact || b >= kNotExact) return kNotExact;
            switch (e.op) {
                case TokenKind::Plus:
                case TokenKind::Minus: return std::max(a, b) + 1;
                case TokenKind::Star: return a + b;  // kNotExact stays out of reach
                case TokenKind::KwMod:
                case TokenKind::Backslash: {
                    // Only by a constant that is not zero. The x87's remainder
                    // is always exact; its rounded quotient cuts to the same
                    // integer only while the operands are small.
                    const Expr& divisor = *e.args[1];
                    if (!divisor.is_constant || divisor.constant == 0 || a > kLargestExact) return kNotExact;
                    if (e.op == TokenKind::KwMod) return b;
                    return a <= 32 && b <= 32 ? a : kNotExact;
                }
                default: return kNotExact;
            }
        }
        default: return kNotExact;
    }
}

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

bool Emitter::is_integer_exact(const Expr& e) const { return integer_bits(e) <= kLargestExact; }

bool Emitter::is_integer_compare(const Expr& e) const {
    return e.args[0]->type != Type::String && integer_bits(*e.args[0]) <= kLargestExact &&
           integer_bits(*e.args[1]) <= kLargestExact;
}

// The exact value of an integer expression into %rax.
void Emitter::integer_exact(const Expr& e) {
    if (e.is_constant) {
        int64_t value = static_cast<int64_t>(e.constant);
        bool small = value >= INT32_MIN && value <= INT32_MAX;
        emit(std::string(small ? "movq $" : "movabsq $") + std::to_string(value) + ", %rax");
        return;
    }
    switch (e.kind) {
        case ExprKind::Variable: {
            const Variable& v = *e.variable;
            switch (v.type) {
                case Type::Byte: emit("movzbl " + address(v) + ", %eax"); return;
                case Type::Short: emit("movswq " + address(v) + ", %rax"); return;
                case Type::Word: emit("movzwl " + address(v) + ", %eax"); return;
                case Type::Integer: emit("movslq " + address(v) + ", %rax"); return;
                default: emit("movl " + address(v) + ", %eax"); return;
            }
        }
        case ExprKind::FunctionCall:
            call_procedure(*e.procedure, e.args);
            switch (e.procedure->result_type) {
                case Type::Dword:
                case Type::Byte:
                case Type::Word: emit("movl %eax, %eax"); return;
                default: emit("cltq"); return;
            }
        case ExprKind::Element: return integer_element(e);
        case ExprKind::Unary:
            integer_exact(*e.args[0]);
            emit("negq %rax");
            return;
        case ExprKind::Binary: {
            if (is_relation(e.op)) {
                const char* jump = integer_compare(e).when_true;
                emit(std::string("set") + (jump + 1) + " %al");
                emit("movzbl %al, %eax");
                return;
            }
            const Expr& right = *e.args[1];
            if (right.is_constant && e.op != TokenKind::KwMod && e.op != TokenKind::Backslash) {
                integer_exact(*e.args[0]);
                std::string value = std::to_string(static_cast<int64_t>(right.constant));
                bool small = right.constant >= INT32_MIN && right.constant <= INT32_MAX;
                if (!small) {
                    emit("movabsq $" + value + ", %rcx");
                    value = "%rcx";
                } else {
                    value = "$" + value;
                }
                switch (e.op) {
                    case TokenKind::Plus: emit("addq " + value + ", %rax"); return;
                    case TokenKind::Minus: emit("subq " + value + ", %rax"); return;
                    default: emit("imulq " + value + ", %rax"); return;
                }
            }
            integer_pair(*e.args[0], right);
            switch (e.op) {
                case TokenKind::Plus: emit("addq %rcx, %rax"); return;
                case TokenKind::Minus: emit("subq %rcx, %rax"); return;
                case TokenKind::Star: emit("imulq %rcx, %rax"); return;
                default:
                    // Truncating division; the remainder has the dividend's sign.
                    emit("cqto");
                    emit("idivq %rcx");
                    if (e.op == TokenKind::KwMod) emit("movq %rdx, %rax");
                    return;
            }
        }
        default: return;
    }
}

// Left into %rax and right into %rcx; left waits on the stack meanwhile.
void Emitter::integer_pair(const Expr& left, const Expr& right) {
    integer_exact(left);
    push_rax();
    integer_exact(right);
    emit("movq %rax, %rcx");
    pop_rax();
}

// %rax waits in a 16-byte slot of its own, so calls stay aligned.
void Emitter::push_rax() {
    emit("pushq %rax");
    emit("subq $8, %rsp");
    depth_ += 16;
}

void Emitter::pop_rax() {
    emit("addq $8, %rsp");
    emit("popq %rax");
    depth_ -= 16;
}

// Compares two exact integers as right against left, so the flags read as
// the runtime compare's sign(right - left) does and the jumps are the same.
RelationJumps Emitter::integer_compare(const Expr& e) {
    const Expr& left = *e.args[0];
    const Expr& right = *e.args[1];
    if (right.is_constant && right.constant >= INT32_MIN && right.constant <= INT32_MAX) {
        integer_exact(left);
        emit("movq $" + std::to_string(static_cast<int64_t>(right.constant)) + ", %rcx");
    } else {
        integer_pair(left, right);
    }
    emit("cmpq %rax, %rcx");
    return relation_jumps(e.op);
}

}  // namespace qxc
