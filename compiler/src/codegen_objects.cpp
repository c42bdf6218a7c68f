// The built-in objects: MEMORY variables (their record fields and the
// stream calls that write and read them), VARIANT cells, the FPU members
// that are more than one call, and the fields of the CONSOLE records.
#include "emitter.h"
#include "names.h"
#include "runtime_layout.h"

namespace qxc {
namespace {

using layout::kStringInitialSize;
using layout::kStringLength;
using layout::kVariantTag;
using layout::kVariantText;

// The variant tag of a text; a number's is 0.
constexpr int kTextTag = 1;

// A field of a runtime record that a CONSOLE member reads.
std::string runtime_field(const Builtin& b) {
    std::string symbol = b.runtime;
    if (b.field_offset) symbol += "+" + std::to_string(b.field_offset);
    return symbol + "(%rip)";
}

}  // namespace

// Integers that arrive in %eax without the x87: integer built-ins, the
// fields of runtime records, a MEMORY object's properties and its integer
// read. Leaves the value widened to 64 bits in %rax; false, with no code,
// for anything else.
bool Emitter::direct_integer(const Expr& e) {
    if ((e.kind != ExprKind::BuiltinCall && e.kind != ExprKind::ObjectMember) || !is_integer(e.type) || e.is_constant)
        return false;
    if (e.variable) {  // a MEMORY member
        memory_value(e);
        emit("movslq %eax, %rax");
        return true;
    }
    const Builtin& b = *e.builtin;
    if (b.field_width == 2) emit("movzwl " + runtime_field(b) + ", %eax");
    else if (b.field_width == 4) emit("movl " + runtime_field(b) + ", %eax");
    else if (is_runtime_call(b)) call_builtin(b, e.args);
    else return false;
    switch (e.type) {
        case Type::Byte: emit("movzbl %al, %eax"); break;
        case Type::Short: emit("movswq %ax, %rax"); break;
        case Type::Word: emit("movzwl %ax, %eax"); break;
        case Type::Dword: emit("movl %eax, %eax"); break;
        default: emit("movslq %eax, %rax"); break;
    }
    return true;
}

// An integer variable = a direct integer: stored from %eax, cut to the
// variable's width as the x87 route would.
bool Emitter::store_direct_integer(const Variable& target, const Expr& value) {
    if (!is_integer(target.type) || !direct_integer(value)) return false;
    switch (target.type) {
        case Type::Byte: emit("movb %al, " + address(target)); break;
        case Type::Short:
        case Type::Word: emit("movw %ax, " + address(target)); break;
        case Type::LongInt:
        case Type::ULongInt: emit("movq %rax, " + address(target)); break;
        default: emit("movl %eax, " + address(target)); break;
    }
    return true;
}

// ---- MEMORY ----

void Emitter::prepare_object(const Variable& v) {
    if (v.type == Type::Memory) emit("leaq " + variable_symbol(v) + "(%rip), %rdi");
    else emit("leaq " + variable_symbol(v) + "+" + std::to_string(kVariantText) + "(%rip), %rdi");
    emit("movl $" + std::to_string(kStringInitialSize) + ", %esi");
    emit("call string_alloc");
}

// m.position, m.length and m.ram into %eax; m.Read(size) into %eax;
// m.ReadNumber(size) onto the x87.
void Emitter::memory_value(const Expr& e) {
    const Variable& m = *e.variable;
    const Builtin& member = *e.builtin;
    if (member.field_width) {
        emit("movl " + address(m, member.field_offset) + ", %eax");
        return;
    }
    integer(*e.args[0]);
    emit("movl %eax, %esi");
    emit("leaq " + address(m) + ", %rdi");
    emit("movq %rdi, current_input_stream(%rip)");
    if (is_integer(member.result)) emit("xorl %edx, %edx");  // the integer form
    emit(std::string("call ") + member.runtime);
}

void Emitter::memory_number(const Expr& e) {
    memory_value(e);
    if (is_integer(e.type)) eax_to_x87(Type::Integer);
}

// m.position = value
void Emitter::memory_position_assign(const AssignStmt& s) {
    const Expr& target = *s.target;
    integer(*s.value);
    emit("movl %eax, " + address(*target.variable, target.builtin->field_offset));
}

// m.Clear prepares the object afresh.
void Emitter::memory_clear(const CallStmt& s) {
    emit("leaq " + address(*s.object) + ", %rdi");
    emit("movq %rdi, current_stream(%rip)");
    emit("movl $" + std::to_string(kStringInitialSize) + ", %esi");
    emit("call string_alloc");
}

// m.Write variable [, count]: the first count bytes of a numeric variable
// (all of them by default), or of a string's text; a count beyond them is
// cut to them, a negative one to 0.
void Emitter::memory_write(const CallStmt& s) {
    const Variable& m = *s.object;
    const Variable& source = *s.args[0]->variable;
    bool is_text = source.type == Type::String;
    uint32_t size = storage_size(source.type);
    bool constant_count = s.args.size() == 2 && s.args[1]->is_constant && !is_text;
    if (constant_count) size = static_cast<uint32_t>(s.args[1]->constant);
    if (s.args.size() < 2 || constant_count) {
        if (is_text) emit("movl " + address(source, kStringLength) + ", %edx");
        else emit("movl $" + std::to_string(size) + ", %edx");
    } else {
        integer(*s.args[1]);
        if (is_text) emit("movslq " + address(source, kStringLength) + ", %rcx");
        else emit("movl $" + std::to_string(size) + ", %ecx");
        emit("cmpq %rcx, %rax");
        emit("cmovg %rcx, %rax");
        emit("xorl %ecx, %ecx");
        emit("testq %rax, %rax");
        emit("cmovs %rcx, %rax");
        emit("movl %eax, %edx");
    }
    if (is_text) emit("movq " + address(source) + ", %rsi");
    else emit("leaq " + address(source) + ", %rsi");
    emit("leaq " + address(m) + ", %rdi");
    emit("movq %rdi, current_stream(%rip)");
    emit("movl $1, %ecx");
    emit("call stream_transfer");
}

// ---- VARIANT ----

void Emitter::variant_number(const Variable& v) {
    emit("leaq " + address(v) + ", %rdi");
    emit("call variant_number");
}

void Emitter::variant_text(const Variable& v) {
    emit("leaq " + address(v) + ", %rdi");
    emit("call variant_text");
}

// v = number or v = text. A text is copied into the variant's own string
// first and the cell holds a view of that copy.
void Emitter::variant_assign(const AssignStmt& s) {
    const Variable& v = *s.target->variable;
    const Expr& value = *s.value;
    bool is_text = value.type == Type::String;
    if (is_text) {
        text(value);
        emit("movq %rax, %rdi");
        emit("leaq " + address(v, kVariantText) + ", %rsi");
        emit("call string_assign");
    } else {
        number(value);
    }
    reserve_stack(16);
    if (is_text) {
        emit("movq $0, (%rsp)");
        emit("movq $0, 8(%rsp)");
        emit("movq " + address(v, kVariantText) + ", %rdx");
        emit("movl " + address(v, kVariantText + kStringLength) + ", %ecx");
    } else {
        emit("fstpt (%rsp)");
        emit("movq empty_text(%rip), %rdx");
        emit("movl " + view_length("empty_text") + ", %ecx");
    }
    emit("leaq " + address(v) + ", %rdi");
    emit("movl $" + std::to_string(is_text ? kTextTag : 0) + ", %esi");
    emit("call variant_set");
    release_stack(16);
}

// PRINT v: a number the way floats print, a text as it stands.
void Emitter::print_variant(const Expr& e) {
    const Variable& v = *e.variable;
    std::string as_text = new_label("variant_text");
    std::string print = new_label("variant_print");
    emit("cmpw $0, " + address(v, kVariantTag));
    emit("jne " + as_text);
    variant_number(v);
    reserve_stack(16);
    emit("fstpt (%rsp)");
    emit("call float_text");
    release_stack(16);
    emit("jmp " + print);
    label(as_text);
    variant_text(v);
    label(print);
    emit("movq %rax, %rdi");
    emit("movl %edx, %esi");
    emit("call print_text");
}

// ---- FPU ----

void Emitter::fpu_load(const CallStmt& s) {
    const Expr& arg = *s.args[0];
    if (arg.is_constant && arg.constant == 1) {
        emit("call fpu_load_one");
        return;
    }
    integer(arg);
    emit("movl %eax, %edi");
    emit("call fpu_load");
}

void Emitter::fpu_pop(const CallStmt& s) {
    if (s.args[0]->kind != ExprKind::Variable) return fpu_pop_into_target(*s.args[0]);
    const Variable& target = *s.args[0]->variable;
    if (target.type == Type::Extended) {
        emit("leaq " + address(target) + ", %rdi");
        emit("call fpu_pop");
        return;
    }
    emit("leaq qx_cell(%rip), %rdi");
    emit("call fpu_pop");
    emit("fldt qx_cell(%rip)");
    store_number(target);
}

}  // namespace qxc
