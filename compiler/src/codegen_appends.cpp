// s = s + piece, appended in place by string_append; a piece of one byte
// is stored by the program's own code while the buffer has room for it
// and its NUL, which is string_append's own test, so the runtime is called
// only to make the first buffer or a bigger one.
#include "emitter.h"

namespace qxc {
namespace {

// The byte of a piece known when compiling to be one byte long.
bool single_byte(const Expr& piece, unsigned char& byte) {
    std::string_view text;
    if (piece.kind == ExprKind::StringLiteral) text = piece.name;
    else if (piece.kind == ExprKind::Variable && piece.variable->is_constant) text = piece.variable->text_constant;
    else return false;
    if (text.size() != 1) return false;
    byte = static_cast<unsigned char>(text[0]);
    return true;
}

}  // namespace

void Emitter::append_in_place(const Variable& target, const Expr& piece) {
    unsigned char byte = 0;
    const bool known_byte = single_byte(piece, byte);
    std::string slow = new_label("append");
    std::string done = new_label("appended");
    // The piece's view in %rax/%edx; a literal's only where the runtime takes it.
    if (!known_byte) text(piece);
    emit("movl " + address(target, layout::kStringLength) + ", %ecx");
    if (!known_byte) {
        emit("cmpl $1, %edx");
        emit("jne " + slow);
    }
    emit("leal 2(%rcx), %esi");
    emit("cmpl " + address(target, layout::kStringCapacity) + ", %esi");
    emit("jge " + slow);
    emit("movq " + address(target, layout::kStringData) + ", %rdi");
    if (known_byte) {
        emit("movb $" + std::to_string(byte) + ", (%rdi,%rcx)");
    } else {
        emit("movzbl (%rax), %esi");
        emit("movb %sil, (%rdi,%rcx)");
    }
    emit("movb $0, 1(%rdi,%rcx)");
    emit("addl $1, %ecx");
    emit("movl %ecx, " + address(target, layout::kStringCursor));
    emit("movl %ecx, " + address(target, layout::kStringLength));
    emit("jmp " + done);
    label(slow);
    if (known_byte) {
        text(piece);
        emit("movl " + address(target, layout::kStringLength) + ", %ecx");
    }
    // Appends go to the cursor; a loaded or streamed string may have left
    // it short of the end.
    emit("movl %ecx, " + address(target, layout::kStringCursor));
    emit("movq %rax, %rdi");
    emit("leaq " + address(target) + ", %rsi");
    emit("call string_append");
    label(done);
}

}  // namespace qxc
