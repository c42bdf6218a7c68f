// SELECT CASE: the value is computed once and kept where nothing the CASE
// values compute can change it; the CASEs' values are tried in order, each
// compared with the kept value as the language's relations compare, and
// the first CASE with a value that matches runs.
#include "emitter.h"

namespace qxc {

template <>
void Emitter::emit_statement(const SelectStmt& s) {
    size_t kept = kept_live_;
    Selector selector = keep_selector(s);
    std::string end = new_label("select_end");
    for (const IfBranch& b : s.branches) {
        std::string next = new_label("case");
        if (!b.cases.empty()) {
            std::string body = new_label("case_body");
            for (size_t i = 0; i < b.cases.size(); ++i) {
                const CaseItem& item = b.cases[i];
                bool last = i + 1 == b.cases.size();
                std::string fail = last ? next : new_label("case_value");
                if (item.upper) {
                    compare_with_selector(TokenKind::GreaterEqual, *item.value, selector, fail);
                    compare_with_selector(TokenKind::LessEqual, *item.upper, selector, fail);
                } else {
                    compare_with_selector(item.relation, *item.value, selector, fail);
                }
                if (!last) {
                    emit("jmp " + body);
                    label(fail);
                }
            }
            label(body);
        }
        block(b.body);
        emit("jmp " + end);
        label(next);
    }
    label(end);
    kept_live_ = kept;
}

// A STRING variable is read again at each compare when no CASE value calls
// a FUNCTION (nothing else can assign it); any other text is copied into a
// string the code owns, which a call of the procedure inside itself does
// not disturb; a number waits in the frame.
Emitter::Selector Emitter::keep_selector(const SelectStmt& s) {
    const Expr& value = *s.value;
    Selector selector;
    if (value.type == Type::String) {
        selector.kind = Type::String;
        const Variable* v = value.kind == ExprKind::Variable ? value.variable : nullptr;
        bool calls = false;
        for (const IfBranch& b : s.branches) {
            for (const CaseItem& item : b.cases)
                calls = calls || calls_procedure(*item.value) || (item.upper && calls_procedure(*item.upper));
        }
        if (v && v->type == Type::String && !v->is_constant && v->storage != Storage::Result && !calls) {
            selector.variable = v;
            return selector;
        }
        text(value);
        if (kept_live_ == kept_slots_.size()) kept_slots_.push_back(owned_string());
        selector.at = kept_slots_[kept_live_++];
        emit("movq %rax, %rdi");
        emit("leaq " + selector.at + "(%rip), %rsi");
        emit("call string_assign");
        return selector;
    }
    if (is_integer_exact(value)) {
        selector.kind = Type::Integer;
        selector.at = std::to_string(frame_slot(8)) + "(%rbp)";
        integer_exact(value);
        emit("movq %rax, " + selector.at);
        return selector;
    }
    selector.at = std::to_string(frame_slot(10)) + "(%rbp)";
    number(value);
    emit("fstpt " + selector.at);
    return selector;
}

// The kept value is the relation's left side, value its right.
void Emitter::compare_with_selector(TokenKind relation, const Expr& value, const Selector& selector,
                                    const std::string& fail) {
    RelationJumps jumps = relation_jumps(relation);
    if (selector.kind == Type::String) {
        // compare_text(right, left), as the relations of texts call it.
        text(value);
        emit("movq %rax, %rdi");
        emit("movl %edx, %esi");
        if (selector.variable) {
            emit("movq " + address(*selector.variable) + ", %rdx");
            emit("movl " + address(*selector.variable, layout::kStringLength) + ", %ecx");
        } else {
            emit("movq " + selector.at + "(%rip), %rdx");
            emit("movl " + selector.at + "+" + std::to_string(layout::kStringLength) + "(%rip), %ecx");
        }
        emit("call compare_text");
        emit("testl %eax, %eax");
    } else if (selector.kind == Type::Integer && is_integer_exact(value)) {
        // The flags of right - left, as the runtime compare's sign.
        integer_exact(value);
        emit("cmpq " + selector.at + ", %rax");
    } else {
        reserve_stack(32);
        emit((selector.kind == Type::Integer ? "fildq " : "fldt ") + selector.at);
        emit("fstpt (%rsp)");
        number(value);
        emit("fstpt 16(%rsp)");
        emit("call compare_numbers");
        release_stack(32);
        emit("testl %eax, %eax");
    }
    emit(std::string(jumps.when_false) + " " + fail);
}

}  // namespace qxc
