// The hooks of the built-in functions on texts and numbers whose code is
// more than one runtime call.
#include "emitter.h"

namespace qxc {

void Emitter::str_text(const Expr& e) { text_of_number(*e.args[0]); }

void Emitter::text_length(const Expr& e) {
    text(*e.args[0]);
    emit("movl %edx, %eax");
    eax_to_x87(Type::Integer);
}

void Emitter::first_code(const Expr& e) {
    std::string empty = new_label("empty");
    text(*e.args[0]);
    emit("movl %edx, %ecx");
    emit("xorl %edx, %edx");
    emit("testl %ecx, %ecx");
    emit("jle " + empty);
    emit("movzbl (%rax), %edx");
    label(empty);
    emit("movl %edx, %eax");
    eax_to_x87(Type::Integer);
}

void Emitter::space_text(const Expr& e) {
    integer(*e.args[0]);
    emit("movl %eax, %esi");
    emit("leaq " + string_label(" ") + "(%rip), %rdi");
    emit(std::string("call ") + e.builtin->runtime);
}

void Emitter::absolute_value(const Expr& e) {
    number(*e.args[0]);
    emit("fabs");
}

// Rounded toward minus infinity for one instruction; a NaN or an infinity stays.
void Emitter::floor_value(const Expr& e) {
    number(*e.args[0]);
    emit("fnstcw qx_cell+8(%rip)");
    emit("movw qx_cell+8(%rip), %ax");
    emit("andw $0xF3FF, %ax");
    emit("orw $0x400, %ax");
    emit("movw %ax, qx_cell+10(%rip)");
    emit("fldcw qx_cell+10(%rip)");
    emit("frndint");
    emit("fldcw qx_cell+8(%rip)");
}

// Correctly rounded in extended precision; a negative number gives a NaN.
void Emitter::root_value(const Expr& e) {
    number(*e.args[0]);
    emit("fsqrt");
}

// The flags of 0 compared with x: above when x < 0, below when x > 0, and
// both with parity when x is not a number.
void Emitter::sign_of(const Expr& e) {
    number(*e.args[0]);
    emit("xorl %eax, %eax");
    emit("xorl %ecx, %ecx");
    emit("fldz");
    emit("fcomip %st(1), %st");
    emit("fstp %st(0)");
    emit("seta %al");
    emit("setb %cl");
    emit("setnp %dl");
    emit("andb %dl, %cl");
    emit("subl %eax, %ecx");
    emit("movl %ecx, %eax");
    eax_to_x87(Type::Integer);
}

// Rounded by the x87's mode and cut to the low 32 bits, as a store into an INTEGER.
void Emitter::nearest_integer(const Expr& e) {
    number(*e.args[0]);
    emit("fistpq qx_cell(%rip)");
    emit("fildl qx_cell(%rip)");
}

void Emitter::single_rounded(const Expr& e) {
    number(*e.args[0]);
    emit("fstps qx_cell(%rip)");
    emit("flds qx_cell(%rip)");
}

void Emitter::double_rounded(const Expr& e) {
    number(*e.args[0]);
    emit("fstpl qx_cell(%rip)");
    emit("fldl qx_cell(%rip)");
}

void Emitter::tab_text(const Expr& e) {
    integer(*e.args[0]);
    emit("movl %eax, %esi");
    emit("movl console_column(%rip), %edi");
    emit(std::string("call ") + e.builtin->runtime);
}

// No path and no mask: the runtime goes on with the listing it has.
void Emitter::next_in_listing(const Expr& e) {
    emit("xorl %edi, %edi");
    emit("xorl %esi, %esi");
    emit("xorl %edx, %edx");
    emit(std::string("call ") + e.builtin->runtime);
}

// The target's record first, then start, count and the text, in source order.
void Emitter::mid_assign(const CallStmt& s) {
    const Expr& target = *s.args[0];
    reserve_stack(48);
    if (target.kind == ExprKind::Element) element_address(target);
    else emit("leaq " + address(*target.variable) + ", %rax");
    emit("movq %rax, (%rsp)");
    integer(*s.args[1]);
    emit("movq %rax, 8(%rsp)");
    integer(*s.args[2]);
    emit("movq %rax, 16(%rsp)");
    text(*s.args[3]);
    emit("movq %rax, %rcx");
    emit("movl %edx, %r8d");
    emit("movq (%rsp), %rdi");
    emit("movl 8(%rsp), %esi");
    emit("movl 16(%rsp), %edx");
    release_stack(48);
    emit(std::string("call ") + s.builtin->runtime);
}

// The seed is the clock's reading rounded to an integer, as RANDOMIZE TIMER has it.
void Emitter::seed_from_clock(const CallStmt& s) {
    emit("call uptime_seed");
    emit("movl %eax, %edi");
    emit(std::string("call ") + s.builtin->runtime);
}

}  // namespace qxc
