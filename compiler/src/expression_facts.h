// Facts about an expression that the code generator reads more than once:
// worked out on its first look at a node and kept on the node.
#ifndef QXC_EXPRESSION_FACTS_H
#define QXC_EXPRESSION_FACTS_H

#include <cstdint>
#include <vector>

#include "node_pool.h"
#include "types.h"

namespace qxc {

struct Expr;
struct Variable;

// A value known to lie in low..high.
struct IntegerRange {
    int64_t low = 0;
    int64_t high = 0;
    bool fits_int32() const { return low >= INT32_MIN && high <= INT32_MAX; }
};

// What an integer variable holds where the program cannot change it: the
// index of a FOR loop inside its body.
struct KnownRange {
    const Variable* variable;
    IntegerRange range;
};
using KnownRanges = std::vector<KnownRange>;

struct ExprFacts {
    // An integer whose value is exact in a 64-bit register (and on the x87):
    // every value along the way lies in range of magnitude below 2^62.
    bool exact = false;
    // Not exact only because a divisor that is no constant may be 0: an
    // exact integer in range whenever every such divisor is not 0.
    bool guarded = false;
    // Computing it in registers calls out (or goes through the x87), so the
    // caller-saved registers do not survive it.
    bool integer_calls = true;
    bool calls_procedure = false;    // a FUNCTION of the program is called
    bool calls_on_texts = false;     // a call that may reuse runtime texts or change a variable
    uint8_t joins = 0;               // string joins, up to 255
    uint8_t x87_need = 0;            // x87 registers, kX87CallsOut when it calls out
    bool inline_address = false;     // an element whose address is computed in registers
    uint8_t registers = 1;           // scratch registers the integer path takes
    IntegerRange range;              // exact or guarded: where the value lies

    // Made for the nodes the code generator looks at, from a pool as the
    // nodes are: only it needs them.
    static void* operator new(size_t) { return node_pool<ExprFacts>().allocate(); }
    static void operator delete(void* p) { node_pool<ExprFacts>().release(p); }
};

constexpr uint8_t kX87CallsOut = 255;

// The values an integer type of 32 bits or fewer holds; false for others.
bool type_range(Type t, IntegerRange& range);

// The facts of e (and of its operands), the ranges in force where e stands.
const ExprFacts& facts_of(const Expr& e, const KnownRanges& ranges);

// Whether an element of the array is addressed by code of its own instead
// of the runtime's array_element: its dimension count is known and its
// descriptor is the array's own (not a parameter's).
bool is_inline_array(const Variable& array);

}  // namespace qxc

#endif
