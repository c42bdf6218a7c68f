// The strings the code owns: texts kept while a call runs beside them, and
// STRING FUNCTION results. Each is a string record in static data whose
// buffer stays from one call to the next, so keeping a text costs one copy.
// A procedure entered again while it runs (recursion, direct or not) moves
// its records to the frame for fresh ones, releases those on return and
// puts its caller's back.
#include "emitter.h"

namespace qxc {
namespace {

constexpr int kRecordBytes = 40;
constexpr int kData = 0;
constexpr int kCapacity = 16;
constexpr int kBlock = 24;

}  // namespace

std::string Emitter::owned_string() {
    std::string symbol = "qx_own." + std::to_string(owned_count_++);
    owned_strings_.push_back(symbol);
    return symbol;
}

std::string Emitter::owned_strings_return(const Procedure& proc) {
    if (owned_strings_.empty() || !procedure_) return "";
    std::string depth = procedure_symbol(proc) + ".depth";
    depth_counters_.push_back(depth);
    std::vector<int32_t> saves;
    for (size_t i = 0; i < owned_strings_.size(); ++i) saves.push_back(frame_slot(kRecordBytes));

    std::string outermost = new_label("outermost");
    emit("decl " + depth + "(%rip)");
    emit("jz " + outermost);
    if (!result_record_.empty()) {
        // The result's string goes back to the caller's text: the result
        // moves to a temporary first.
        std::string slot = variable_symbol(*proc.result);
        emit("movq " + slot + "(%rip), %rsi");
        emit("movl " + slot + "+8(%rip), %edx");
        emit("movl %edx, %edi");
        emit("call left_text");
        emit("movq %rax, " + slot + "(%rip)");
        emit("movl %edx, " + slot + "+8(%rip)");
    }
    for (size_t i = 0; i < owned_strings_.size(); ++i) {
        const std::string& record = owned_strings_[i];
        std::string skip = new_label("released");
        emit("movq " + record + "(%rip), %rdi");
        emit("testq %rdi, %rdi");
        emit("jz " + skip);
        emit("movl " + record + "+" + std::to_string(kCapacity) + "(%rip), %esi");
        emit("call heap_free");
        label(skip);
        for (int b = 0; b < kRecordBytes; b += 8) {
            emit("movq " + std::to_string(saves[i] + b) + "(%rbp), %rax");
            emit("movq %rax, " + record + "+" + std::to_string(b) + "(%rip)");
        }
    }
    label(outermost);

    std::string fresh = new_label("first_entry");
    std::string entry = "\tincl " + depth + "(%rip)\n\tcmpl $1, " + depth + "(%rip)\n\tje " + fresh + "\n";
    for (size_t i = 0; i < owned_strings_.size(); ++i) {
        const std::string& record = owned_strings_[i];
        for (int b = 0; b < kRecordBytes; b += 8) {
            entry += "\tmovq " + record + "+" + std::to_string(b) + "(%rip), %rax\n";
            entry += "\tmovq %rax, " + std::to_string(saves[i] + b) + "(%rbp)\n";
        }
        entry += "\tmovq $0, " + record + "+" + std::to_string(kData) + "(%rip)\n";
        entry += "\tmovq $0, " + record + "+" + std::to_string(kBlock) + "(%rip)\n";
    }
    return entry + fresh + ":\n";
}

std::string Emitter::owned_strings_data() const {
    std::string out;
    for (uint32_t i = 0; i < owned_count_; ++i) {
        out += "\t.balign 16\nqx_own." + std::to_string(i) + ":\n\t.zero " + std::to_string(kRecordBytes) + "\n";
    }
    for (const std::string& depth : depth_counters_) out += "\t.balign 4\n" + depth + ":\n\t.zero 4\n";
    return out;
}

}  // namespace qxc
