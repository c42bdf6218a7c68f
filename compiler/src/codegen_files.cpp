// File streams: OPEN, PRINT #, LINE INPUT #, SEEK #, EOF and LOF. A file
// number is any integer expression; the runtime's file_stream gives its
// record, which a frame slot keeps for the statement. The runtime's stream
// calls find their object in current_stream (current_input_stream for the
// end-of-file test), which is set only once the statement's own values are
// computed, as a value may itself name another file.
#include "emitter.h"

namespace qxc {
namespace {

// The runtime's open modes.
constexpr int kOpenReadOnly = 0;
constexpr int kOpenCreate = 0xFFFF;
constexpr int kOpenAppend = 0xFFFE;

}  // namespace

// A file number in %edi; one beyond 32 bits becomes 0, which the runtime
// refuses as it refuses every number outside 1 to 16.
void Emitter::file_number_argument(const Expr& number) {
    integer(number);
    emit("xorl %edx, %edx");
    emit("movslq %eax, %rcx");
    emit("cmpq %rax, %rcx");
    emit("cmovnel %edx, %eax");
    emit("movl %eax, %edi");
}

std::string Emitter::file_record(const Expr& number) {
    file_number_argument(number);
    emit("call file_stream");
    std::string slot = std::to_string(frame_slot(8)) + "(%rbp)";
    emit("movq %rax, " + slot);
    return slot;
}

void Emitter::name_stream(const std::string& record, const char* global) {
    emit("movq " + record + ", %rax");
    emit("movq %rax, " + std::string(global) + "(%rip)");
}

// INPUT reads a memory image of the whole file, taken once it is open;
// OUTPUT and APPEND create a missing file and never cut one short; APPEND
// starts writing at the end. The runtime ends the program when a file for
// writing cannot be opened.
template <>
void Emitter::emit_statement(const OpenStmt& s) {
    std::string record = file_record(*s.number);
    text(*s.path);
    emit("movq %rax, %rdi");
    name_stream(record, "current_stream");
    int mode = s.mode == OpenFor::Input    ? kOpenReadOnly
               : s.mode == OpenFor::Append ? kOpenAppend
                                           : kOpenCreate;
    emit("movl $" + std::to_string(mode) + ", %esi");
    emit("call stream_open_checked");
    if (s.mode == OpenFor::Output) {
        name_stream(record, "current_stream");
        emit("call stream_truncate");
    }
    if (s.mode != OpenFor::Input) return;
    std::string done = new_label("opened");
    emit("testl %eax, %eax");
    emit("js " + done);
    emit("movq " + record + ", %rdi");
    emit("call stream_load");
    label(done);
}

// Each item goes out as it is computed; the last one, unless a ';' or ','
// follows it, together with the line end.
void Emitter::file_print(const PrintStmt& s) {
    std::string record = file_record(*s.file_number);
    bool line_end = s.items.empty() || s.items.back().separator == TokenKind::Invalid;
    auto transfer = [&] {
        emit("movq %rax, %rsi");
        emit("movq " + record + ", %rdi");
        emit("movl $1, %ecx");
        emit("call stream_transfer");
    };
    if (s.format) {
        print_using(s, transfer);
        if (!line_end) return transfer();
        emit("movq %rax, %rdi");
        emit("movl %edx, %esi");
        name_stream(record, "current_stream");
        emit("call stream_write_line");
        return;
    }
    for (size_t i = 0; i < s.items.size(); ++i) {
        const PrintItem& item = s.items[i];
        bool last = i + 1 == s.items.size();
        if (item.value) {
            if (item.value->type == Type::String) text(*item.value);
            else text_of_number(*item.value);
            if (last && line_end) {
                emit("movq %rax, %rdi");
                emit("movl %edx, %esi");
                name_stream(record, "current_stream");
                emit("call stream_write_line");
                return;
            }
            transfer();
        }
        if (item.separator == TokenKind::Comma) {
            emit("movq tab_text(%rip), %rax");
            emit("movl " + view_length("tab_text") + ", %edx");
            transfer();
        }
    }
    if (line_end) {
        emit("leaq " + string_label("") + "(%rip), %rdi");
        emit("xorl %esi, %esi");
        name_stream(record, "current_stream");
        emit("call stream_write_line");
    }
}

// LINE INPUT #n and INPUT #n.
template <>
void Emitter::emit_statement(const FileInputStmt& s) {
    if (s.kind == StmtKind::FileLineInput) {
        const Expr& target = *s.targets[0];
        hold_target(target);
        emit("movq " + file_record(*s.number) + ", %rdi");
        emit("call stream_read_line");
        store_text_into(target);
        return;
    }
    std::string record = file_record(*s.number);
    for (const auto& target : s.targets) {
        hold_target(*target);
        emit("movq " + record + ", %rdi");
        emit("call stream_input_field");
        store_text_into(*target);
    }
}

template <>
void Emitter::emit_statement(const SeekStmt& s) {
    std::string record = file_record(*s.number);
    integer(*s.position);
    emit("movq %rax, %rdi");
    name_stream(record, "current_stream");
    emit("call stream_seek_checked");
}

template <>
void Emitter::emit_statement(const CloseStmt& s) {
    if (s.numbers.empty()) emit("call file_close_all");
    for (const auto& n : s.numbers) {
        file_number_argument(*n);
        emit("call file_close");
    }
}

// Each item goes out as it is computed: a text quoted, a number as PRINT
// shows it, then a comma, or the line end after the last.
template <>
void Emitter::emit_statement(const WriteStmt& s) {
    std::string record = file_record(*s.number);
    if (s.items.empty()) {
        emit("leaq " + string_label("") + "(%rip), %rdi");
        emit("xorl %esi, %esi");
        name_stream(record, "current_stream");
        emit("call stream_write_line");
        return;
    }
    for (size_t i = 0; i < s.items.size(); ++i) {
        const Expr& item = *s.items[i];
        if (item.type == Type::String) {
            text(item);
            emit("movq %rax, %rdi");
            emit("movl %edx, %esi");
            emit("call quoted_text");
        } else {
            text_of_number(item);
        }
        emit("movq %rax, %rdi");
        emit("movl %edx, %esi");
        name_stream(record, "current_stream");
        emit("movl $" + std::string(i + 1 == s.items.size() ? "1" : "0") + ", %edx");
        emit("call stream_write_field");
    }
}

void Emitter::file_end(const Expr& e) {
    name_stream(file_record(*e.args[0]), "current_input_stream");
    emit(std::string("call ") + e.builtin->runtime);
    eax_to_x87(Type::Integer);
}

// The stream's length, brought up to date with what was written.
void Emitter::file_length(const Expr& e) {
    std::string record = file_record(*e.args[0]);
    name_stream(record, "current_stream");
    emit(std::string("call ") + e.builtin->runtime);
    emit("movq " + record + ", %rcx");
    emit("movl " + std::to_string(layout::kStringLength) + "(%rcx), %eax");
    eax_to_x87(Type::Integer);
}

}  // namespace qxc
