// READ and RESTORE over the program's DATA list, and the stores READ and
// INPUT make.
#include "emitter.h"

namespace qxc {

void Emitter::load_data_list() {
    if (data_items_label_.empty()) data_items_label_ = string_label(program_.data_text);
    emit("leaq qx_data(%rip), %rdi");
}

void Emitter::read_statement(const Stmt& s) {
    for (const auto& target : s.args) {
        hold_target(*target);
        load_data_list();
        emit("call data_read");
        store_text_into(*target);
    }
}

void Emitter::restore_statement(const Stmt& s) {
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
    if (target.field) return store_number_at(target.type, field_address(target));
    store_number(*target.variable);
}

// The runtime's DataList record: the items' text and the count read so far.
std::string Emitter::data_list_text() {
    std::string out = "\t.data\n\t.balign 8\n\t.type qx_data, @object\n\t.size qx_data, 16\nqx_data:\n";
    out += "\t.quad " + data_items_label_ + "\n\t.long 0\n\t.long 0\n";
    return out;
}

}  // namespace qxc
