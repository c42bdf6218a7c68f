// The facts of an expression, from its operands' facts: worked out once per
// node, bottom-up, and kept with the node.
#include "expression_facts.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "ast.h"
#include "builtins.h"

namespace qxc {
namespace {

// Values of magnitude up to 2^62 are exact in a 64-bit register and on the
// x87, and sums and products of two of them are still exact on the x87.
constexpr __int128 kLargestExact = __int128{1} << 62;

// Both ends are inclusive. The bounds tested are the true ones: ends that fit 64 bits have
// products of at most 2^126, which 128-bit arithmetic holds without wrapping.
bool within_exact(__int128 low, __int128 high) { return low >= -kLargestExact && high <= kLargestExact; }

// Takes 3.0 as 3..3 and refuses 2.5, infinities and NaN, which differs even from itself. The
// magnitude test has to come before the cast, because converting a value out of int64_t's reach is
// undefined.
bool constant_range(long double value, IntegerRange& range) {
    if (value != std::nearbyint(value) || std::fabs(value) > static_cast<long double>(kLargestExact)) return false;
    int64_t v = static_cast<int64_t>(value);
    range = {v, v};
    return true;
}

// Truncating division, as \ does it.
int64_t quotient(int64_t a, int64_t b) { return a / b; }

// The range means something when one of the flags is set; with neither set, nothing is claimed
// about the value. The two flags are never set together.
struct Exactness {
    bool exact = false;
    bool guarded = false;
    IntegerRange range;
};

// True when the range may be relied on, be it outright or on condition that the divisors are not
// 0.
bool integral(const ExprFacts& f) { return f.exact || f.guarded; }

// The largest absolute value in low..high, which must be in order: -3..2 gives 3, and 5..9 gives
// 9.
__int128 magnitude(__int128 low, __int128 high) { return std::max(-low, high); }

// The smallest n with -2^n <= low and high < 2^n.
int magnitude_bits(__int128 low, __int128 high) {
    // 0..255 and -256..0 both give 8, and 0..0 gives 0. Ends that fit int64_t stop the loop at 63
    // or sooner, so the shift stays well inside 128 bits.
    int n = 0;
    while (high >= (__int128{1} << n) || low < -(__int128{1} << n)) ++n;
    return n;
}

// Works out the result's range from the ends of the operands' ranges. Returning r untouched claims
// nothing, so unknown operands and operators fall out early; a guarded operand makes the result
// guarded too.
Exactness binary_exactness(const Expr& e, const ExprFacts& left, const ExprFacts& right) {
    Exactness r;
    if (!integral(left) || !integral(right)) return r;
    bool guarded = left.guarded || right.guarded;
    if (is_relation(e.op)) {
        // The flags tested above say nothing of the type: a constant operand gets them from its
        // constant alone. Texts are therefore turned away by type.
        if (e.args[0]->type == Type::String) return r;
        r.exact = !guarded;
        r.guarded = guarded;
        r.range = {0, 1};
        return r;
    }
    __int128 a = left.range.low, b = left.range.high, c = right.range.low, d = right.range.high;
    __int128 low, high;
    switch (e.op) {
        case TokenKind::Plus: low = a + c, high = b + d; break;
        // The smallest difference takes the largest right operand: 1..5 minus 2..3 gives -2..3.
        case TokenKind::Minus: low = a - d, high = b - c; break;
        case TokenKind::Star: {
            // Signs can put either extreme at any corner: -2..3 times -5..4 has the corner
            // products 10, -8, -15 and 12, so the range is -15..12.
            __int128 p[] = {a * c, a * d, b * c, b * d};
            low = *std::min_element(p, p + 4);
            high = *std::max_element(p, p + 4);
            break;
        }
        case TokenKind::KwAnd:
        case TokenKind::KwOr:
        case TokenKind::KwXor: {
            // The bits of two's complement values: the result needs no more
            // magnitude bits than the wider operand.
            if (e.type == Type::ULongInt) return r;
            int n = std::max(magnitude_bits(a, b), magnitude_bits(c, d));
            // With no negative operand, AND cannot exceed the smaller upper end, while OR and XOR
            // can fill the bits in use: 0..5 OR 0..8 needs four bits, giving 0..15. A possible
            // negative widens the result to both signs: -5..3 with 0..8 gives -16..15.
            if (a >= 0 && c >= 0) {
                low = 0;
                high = e.op == TokenKind::KwAnd ? std::min(b, d) : (__int128{1} << n) - 1;
            } else {
                low = -(__int128{1} << n);
                high = (__int128{1} << n) - 1;
            }
            break;
        }
        case TokenKind::KwMod:
        case TokenKind::Backslash: {
            // The x87's remainder is always exact; its quotient is cut to
            // the same integer while the operands are within 2^32. A divisor
            // that is no constant may be 0, so the result is only guarded.
            const Expr& divisor = *e.args[1];
            __int128 limit = __int128{1} << 32;
            if (e.op == TokenKind::Backslash && (a < -limit || b > limit || c < -limit || d > limit)) return r;
            if (!divisor.is_constant) {
                __int128 most = magnitude(c, d);
                // A divisor that can be nothing but 0 leaves no result to bound.
                if (most == 0) return r;
                guarded = true;
                if (e.op == TokenKind::KwMod) {
                    // A remainder takes the dividend's sign and stays below the divisor's
                    // magnitude, and it never goes further from 0 than the dividend. For -7..20
                    // MOD 1..5, most is 5 and the range is -4..4.
                    low = a >= 0 ? 0 : std::max<__int128>(a, 1 - most);
                    high = b <= 0 ? 0 : std::min<__int128>(b, most - 1);
                } else {
                    // Dividing by a whole number other than 0 cannot enlarge the magnitude, but
                    // the divisor's sign may flip the result: -3..10 gives -10..10.
                    high = magnitude(a, b);
                    low = -high;
                }
                break;
            }
            if (right.range.low != right.range.high || right.range.low == 0) return r;
            int64_t k = right.range.low;
            if (e.op == TokenKind::KwMod) {
                int64_t most = (k < 0 ? -(k + 1) : k - 1);  // |k| - 1 without overflow
                low = a >= 0 ? 0 : std::max<__int128>(a, -most);
                high = b <= 0 ? 0 : std::min<__int128>(b, most);
                break;
            }
            int64_t q1 = quotient(static_cast<int64_t>(a), k), q2 = quotient(static_cast<int64_t>(b), k);
            low = std::min(q1, q2);
            high = std::max(q1, q2);
            break;
        }
        default: return r;
    }
    if (!within_exact(low, high)) return r;
    r.exact = !guarded;
    r.guarded = guarded;
    r.range = {static_cast<int64_t>(low), static_cast<int64_t>(high)};
    return r;
}

// Searches from the back, so the entry added last wins when a variable is listed twice. The
// pointer leads into the vector and holds only while that is unchanged.
const IntegerRange* known_range(const Variable& v, const KnownRanges& ranges) {
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        if (it->variable == &v) return &it->range;
    }
    return nullptr;
}

// Whether the element's address is computed inline: its subscripts all
// come straight from registers.
bool inline_element(const Expr& e) {
    if (!e.variable || !is_inline_array(*e.variable)) return false;
    for (const auto& a : e.args) {
        // Reads the subscripts' kept facts directly, so facts_of must have visited them first, as
        // the operand loop in work_out does.
        if (!a->facts->exact || a->facts->integer_calls) return false;
    }
    return true;
}

// Visits the operands first, then settles exactness and range, then registers and x87 need. The
// order matters: the later steps read the flags and inline_address set by the earlier ones.
void work_out(const Expr& e, ExprFacts& f, const KnownRanges& ranges) {
    const ExprFacts* operand[2] = {nullptr, nullptr};
    bool any_integer_calls = false;
    uint8_t most_registers = 0;
    // A node that joins texts counts itself and adds its operands' joins, so (a + b) + c comes to
    // 2. The sum is kept in an int and capped afterwards, as a byte would wrap to a small number.
    int joins = e.kind == ExprKind::Binary && e.type == Type::String ? 1 : 0;
    for (size_t k = 0; k < e.args.size(); ++k) {
        if (!e.args[k]) continue;
        const ExprFacts& a = facts_of(*e.args[k], ranges);
        if (k < 2) operand[k] = &a;
        f.calls_procedure = f.calls_procedure || a.calls_procedure;
        f.calls_on_texts = f.calls_on_texts || a.calls_on_texts;
        any_integer_calls = any_integer_calls || a.integer_calls;
        most_registers = std::max(most_registers, a.registers);
        joins += a.joins;
    }
    f.joins = static_cast<uint8_t>(std::min(joins, 255));
    if (e.kind == ExprKind::FunctionCall) f.calls_procedure = f.calls_on_texts = true;
    if ((e.kind == ExprKind::BuiltinCall || e.kind == ExprKind::ObjectMember) && !e.builtin->keeps_texts) {
        f.calls_on_texts = true;
    }

    // Exactness and range.
    IntegerRange range;
    if (e.is_constant) {
        f.exact = constant_range(e.constant, range);
    } else if (is_integer(e.type)) {
        switch (e.kind) {
            case ExprKind::Variable:
                if (!e.variable->is_constant) {
                    const IntegerRange* known = known_range(*e.variable, ranges);
                    // A known range takes precedence over the type's. Without one, a 64-bit
                    // variable gets no claim, because type_range refuses its type.
                    f.exact = known ? (range = *known, true) : type_range(e.variable->type, range);
                }
                break;
            case ExprKind::FunctionCall: f.exact = type_range(e.procedure->result_type, range); break;
            case ExprKind::Element: f.exact = e.variable && type_range(e.variable->type, range); break;
            case ExprKind::Unary:
                if (e.op == TokenKind::Minus && integral(*operand[0])) {
                    f.exact = operand[0]->exact;
                    f.guarded = operand[0]->guarded;
                    // Negation swaps the ends: -3..7 becomes -7..3.
                    range = {-operand[0]->range.high, -operand[0]->range.low};
                }
                break;
            case ExprKind::Binary: {
                Exactness x = binary_exactness(e, *operand[0], *operand[1]);
                f.exact = x.exact;
                f.guarded = x.guarded;
                range = x.range;
                break;
            }
            default: break;
        }
    }
    // Without a flag the node keeps its default range of 0..0, which must not be read as a result.
    if (integral(f)) f.range = range;
    f.inline_address = e.kind == ExprKind::Element && inline_element(e);

    // Registers and calls of the integer path.
    bool is_element_inline = f.inline_address;
    if (!integral(f)) {
        f.integer_calls = true;
    } else if (e.is_constant || e.kind == ExprKind::Variable) {
        f.integer_calls = false;
        f.registers = 1;
    } else if (e.kind == ExprKind::Element) {
        f.integer_calls = !is_element_inline;
        f.registers = static_cast<uint8_t>(std::min(most_registers + 2, 255));
    } else if (e.kind == ExprKind::Unary) {
        f.integer_calls = any_integer_calls;
        f.registers = operand[0]->registers;
    } else if (e.kind == ExprKind::Binary) {
        f.integer_calls = any_integer_calls;
        uint8_t l = operand[0]->registers, r = operand[1]->registers;
        // Equal needs cost one more, because the first result occupies a register while the other
        // side is computed: 2 and 2 make 3. Unequal needs cost the larger, provided the costlier
        // side goes first: 3 and 1 stay at 3.
        f.registers = l == r ? static_cast<uint8_t>(std::min(l + 1, 255)) : std::max(l, r);
        if (e.op == TokenKind::KwMod || e.op == TokenKind::Backslash) f.registers = std::max<uint8_t>(f.registers, 3);
    } else {
        f.integer_calls = true;  // a FUNCTION's result
    }

    // x87 registers; a call wants the x87 stack empty.
    if (e.is_constant) {
        f.x87_need = 1;
    } else {
        switch (e.kind) {
            case ExprKind::Variable: f.x87_need = is_numeric(e.type) ? 1 : kX87CallsOut; break;
            case ExprKind::BuiltinCall:
                // kX87CallsOut is the largest value a byte holds, so taking the maximum also
                // carries an operand's call outward.
                f.x87_need = e.builtin->calls_out ? kX87CallsOut
                             : operand[0]       ? std::max<uint8_t>(operand[0]->x87_need, 2)
                                                : 1;
                break;
            case ExprKind::Element: f.x87_need = is_element_inline && is_numeric(e.type) ? 1 : kX87CallsOut; break;
            case ExprKind::Unary: {
                uint8_t need = operand[0]->x87_need;
                f.x87_need = e.op == TokenKind::KwNot ? std::max<uint8_t>(need, 2) : need;
                break;
            }
            case ExprKind::Binary: {
                if (is_relation(e.op) && f.exact && !f.integer_calls) {
                    f.x87_need = 1;  // compared in registers
                    break;
                }
                if (is_relation(e.op) || e.op == TokenKind::Caret) {
                    f.x87_need = kX87CallsOut;
                    break;
                }
                uint8_t l = operand[0]->x87_need, r = operand[1]->x87_need;
                // AND, OR and XOR wrap each operand with one register more (qx_wrap64).
                bool bitwise = e.op == TokenKind::KwAnd || e.op == TokenKind::KwOr || e.op == TokenKind::KwXor;
                // The left value stays on the stack while the right is computed, hence r + 1:
                // needs of 1 and 3 make 4, but 3 and 1 make 3. The test for kX87CallsOut must come
                // first, since 255 + 1 would wrap to 0 in a byte.
                f.x87_need = l == kX87CallsOut || r == kX87CallsOut ? kX87CallsOut
                                                                    : std::max<uint8_t>({l, uint8_t(r + 1), uint8_t(bitwise ? 3 : 2)});
                break;
            }
            default: f.x87_need = kX87CallsOut; break;
        }
    }
}

}  // namespace

// On false the range is left as it was.
bool type_range(Type t, IntegerRange& range) {
    switch (t) {
        case Type::Byte: range = {0, UINT8_MAX}; return true;
        case Type::Short: range = {INT16_MIN, INT16_MAX}; return true;
        case Type::Word: range = {0, UINT16_MAX}; return true;
        case Type::Integer: range = {INT32_MIN, INT32_MAX}; return true;
        case Type::Dword: range = {0, UINT32_MAX}; return true;
        default: return false;
    }
}

// The ranges count on the first call alone: later calls return the kept facts whatever ranges they
// pass. The first look at a node must therefore come with the ranges that hold where it stands.
const ExprFacts& facts_of(const Expr& e, const KnownRanges& ranges) {
    if (!e.facts) {
        auto facts = std::make_unique<ExprFacts>();
        work_out(e, *facts, ranges);
        e.facts = std::move(facts);
    }
    return *e.facts;
}

bool is_inline_array(const Variable& array) {
    return array.is_array &&
           (array.storage == Storage::Global || array.storage == Storage::Static || array.storage == Storage::Local) &&
           std::has_single_bit(array.array_shapes);
}

}  // namespace qxc
