// PRINT USING: the statement keeps a UsingFormat in its frame, so a
// FUNCTION called by an item may print with a format of its own.
#include "emitter.h"

namespace qxc {

void Emitter::print_using(const PrintStmt& s, const std::function<void()>& put) {
    int32_t slot = frame_slot(32);
    auto field = [slot](int32_t offset) { return std::to_string(slot + offset) + "(%rbp)"; };
    std::string cursor = field(0);
    size_t kept = kept_live_;
    text(*s.format);
    for (const PrintItem& item : s.items) {
        if (item.value && keep_text_before(*s.format, *item.value)) break;
    }
    emit("movq %rax, " + cursor);
    emit("movl %edx, " + field(8));
    emit("movl $0, " + field(16));
    for (const PrintItem& item : s.items) {
        if (!item.value) continue;
        if (item.value->type == Type::String) {
            text(*item.value);
            emit("movq %rax, %rsi");
            emit("leaq " + cursor + ", %rdi");
            emit("call using_text");
        } else {
            number(*item.value);
            reserve_stack(16);
            emit("fstpt (%rsp)");
            emit("leaq " + cursor + ", %rdi");
            emit("call using_number");
            release_stack(16);
        }
        put();
    }
    emit("leaq " + cursor + ", %rdi");
    emit("call using_end");
    kept_live_ = kept;
}

}  // namespace qxc
