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

bool statement_may_change(const Stmt& s, const Variable& v) {
    for (const auto& a : s.args) {
        if (calls_a_procedure(a.get())) return true;
    }
    for (const PrintItem& item : s.items) {
        if (calls_a_procedure(item.value.get())) return true;
    }
    if (calls_a_procedure(s.format.get())) return true;
    for (const Declaration& d : s.declarations) {
        if (calls_a_procedure(d.value.get())) return true;
        for (const ArrayBound& b : d.bounds) {
            if (calls_a_procedure(b.lower.get()) || calls_a_procedure(b.upper.get())) return true;
        }
    }
    for (const IfBranch& b : s.branches) {
        if (calls_a_procedure(b.condition.get()) || may_change(b.body, v)) return true;
    }
    switch (s.kind) {
        case StmtKind::Assign: return may_be(s.target(), v);
        case StmtKind::For:
            if (s.index == &v || s.index->by_reference) return true;
            return may_change(s.body, v);
        case StmtKind::While:
        case StmtKind::DoLoop: return may_change(s.body, v);
        case StmtKind::Call:
            if (s.procedure) return true;
            [[fallthrough]];
        case StmtKind::Input:
        case StmtKind::LineInput:
        case StmtKind::Swap:
        case StmtKind::Read:
        case StmtKind::FileLineInput:
        case StmtKind::FileInput:
            // Whatever they name directly they may write.
            for (const auto& a : s.args) {
                if (a && may_be(*a, v)) return true;
            }
            return false;
        case StmtKind::Select:
            for (const IfBranch& b : s.branches) {
                for (const CaseItem& item : b.cases) {
                    if (calls_a_procedure(item.value.get()) || calls_a_procedure(item.upper.get())) return true;
                }
            }
            return false;
        case StmtKind::If:
        case StmtKind::Print:
        case StmtKind::Exit:
        case StmtKind::Continue:
        case StmtKind::End:
        case StmtKind::Dim:
        case StmtKind::Const:
        case StmtKind::Definition:
        case StmtKind::Label:
        case StmtKind::Data:
        case StmtKind::Restore:
        case StmtKind::Redim:
        case StmtKind::FileOpen:
        case StmtKind::FilePrint:
        case StmtKind::FileSeek:
        case StmtKind::FileClose:
        case StmtKind::FileWrite:
        case StmtKind::Erase: return false;
    }
    return true;  // a statement this walk does not know
}

bool may_change(const Block& body, const Variable& v) {
    for (const auto& s : body) {
        if (statement_may_change(*s, v)) return true;
    }
    return false;
}

bool within(IntegerRange inner, IntegerRange outer) { return inner.low >= outer.low && inner.high <= outer.high; }

}  // namespace

// Start and limit must be exact and within the index's type: then the index
// is stored as the start and never passes the limit inside the body. The
// step's sign must be known, from its range.
bool Emitter::index_range(const Stmt& loop, IntegerRange& range) const {
    const Variable& index = *loop.index;
    IntegerRange type;
    if (index.by_reference || !type_range(index.type, type)) return false;
    const ExprFacts& start = facts(loop.start());
    const ExprFacts& limit = facts(loop.limit());
    if (!start.exact || !limit.exact || !within(start.range, type) || !within(limit.range, type)) return false;
    int sign = 1;
    if (loop.has_step) {
        const ExprFacts& step = facts(loop.step());
        if (!step.exact || (step.range.low <= 0 && step.range.high >= 0)) return false;
        sign = step.range.low > 0 ? 1 : -1;
    }
    if (may_change(loop.body, index)) return false;
    range = sign > 0 ? IntegerRange{start.range.low, limit.range.high} : IntegerRange{limit.range.low, start.range.high};
    if (range.high < range.low) range.high = range.low;  // no pass runs
    return true;
}

}  // namespace qxc
