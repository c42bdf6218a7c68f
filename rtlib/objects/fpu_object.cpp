// The FPU object's members: each one or two x87 instructions on the
// processor's own unit. The compiler is not told about the values they
// leave on the x87 stack; that stack is the object's state, kept between
// calls on purpose.
#include "rtlib/fpu_object.h"

#include "core/x87.h"

void fpu_init(void) {
    asm volatile("fwait\n\tfninit" ::: "memory");
}

void fpu_load(int32_t n) {
    asm volatile("fildl %0" : : "m"(n) : "memory");
}

void fpu_load_one(void) {
    asm volatile("fld1" ::: "memory");
}

void fpu_cos(void) {
    asm volatile("fcos" ::: "memory");
}

void fpu_mul(void) {
    asm volatile("fmul %%st(1), %%st" ::: "memory");
}

void fpu_pop(long double* target) {
    asm volatile("fstpt %0" : "=m"(*target) : : "memory");
}

uint32_t fpu_status(void) {
    return rt::x87::status_word();
}

uint32_t fpu_error(void) {
    return fpu_status() & 0x7F;
}

uint32_t fpu_control(void) {
    return rt::x87::control_word();
}
