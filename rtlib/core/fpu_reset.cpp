// Puts the x87 unit into its initial state: control word 0x037F, status
// word 0, every register empty. FNINIT does all of that but costs as much as
// a whole float conversion, and most conversions find the unit nearly in
// that state already; each part is then set by a cheaper instruction. The
// result is the same as after FNINIT in every register a program can read.
#include "rtlib/core.h"

#include "core/x87.h"

namespace {

constexpr uint16_t kInitialControlWord = 0x037F;
constexpr uint16_t kStackTop = 0x3800;
constexpr uint16_t kExceptionFlags = 0x80FF;  // busy, error summary, stack fault, six flags
constexpr uint16_t kConditionCodes = 0x4700;  // C3, C2, C1, C0

}  // namespace

void fpu_reset(void) {
    uint16_t status = rt::x87::status_word();
    if ((status & kStackTop) != 0) {
        // Values are on the stack: only the full reset puts the top back.
        asm volatile("fwait\n\tfninit" ::: "memory");
        return;
    }
    // With the top at register 0, freeing st(0) to st(7) empties them all.
    asm volatile(
        "ffree %%st(0)\n\tffree %%st(1)\n\tffree %%st(2)\n\tffree %%st(3)\n\t"
        "ffree %%st(4)\n\tffree %%st(5)\n\tffree %%st(6)\n\tffree %%st(7)" ::
            : "memory");
    if ((status & kExceptionFlags) != 0) asm volatile("fnclex" ::: "memory");
    if ((status & kConditionCodes) != 0) {
        // Comparing 1 with 0 clears all four condition codes and leaves the
        // stack as it was.
        asm volatile("fldz\n\tfld1\n\tfcompp" ::: "memory");
    }
    if (rt::x87::control_word() != kInitialControlWord) rt::x87::set_control_word(kInitialControlWord);
}
