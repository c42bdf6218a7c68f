// READ and RESTORE over the program's DATA list, and the stores READ and
// INPUT make.
#include "emitter.h"

#include "arrays/decimal_text.h"

namespace qxc {

void Emitter::load_data_list() {
    if (data_items_label_.empty()) data_items_label_ = string_label(program_.data_text);
    emit("leaq qx_data(%rip), %rdi");
}

template <>
void Emitter::emit_statement(const ReadStmt& s) {
    for (const auto& target : s.targets) {
        hold_target(*target);
        load_data_list();
        if (target->type == Type::String) {
            emit("call data_read");
            store_text_into(*target);
            continue;
        }
        // The item's value was converted when compiling; data_read_number
        // clears the flags earlier arithmetic left, as every conversion does.
        needs_data_numbers_ = true;
        emit("call data_read_number");
        if (is_held_target(*target)) {
            store_number_held(target->kind == ExprKind::Field ? target->field->type : target->variable->type);
        } else {
            store_number_result(*target);
        }
    }
}

template <>
void Emitter::emit_statement(const RestoreStmt& s) {
    load_data_list();
    emit("movl $" + std::to_string(s.items_before) + ", %esi");
    emit("call data_restore");
}

// A number target takes the text's value (0 when it is not a number),
// rounded to its type as every store is. The conversion fails on an x87
// exception flag already set, so the flags earlier arithmetic left (a
// result that is not a number) are cleared first.
void Emitter::store_text_into(const Expr& target) {
    if (is_held_target(target)) return store_text_held(target);
    if (target.type == Type::String) {
        if (target.field) return store_field_text(target);
        return store_text(*target.variable);
    }
    emit("movq %rax, %rdi");
    emit("movl %edx, %esi");
    emit("xorl %edx, %edx");
    emit("fnclex");
    emit("call text_to_number");
    store_number_result(target);
}

void Emitter::store_number_result(const Expr& target) {
    if (target.field) return store_number_at(target.type, field_address(target));
    store_number(*target.variable);
}

// The runtime's DataList record: the items' text and the count read so far.
std::string Emitter::data_list_text() {
    std::string out = "\t.data\n\t.balign 8\n\t.type qx_data, @object\n\t.size qx_data, 24\nqx_data:\n";
    out += "\t.quad " + data_items_label_ + "\n\t.long 0\n";
    if (!needs_data_numbers_) return out + "\t.long 0\n\t.quad 0\n";
    return out + data_numbers_text();
}

// The item count, then each item as the runtime's DataNumber: the bits of
// its value, whether it is a number, where the next item begins; written
// two quads an item, four items a line.
std::string Emitter::data_numbers_text() {
    const std::string& text = program_.data_text;
    std::string items;
    int32_t count = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        rt::ExtendedBits bits{0, 0};
        bool number = rt::decimal_text_bits(text.data() + start, static_cast<int32_t>(end - start), &bits);
        if (!number) bits = rt::ExtendedBits{0, 0};
        int64_t next = end < text.size() ? static_cast<int64_t>(end + 1) : -1;
        uint64_t packed = static_cast<uint64_t>(bits.sign_exponent) | (uint64_t{number} << 16) |
                          (static_cast<uint64_t>(next) << 32);
        items += count % 4 == 0 ? "\t.quad " : ",";
        items += std::to_string(bits.significand) + "," + std::to_string(packed);
        if (count % 4 == 3) items += "\n";
        ++count;
        if (end == text.size()) break;
        start = end + 1;
    }
    if (count % 4 != 0) items += "\n";
    return "\t.long " + std::to_string(count) + "\n\t.quad qx_data_numbers\n\t.section .rodata\n\t.balign 8\n"
           "qx_data_numbers:\n" + items + "\t.data\n";
}

}  // namespace qxc
