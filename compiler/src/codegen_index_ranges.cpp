// The range a FOR loop's integer index keeps inside the body: from the
// start to the limit (the way the step goes), when the body can change the
// index neither by a statement nor by a call.
#include "emitter.h"

namespace qxc {
namespace {

bool calls_a_procedure(const Expr* e) {
    if (!e) return false;
    if (e->kind == ExprKind::FunctionCall) return true;
    for (const auto& a : e->args) {
        if (calls_a_procedure(a.get())) return true;
    }
    return false;
}

// A variable the statement may write: v itself, or a BYREF parameter,
// which may be v under another name.
bool may_be(const Expr& target, const Variable& v) {
    return target.kind == ExprKind::Variable && (target.variable == &v || target.variable->by_reference);
}

bool may_change(const Block& body, const Variable& v);

// Whether any part of a statement may change v: a call of a procedure
// anywhere, a write to v, or a nested statement that may.
class MayChange final : public StmtParts {
public:
    explicit MayChange(const Variable& v) : v_(v) {}
    bool found = false;

    void value(const Expr* e) override { found = found || calls_a_procedure(e); }
    // Whatever a statement names directly it may write.
    void target(const Expr* e) override { found = found || calls_a_procedure(e) || (e && may_be(*e, v_)); }
    void block(const Block& b) override { found = found || may_change(b, v_); }
    void assigns(const Variable* w) override { found = found || w == &v_ || w->by_reference; }
    void calls(const Procedure*) override { found = true; }

private:
    const Variable& v_;
};

bool may_change(const Block& body, const Variable& v) {
    for (const auto& s : body) {
        MayChange walk(v);
        s->parts(walk);
        if (walk.found) return true;
    }
    return false;
}

bool within(IntegerRange inner, IntegerRange outer) { return inner.low >= outer.low && inner.high <= outer.high; }

}  // namespace

// Start and limit must be exact and within the index's type: then the index
// is stored as the start and never passes the limit inside the body. The
// step's sign must be known, from its range.
bool Emitter::index_range(const ForStmt& loop, IntegerRange& range) const {
    const Variable& index = *loop.index;
    IntegerRange type;
    if (index.by_reference || !type_range(index.type, type)) return false;
    const ExprFacts& start = facts(*loop.start);
    const ExprFacts& limit = facts(*loop.limit);
    if (!start.exact || !limit.exact || !within(start.range, type) || !within(limit.range, type)) return false;
    int sign = 1;
    if (loop.step) {
        const ExprFacts& step = facts(*loop.step);
        if (!step.exact || (step.range.low <= 0 && step.range.high >= 0)) return false;
        sign = step.range.low > 0 ? 1 : -1;
    }
    if (may_change(loop.body, index)) return false;
    range = sign > 0 ? IntegerRange{start.range.low, limit.range.high} : IntegerRange{limit.range.low, start.range.high};
    if (range.high < range.low) range.high = range.low;  // no pass runs
    return true;
}

}  // namespace qxc
