#include "emitted_helpers.h"

namespace qxc {
namespace {

// Of a value whose size is below 2^64, its low 64 bits (two's complement);
// of any other value, a NaN or an infinity, 0. A value below 2^62 in size
// is stored as it is, after two compares that take one x87 register more;
// a larger one is compared with the limits as memory operands. No step
// raises an x87 exception flag. The limits: 2^64, -2^64, 2^63, -2^63,
// 2^62, -2^62.
const char* const kWrap64Text = R"(	.type qx_wrap64, @function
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

const char* const kPrintViewText = R"(	.type qx_print_view, @function
qx_print_view:
	movq %rax, %rdi
	movl %edx, %esi
	jmp print_text
	.size qx_print_view, .-qx_print_view
)";

// The float goes to float_text on the machine stack, kept 16-byte aligned.
const char* const kPrintFloatText = R"(	.type qx_print_float, @function
qx_print_float:
	subq $24, %rsp
	fstpt (%rsp)
	call float_text
	addq $24, %rsp
	movq %rax, %rdi
	movl %edx, %esi
	jmp print_text
	.size qx_print_float, .-qx_print_float
)";

}  // namespace

std::string emitted_helpers_text(uint8_t used) {
    std::string out;
    if (used & kPrintView) out += kPrintViewText;
    if (used & kPrintFloat) out += kPrintFloatText;
    if (used & kWrap64) out += kWrap64Text;
    return out;
}

}  // namespace qxc
