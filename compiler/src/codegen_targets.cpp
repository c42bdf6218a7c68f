// Elements and fields as targets: READ, INPUT and LINE INPUT into them,
// SWAP of two targets, array(i).field = value, and ERASE.
#include "emitter.h"

namespace qxc {
namespace {

// The bytes SWAP exchanges: a field's width, a record's size, a string's
// whole record, a number's width.
uint32_t swap_width(const Expr& e) {
    if (e.kind == ExprKind::Field) return e.field->width;
    if (e.type == Type::Record) return static_cast<uint32_t>(e.variable->record->size);
    return storage_size(e.type);
}

}  // namespace

bool Emitter::is_held_target(const Expr& target) {
    return target.kind == ExprKind::Element || (target.kind == ExprKind::Field && target.of_element);
}

void Emitter::target_address(const Expr& target) {
    if (target.kind == ExprKind::Element) return element_address(target);
    if (target.kind == ExprKind::Field && target.of_element) {
        element_address(*target.args[0]);
        if (target.field->offset) emit("addq $" + std::to_string(target.field->offset) + ", %rax");
        return;
    }
    int32_t extra = target.kind == ExprKind::Field ? static_cast<int32_t>(target.field->offset) : 0;
    emit("leaq " + address(*target.variable, extra) + ", %rax");
}

void Emitter::hold_target(const Expr& target) {
    if (!is_held_target(target)) return;
    target_address(target);
    reserve_stack(16);
    emit("movq %rax, (%rsp)");
}

// The view in %rax/%edx into the held target, whose address is taken off
// the machine stack.
void Emitter::store_text_held(const Expr& target) {
    Type type = target.kind == ExprKind::Field ? target.field->type : target.variable->type;
    if (type == Type::String) {
        emit("movq %rax, %rdi");
        if (target.kind == ExprKind::Field) {
            emit("movl %edx, %esi");
            emit("movq (%rsp), %rdx");
            emit("movl $" + std::to_string(target.field->width) + ", %ecx");
            release_stack(16);
            emit("call fixed_string_assign");
            return;
        }
        emit("movq (%rsp), %rsi");
        release_stack(16);
        emit("call string_assign");
        return;
    }
    emit("movq %rax, %rdi");
    emit("movl %edx, %esi");
    emit("xorl %edx, %edx");
    emit("fnclex");
    emit("call text_to_number");
    store_number_held(type);
}

// The number on the x87 into the target whose address waits on the stack.
void Emitter::store_number_held(Type type) {
    emit("movq (%rsp), %rcx");
    release_stack(16);
    store_number_at(type, "(%rcx)");
}

// INPUT: one line into the runtime's line buffer; target k receives the
// k-th of its comma-separated fields, split the way a DATA list is. LINE
// INPUT: the whole line. A target's subscripts are computed once the line
// is read and the targets before it are stored.
template <>
void Emitter::emit_statement(const InputStmt& s) {
    if (s.prompt) {
        text(*s.prompt);
        emit("movq %rax, %rdi");
        emit("movl %edx, %esi");
        emit("call print_text");
    }
    emit("leaq scratch_string(%rip), %rdi");
    emit("call line_input");
    for (size_t k = 0; k < s.targets.size(); ++k) {
        const Expr& target = *s.targets[k];
        hold_target(target);
        if (s.kind == StmtKind::LineInput) {
            emit("movq scratch_string(%rip), %rax");
            emit("movl scratch_string+" + std::to_string(layout::kStringLength) + "(%rip), %edx");
        } else {
            emit("movl $" + std::to_string(k + 1) + ", %edi");
            emit("movq comma_text(%rip), %rsi");
            emit("movl " + view_length("comma_text") + ", %edx");
            emit("movq scratch_string(%rip), %rcx");
            emit("movl scratch_string+" + std::to_string(layout::kStringLength) + "(%rip), %r8d");
            emit("call text_field");
        }
        store_text_into(target);
    }
}

// Both addresses first, then the bytes exchanged in place: a string's
// record moves with its buffer, nothing is copied.
template <>
void Emitter::emit_statement(const SwapStmt& s) {
    target_address(*s.first);
    reserve_stack(16);
    emit("movq %rax, (%rsp)");
    target_address(*s.second);
    emit("movq %rax, %rsi");
    emit("movq (%rsp), %rdi");
    release_stack(16);
    uint32_t width = swap_width(*s.first);
    auto exchange = [&](const char* suffix, const char* a, const char* b) {
        emit(std::string("mov") + suffix + " (%rdi), " + a);
        emit(std::string("mov") + suffix + " (%rsi), " + b);
        emit(std::string("mov") + suffix + " " + b + ", (%rdi)");
        emit(std::string("mov") + suffix + " " + a + ", (%rsi)");
    };
    switch (width) {
        case 1: return exchange("b", "%al", "%cl");
        case 2: return exchange("w", "%ax", "%cx");
        case 4: return exchange("l", "%eax", "%ecx");
        case 8: return exchange("q", "%rax", "%rcx");
        default:
            needs_swap_bytes_ = true;
            emit("movl $" + std::to_string(width) + ", %edx");
            emit("call qx_swap_bytes");
    }
}

// qx_swap_bytes: exchanges %rdx bytes at %rdi and %rsi, eight at a time
// while eight remain.
std::string Emitter::swap_helper_text() const {
    if (!needs_swap_bytes_) return {};
    return R"(	.type qx_swap_bytes, @function
qx_swap_bytes:
	cmpq $8, %rdx
	jb 2f
1:	movq (%rdi), %rax
	movq (%rsi), %rcx
	movq %rcx, (%rdi)
	movq %rax, (%rsi)
	addq $8, %rdi
	addq $8, %rsi
	subq $8, %rdx
	cmpq $8, %rdx
	jae 1b
2:	testq %rdx, %rdx
	jz 4f
3:	movb (%rdi), %al
	movb (%rsi), %cl
	movb %cl, (%rdi)
	movb %al, (%rsi)
	incq %rdi
	incq %rsi
	decq %rdx
	jnz 3b
4:	ret
	.size qx_swap_bytes, .-qx_swap_bytes

)";
}

void Emitter::fpu_pop_into_target(const Expr& target) {
    Type type = target.kind == ExprKind::Field ? target.field->type : target.variable->type;
    target_address(target);
    if (type == Type::Extended) {
        emit("movq %rax, %rdi");
        emit("call fpu_pop");
        return;
    }
    reserve_stack(16);
    emit("movq %rax, (%rsp)");
    emit("leaq qx_cell(%rip), %rdi");
    emit("call fpu_pop");
    emit("fldt qx_cell(%rip)");
    store_number_held(type);
}

template <>
void Emitter::emit_statement(const EraseStmt& s) {
    for (const auto& a : s.arrays) {
        emit("leaq " + address(*a->variable) + ", %rdi");
        emit(std::string("movl $") + (a->variable->type == Type::String ? "1" : "0") + ", %esi");
        emit("call array_erase");
    }
}

// array(i).field = value, or array(i) = record: the value first, then the
// address, computed once nothing more can call out (as for any element).
void Emitter::element_field_assign(const AssignStmt& s) {
    const Expr& target = *s.target;
    const Expr& value = *s.value;
    if (target.type == Type::Record) {
        // A whole record: source address, then destination, then the copy.
        target_address(value);
        reserve_stack(16);
        emit("movq %rax, (%rsp)");
        target_address(target);
        emit("movq %rax, %rsi");
        emit("movq (%rsp), %rdi");
        release_stack(16);
        emit("movl $" + std::to_string(target.variable->record->size) + ", %edx");
        emit("call copy_bytes");
        return;
    }
    if (target.field->type == Type::String) {
        size_t kept = kept_live_;
        text(value);
        keep_text_before(value, *target.args[0]);
        reserve_stack(16);
        emit("movq %rax, (%rsp)");
        emit("movl %edx, 8(%rsp)");
        target_address(target);
        emit("movq %rax, %rdx");
        emit("movq (%rsp), %rdi");
        emit("movl 8(%rsp), %esi");
        release_stack(16);
        emit("movl $" + std::to_string(target.field->width) + ", %ecx");
        emit("call fixed_string_assign");
        kept_live_ = kept;
        return;
    }
    number(value);
    push_x87();
    target_address(target);
    emit("movq %rax, %rcx");
    pop_x87();
    store_number_at(target.field->type, "(%rcx)");
}

}  // namespace qxc
