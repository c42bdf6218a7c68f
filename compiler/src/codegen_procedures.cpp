// What a call owns in its frame: the LOCALs, zeroed when the call starts
// and given back when it returns, and the strings of BYVAL STRING copies.
#include "emitter.h"
#include "static_data.h"

namespace qxc {
namespace {

// Up to this many bytes the LOCALs are zeroed by stores in line.
constexpr uint32_t kInlineZeroing = 256;

}  // namespace

// The LOCALs lie one after the other below the frame pointer, each in
// 16-byte steps, so one run of stores (or one fill) empties them all.
void Emitter::prepare_locals(const Procedure& proc) {
    if (proc.locals.empty()) return;
    uint32_t first = frame_;
    for (Variable* v : proc.locals) v->frame_offset = frame_slot(static_cast<uint32_t>(storage_bytes(*v)));
    uint32_t bytes = frame_ - first;
    int32_t low = -static_cast<int32_t>(frame_);
    if (bytes <= kInlineZeroing) {
        emit("pxor %xmm0, %xmm0");
        for (uint32_t at = 0; at < bytes; at += 16) emit("movaps %xmm0, " + std::to_string(low + static_cast<int32_t>(at)) + "(%rbp)");
        return;
    }
    emit("leaq " + std::to_string(low) + "(%rbp), %rdi");
    emit("movl $" + std::to_string(bytes) + ", %esi");
    emit("xorl %edx, %edx");
    emit("call fill_bytes");
}

// At the return label, which every way out of the call passes.
void Emitter::release_locals(const Procedure& proc) {
    for (const Variable* v : proc.locals) {
        if (v->is_array) {
            emit("leaq " + std::to_string(v->frame_offset) + "(%rbp), %rdi");
            emit(std::string("movl $") + (v->type == Type::String ? "1" : "0") + ", %esi");
            emit("call array_erase");
        } else if (v->type == Type::String) {
            release_frame_string(v->frame_offset);
        }
    }
}

void Emitter::release_frame_string(int32_t at) {
    std::string data = std::to_string(at + layout::kStringData) + "(%rbp)";
    std::string skip = new_label("released");
    emit("leaq " + std::to_string(at) + "(%rbp), %rdi");
    emit("call string_release");
    emit("movq " + data + ", %rdi");
    emit("testq %rdi, %rdi");
    emit("jz " + skip);
    emit("movl " + std::to_string(at + layout::kStringCapacity) + "(%rbp), %esi");
    emit("call heap_free");
    label(skip);
}

}  // namespace qxc
