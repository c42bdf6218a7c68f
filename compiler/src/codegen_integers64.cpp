// LONGINT and ULONGINT: 64-bit integers, loaded onto the x87 exactly (its
// 64-bit mantissa holds every one of them), stored rounded to nearest and
// wrapped to 64 bits, printed in full, and the FOR loops over them.
#include <cmath>

#include "emitter.h"

namespace qxc {
namespace {

const char* cell = "qx_cell(%rip)";

// 2^64 as a 32-bit float: added to a ULONGINT whose top bit fildq took as
// a sign, without another x87 register.
const char* kTwo64Single = "$0x5F800000";

}  // namespace

void Emitter::load_integer64(Type type, const std::string& at) {
    if (type == Type::LongInt) return emit("fildq " + at);
    emit("movq " + at + ", %rax");
    rax_to_x87(type);
}

void Emitter::rax_to_x87(Type type) {
    emit(std::string("movq %rax, ") + cell);
    emit(std::string("fildq ") + cell);
    if (type != Type::ULongInt) return;
    std::string small = new_label("below_2_63");
    emit("testq %rax, %rax");
    emit("jns " + small);
    emit(std::string("movl ") + kTwo64Single + ", qx_cell+8(%rip)");
    emit("fadds qx_cell+8(%rip)");
    label(small);
}

void Emitter::wrap64() {
    needs_wrap64_ = true;
    emit("call qx_wrap64");
}

void Emitter::store_integer64_at(const std::string& at) {
    wrap64();
    emit("movq %rax, " + at);
}

void Emitter::text_of_integer64(const Variable& v) {
    emit("movq " + address(v) + ", %rdi");
    emit(v.type == Type::ULongInt ? "call unsigned64_text" : "call signed64_text");
}

// Integer index of 64 bits, no STEP: as for the narrower integers, the
// passes beyond the first, limit - start, are counted down in 64 bits (up
// to 2^64 - 1 of them, so a ULONGINT index can run its whole range). The
// limit is compared as an extended float: none when it is below the start,
// not a number, or past the index type's largest value.
void Emitter::for_counted64(const ForStmt& s) {
    const Variable& index = *s.index;
    std::string id = std::to_string(s.loop_id);
    std::string body = ".Lfor" + id + "_body";
    std::string end = ".Lfor" + id + "_end";
    std::string no_pass = new_label("for_no_pass");
    int32_t counter = frame_slot(8);
    std::string counter_at = std::to_string(counter) + "(%rbp)";
    long double top = std::ldexp(1.0L, index.type == Type::ULongInt ? 64 : 63);

    number(*s.start);
    store_number(index);
    number(*s.limit);
    emit("frndint");
    emit("fldt " + float_label(top) + "(%rip)");
    emit("fucomip %st(1), %st");
    emit("jbe " + no_pass);  // top <= limit, or the limit is not a number
    load_variable(index);
    emit("fchs");
    emit("faddp");  // limit - start, exact
    emit("fldz");
    emit("fucomip %st(1), %st");
    emit("ja " + no_pass);
    wrap64();
    emit("movq %rax, " + counter_at);
    label(body);
    block(s.body);
    if (s.continued) label(continue_label(s));
    emit("addq $1, " + address(index));
    emit("subq $1, " + counter_at);
    emit("jnc " + body);
    emit("jmp " + end);
    label(no_pass);
    emit("fstp %st(0)");
    label(end);
}

// Integer index of 64 bits with STEP: the limit and the step rounded and
// wrapped to 64 bits in the hidden loop record, the step taken as signed;
// the test and the end on a wrap as for the narrower integers.
void Emitter::for_stepped64(const ForStmt& s) {
    const Variable& index = *s.index;
    LoopRecord r = loop_record(s);
    bool is_unsigned_index = index.type == Type::ULongInt;

    number(*s.start);
    store_number(index);
    number(*s.limit);
    wrap64();
    emit("movq %rax, " + r.limit_at);
    number(*s.step);
    wrap64();
    emit("movq %rax, " + r.step_at);
    emit("jmp " + r.test);
    label(r.body);
    block(s.body);
    if (s.continued) label(continue_label(s));
    emit("movq " + r.step_at + ", %rax");
    emit("addq %rax, " + address(index));
    const Expr& step = *s.step;
    if (!is_unsigned_index) {
        emit("jo " + r.end);
    } else if (step.is_constant) {
        emit(std::string(step.constant < 0 ? "jnc " : "jc ") + r.end);
    } else {
        std::string carried = new_label("for_carry");
        std::string kept = new_label("for_kept");
        emit("jc " + carried);
        emit("cmpq $0, " + r.step_at);
        emit("js " + r.end);
        emit("jmp " + kept);
        label(carried);
        emit("cmpq $0, " + r.step_at);
        emit("jns " + r.end);
        label(kept);
    }
    label(r.test);
    const char* up = is_unsigned_index ? "jae " : "jge ";    // limit >= index
    const char* down = is_unsigned_index ? "jbe " : "jle ";  // limit <= index
    auto compare = [&] {
        emit("movq " + r.limit_at + ", %rax");
        emit("cmpq " + address(index) + ", %rax");
    };
    if (step.is_constant) {
        compare();
        emit(std::string(step.constant < 0 ? down : up) + r.body);
    } else {
        std::string downward = new_label("for_down");
        emit("cmpq $0, " + r.step_at);
        emit("js " + downward);
        compare();
        emit(std::string(up) + r.body);
        emit("jmp " + r.end);
        label(downward);
        compare();
        emit(std::string(down) + r.body);
    }
    label(r.end);
}

// st(0) rounded to an integer and popped: of a value whose size is below
// 2^64, its low 64 bits (two's complement) in %rax; of any other value, a
// NaN or an infinity, 0. A value below 2^62 in size is stored as it is,
// after two compares that take one x87 register more; a larger one is
// compared with the limits as memory operands. No step raises an x87
// exception flag. The limits: 2^64, -2^64, 2^63, -2^63, 2^62, -2^62.
std::string Emitter::wrap64_helper() {
    return R"(	.type qx_wrap64, @function
qx_wrap64:
	fldl qx_wrap64_limits+32(%rip)
	fucomip %st(1), %st
	jbe 1f
	fldl qx_wrap64_limits+40(%rip)
	fucomip %st(1), %st
	jae 1f
	fistpq qx_cell(%rip)
	movq qx_cell(%rip), %rax
	ret
1:	frndint
	fucomi %st(0), %st
	jp 2f
	fcoml qx_wrap64_limits(%rip)
	fnstsw %ax
	testb $1, %ah
	jz 2f
	fcoml qx_wrap64_limits+8(%rip)
	fnstsw %ax
	testb $0x41, %ah
	jnz 2f
	fcoml qx_wrap64_limits+16(%rip)
	fnstsw %ax
	testb $1, %ah
	jz 3f
	fcoml qx_wrap64_limits+24(%rip)
	fnstsw %ax
	testb $1, %ah
	jz 5f
	faddl qx_wrap64_limits(%rip)
	jmp 5f
3:	fsubl qx_wrap64_limits(%rip)
5:	fistpq qx_cell(%rip)
	movq qx_cell(%rip), %rax
	ret
2:	fstp %st(0)
	xorl %eax, %eax
	ret
	.size qx_wrap64, .-qx_wrap64
	.section .rodata
	.balign 8
qx_wrap64_limits:
	.quad 0x43F0000000000000, 0xC3F0000000000000, 0x43E0000000000000, 0xC3E0000000000000
	.quad 0x43D0000000000000, 0xC3D0000000000000
	.text

)";
}

}  // namespace qxc
