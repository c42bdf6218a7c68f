// Records: fields read and written in place at their offset, fixed-length
// string fields through the runtime, whole records copied byte for byte.
#include "emitter.h"

namespace qxc {

// An element's field: the element's address is computed into %rax.
std::string Emitter::field_address(const Expr& field) {
    if (field.of_element) {
        element_address(*field.args[0]);
        return std::to_string(field.field->offset) + "(%rax)";
    }
    return address(*field.variable, static_cast<int32_t>(field.field->offset));
}

// A numeric field onto the x87 stack, widened the way a variable of its
// type is.
void Emitter::load_field(const Expr& e) {
    std::string at = field_address(e);
    switch (e.field->type) {
        case Type::Byte: emit("movzbl " + at + ", %eax"); break;
        case Type::Word: emit("movzwl " + at + ", %eax"); break;
        case Type::Short: return emit("filds " + at);
        case Type::Integer: return emit("fildl " + at);
        case Type::Dword: emit("movl " + at + ", %eax"); break;
        case Type::LongInt:
        case Type::ULongInt: return load_integer64(e.field->type, at);
        case Type::Single: return emit("flds " + at);
        case Type::Double: return emit("fldl " + at);
        default: return emit("fldt " + at);
    }
    eax_to_x87(e.field->type == Type::Dword ? Type::Dword : Type::Integer);
}

// A fixed-length string field as a text view into the record.
void Emitter::field_text(const Expr& e) {
    std::string at = field_address(e);
    emit("leaq " + at + ", %rdi");
    emit("movl $" + std::to_string(e.field->width) + ", %esi");
    emit("call fixed_string_text");
}

// The text view in %rax/%edx into a fixed-length string field: the text
// and a NUL, cut at the field's width.
void Emitter::store_field_text(const Expr& field) {
    emit("movq %rax, %rdi");
    emit("movl %edx, %esi");
    std::string at = field_address(field);
    emit("leaq " + at + ", %rdx");
    emit("movl $" + std::to_string(field.field->width) + ", %ecx");
    emit("call fixed_string_assign");
}

void Emitter::assign_record(const AssignStmt& s) {
    const Expr& target = *s.target;
    const Expr& value = *s.value;
    if (target.field) {
        if (target.field->type == Type::String) {
            text(value);
            return store_field_text(target);
        }
        number(value);
        return store_number_at(target.field->type, field_address(target));
    }
    // Fox = Box: the whole record, string fields with every byte.
    emit("leaq " + address(*value.variable) + ", %rdi");
    emit("leaq " + address(*target.variable) + ", %rsi");
    emit("movl $" + std::to_string(target.variable->record->size) + ", %edx");
    emit("call copy_bytes");
}

}  // namespace qxc
