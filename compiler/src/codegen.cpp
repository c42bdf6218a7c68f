// Program layout: the main body as the runtime's program_main, one function
// per SUB and FUNCTION, the variables in static data, the texts and float
// constants in read-only data.
#include "codegen.h"

#include <cstring>
#include <new>

#include "emitter.h"
#include "huge_pages.h"
#include "names.h"
#include "static_data.h"

namespace qxc {

namespace {

using layout::kArrayDescriptorSize;
using layout::kStringInitialSize;
using layout::kStringSize;
using layout::kViewLength;
using layout::kViewSize;

std::string assembly_text_literal(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            snprintf(buffer, sizeof buffer, "\\%03o", c);
            out += buffer;
        }
    }
    return out + "\"";
}

std::string symbol_safe(const std::string& name) {
    std::string out;
    for (char c : fold_case(name)) out += c == '$' ? std::string("_S") : std::string(1, c);
    return out;
}

}  // namespace

std::string generate_assembly(const Program& program, const SourceFile& source, const CodegenOptions& options) {
    return Emitter(program, source, options).run();
}

std::string Emitter::run() {
    // Room for the whole assembly up front: a long program's code is many
    // megabytes, and growing one buffer by copies costs more than writing it.
    // Comments make no code; and the room is only a guess, so a machine
    // short of memory grows the buffer as it fills instead.
    try {
        code_.reserve((source_.text().size() - program_.comment_bytes) * 16 + 65536);
        advise_huge_pages(code_.data(), code_.capacity());
    } catch (const std::bad_alloc&) {
    }
    // The source's name as gcc writes it, escaped: a name may hold any byte.
    code_ += "\t.file " + assembly_text_literal(source_.name()) + "\n";
    if (options_.debug_lines) {
        const std::string& path = options_.debug_path.empty() ? source_.name() : options_.debug_path;
        code_ += "\t.file 1 " + assembly_text_literal(path) + "\n";
    }
    code_ += "\t.text\n";
    main_body();
    for (const auto& proc : program_.procedures) procedure(*proc);
    code_ += emitted_helpers_text(emitted_helpers_);
    code_ += data_section();
    if (!data_items_label_.empty()) code_ += data_list_text();
    code_ += program_name_text();
    code_ += "\t.section .note.GNU-stack,\"\",@progbits\n";
    return std::move(code_);
}

void Emitter::comment_source_line(Location where) {
    if (where.line == 0 || where.line == last_line_) return;
    last_line_ = where.line;
    if (options_.source_comments) {
        std::string_view line = source_.line_text(where.line);
        code_ += "# ";
        code_ += std::to_string(where.line);
        code_ += ": ";
        for (char c : line) code_ += (c == '\t' || (static_cast<unsigned char>(c) >= 32 && c != 127)) ? c : '?';
        code_ += '\n';
    }
    if (options_.debug_lines) code_ += "\t.loc 1 " + std::to_string(where.line) + " " + std::to_string(where.column) + "\n";
}

int32_t Emitter::frame_slot(uint32_t bytes) {
    frame_ += (bytes + 15) & ~15u;
    return -static_cast<int32_t>(frame_);
}

void Emitter::finish_function(size_t start, const std::string& symbol, uint32_t frame, bool global,
                              const std::string& prologue) {
    if (depth_ != 0) QXC_INTERNAL_ERROR(symbol + " ends with " + std::to_string(depth_) + " bytes left on the stack");
    std::string entry;
    if (global) entry += "\t.globl " + symbol + "\n";
    entry += "\t.type " + symbol + ", @function\n";
    entry += symbol + ":\n";
    entry += "\tpushq %rbp\n\tmovq %rsp, %rbp\n";
    if (frame) entry += "\tsubq $" + std::to_string(frame) + ", %rsp\n";
    entry += prologue;
    code_.insert(start, entry);
    code_ += "\t.size " + symbol + ", .-" + symbol + "\n\n";
}

// program_main: every string variable prepared in declaration order, then
// the main body; its result is the exit status.
void Emitter::main_body() {
    size_t start = code_.size();
    frame_ = 0;
    procedure_ = nullptr;
    owned_strings_.clear();
    kept_slots_.clear();
    kept_live_ = 0;
    result_record_.clear();
    for (const auto& v : program_.variables) {
        if (v->storage != Storage::Global && v->storage != Storage::Static) continue;
        if ((v->type == Type::Memory || v->type == Type::Variant) && !v->is_array) prepare_object(*v);
        if (v->type != Type::String || v->is_constant || v->is_array || v->fixed_string) continue;
        emit("leaq " + variable_symbol(*v) + "(%rip), %rdi");
        emit("movl $" + std::to_string(kStringInitialSize) + ", %esi");
        emit("call string_alloc");
    }
    block(program_.main_body);
    emit("xorl %eax, %eax");
    emit("leave");
    emit("ret");
    finish_function(start, "program_main", frame_, true, "");
}

// A SUB or FUNCTION. Parameters sit in 16-byte slots the caller pushed,
// the first at 16(%rbp). A FUNCTION's result slot is static; its value from
// before the call is kept in the frame and put back on return, so a
// FUNCTION that calls itself does not lose the result its caller is
// building, and the slot starts each call at 0 (or the empty text).
void Emitter::procedure(const Procedure& proc) {
    size_t start = code_.size();
    frame_ = 0;
    procedure_ = &proc;
    string_copies_.clear();
    owned_strings_.clear();
    kept_slots_.clear();
    kept_live_ = 0;
    result_record_.clear();
    return_label_ = new_label("return");
    last_line_ = 0;
    comment_source_line(proc.where);

    int32_t saved_result = 0;
    if (proc.result) {
        saved_result = frame_slot(kViewSize);
        std::string slot = variable_symbol(*proc.result);
        emit("movq " + slot + "(%rip), %rax");
        emit("movq %rax, " + std::to_string(saved_result) + "(%rbp)");
        emit("movq " + slot + "+8(%rip), %rax");
        emit("movq %rax, " + std::to_string(saved_result + 8) + "(%rbp)");
        emit("movq $0, " + slot + "(%rip)");
        emit("movq $0, " + slot + "+8(%rip)");
    }
    // A STRING passed by value arrives as a text view and becomes a string
    // of the procedure's own, so assigning to it changes nothing outside.
    for (const Variable* p : proc.parameter_variables) {
        if (p->type != Type::String || p->by_reference) continue;
        int32_t copy = frame_slot(kStringSize);
        string_copies_[p] = copy;
        for (int32_t i = 0; i < static_cast<int32_t>(kStringSize); i += 8) emit("movq $0, " + std::to_string(copy + i) + "(%rbp)");
        emit("movq " + std::to_string(p->frame_offset) + "(%rbp), %rdi");
        emit("leaq " + std::to_string(copy) + "(%rbp), %rsi");
        emit("movl " + std::to_string(p->frame_offset + kViewLength) + "(%rbp), %edx");
        emit("call string_assign");
    }
    prepare_locals(proc);

    block(proc.body);

    label(return_label_);
    std::string prologue = owned_strings_return(proc);
    for (const auto& [p, copy] : string_copies_) release_frame_string(copy);
    release_locals(proc);
    if (proc.result) {
        std::string slot = variable_symbol(*proc.result);
        switch (proc.result_type) {
            case Type::String:
                emit("movq " + slot + "(%rip), %rax");
                emit("movl " + slot + "+" + std::to_string(kViewLength) + "(%rip), %edx");
                break;
            case Type::Single: emit("flds " + slot + "(%rip)"); break;
            case Type::Double: emit("fldl " + slot + "(%rip)"); break;
            case Type::Extended: emit("fldt " + slot + "(%rip)"); break;
            case Type::Byte: emit("movzbl " + slot + "(%rip), %eax"); break;
            case Type::Short: emit("movswl " + slot + "(%rip), %eax"); break;
            case Type::Word: emit("movzwl " + slot + "(%rip), %eax"); break;
            case Type::LongInt:
            case Type::ULongInt: emit("movq " + slot + "(%rip), %rax"); break;
            default: emit("movl " + slot + "(%rip), %eax"); break;
        }
        emit("movq " + std::to_string(saved_result) + "(%rbp), %rcx");
        emit("movq %rcx, " + slot + "(%rip)");
        emit("movq " + std::to_string(saved_result + 8) + "(%rbp), %rcx");
        emit("movq %rcx, " + slot + "+8(%rip)");
    }
    emit("leave");
    emit("ret");
    finish_function(start, procedure_symbol(proc), frame_, false, prologue);
    procedure_ = nullptr;
}

std::string Emitter::variable_symbol(const Variable& v) const {
    std::string owner = v.owner ? symbol_safe(v.owner->name) + "." : "";
    const char* prefix = v.storage == Storage::Result ? "qx_result." : "qx_var.";
    return prefix + owner + symbol_safe(v.name);
}

std::string Emitter::procedure_symbol(const Procedure& p) const {
    return (p.is_function ? "qx_function." : "qx_sub.") + symbol_safe(p.name);
}

std::string Emitter::string_label(const std::string& text) {
    auto it = strings_.find(text);
    if (it != strings_.end()) return it->second;
    std::string name = ".Ltext" + std::to_string(strings_.size());
    strings_.emplace(text, name);
    return name;
}

std::string Emitter::float_label(long double value) {
    // Pooled by their ten bytes (the rest of a long double is padding).
    std::string bytes(reinterpret_cast<const char*>(&value), 10);
    auto [it, added] = float_labels_.emplace(std::move(bytes), floats_.size());
    if (!added) return floats_[it->second].first;
    std::string name = ".Lfloat" + std::to_string(floats_.size());
    floats_.emplace_back(name, value);
    return name;
}

namespace {

// The label of a constant's bits in a pool, made on its first use.
template <typename Bits>
const std::string& pooled_label(std::map<Bits, std::string>& pool, Bits bits, const char* prefix) {
    auto [it, added] = pool.emplace(bits, "");
    if (added) it->second = prefix + std::to_string(pool.size() - 1);
    return it->second;
}

}  // namespace

std::string Emitter::narrow_float_label(long double value, char& width) {
    if (value == 0) value = 0;  // a zero constant loads as +0 in every form
    float single = static_cast<float>(value);
    if (static_cast<long double>(single) == value) {
        width = 's';
        uint32_t bits;
        std::memcpy(&bits, &single, 4);
        return pooled_label(single_labels_, bits, ".Lsingle");
    }
    double wide = static_cast<double>(value);
    if (static_cast<long double>(wide) != value) return "";
    width = 'l';
    uint64_t bits;
    std::memcpy(&bits, &wide, 8);
    return pooled_label(double_labels_, bits, ".Ldouble");
}

std::string Emitter::data_section() {
    std::string out = "\t.section .rodata\n";
    for (const auto& [text, name] : strings_) {
        out += name + ":\n\t.ascii " + assembly_text_literal(text) + "\n\t.byte 0\n";
    }
    out += "\t.balign 16\n";
    for (const auto& [name, value] : floats_) {
        unsigned char bytes[10];
        std::memcpy(bytes, &value, 10);
        out += name + ":\n\t.byte ";
        for (int i = 0; i < 10; ++i) out += std::to_string(bytes[i]) + (i < 9 ? "," : "\n");
        out += "\t.balign 16\n";
    }
    for (const auto& [bits, name] : double_labels_) out += name + ": .quad " + std::to_string(bits) + "\n";
    for (const auto& [bits, name] : single_labels_) out += name + ": .long " + std::to_string(bits) + "\n";
    out += "\t.bss\n\t.balign 16\n";
    out += "qx_cell:\n\t.zero 16\n";
    out += owned_strings_data();
    for (const auto& v : program_.variables) {
        if (v->is_constant || v->storage == Storage::Parameter || v->storage == Storage::Local) continue;
        std::string symbol = variable_symbol(*v);
        out += "\t.balign 16\n\t.type " + symbol + ", @object\n\t.size " + symbol + ", " +
               std::to_string(static_size(*v)) + "\n" + symbol + ":\n\t.zero " + std::to_string(static_footprint(*v)) +
               "\n";
    }
    return out;
}

// App.ExeName: the name the program is built under, its source file's name
// without the directory and the extension.
std::string Emitter::program_name_text() const {
    std::string name = source_.name();
    if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    return "\t.section .rodata\n\t.globl program_name\n\t.type program_name, @object\nprogram_name:\n\t.ascii " +
           assembly_text_literal(name) + "\n\t.byte 0\n";
}

}  // namespace qxc
