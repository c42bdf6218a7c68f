// The FPU object: the processor's own x87 unit.
//
// The object's members load, cos, mul, pop, error, status and control are
// the operations fpu_load, fpu_cos, fpu_mul, fpu_pop, fpu_error, fpu_status
// and fpu_control (the fpu_ prefix keeps them apart from the C library's
// names); its initialisation is fpu_init.
//
// The members work on the x87 stack itself and leave values on it between
// calls, so code running between them must not use the x87 stack: no long
// double arithmetic and no float-to-text conversion (which resets the unit)
// until the values are popped.
#ifndef RTLIB_FPU_OBJECT_H
#define RTLIB_FPU_OBJECT_H

#include "rtlib/types.h"

// FWAIT, FNINIT: empty stack, TOP 0, status word 0, control word 0x037F.
RTLIB_API void fpu_init(void);

// load n: pushes n, converted exactly (FILD of a 32-bit integer).
RTLIB_API void fpu_load(int32_t n);
// load of the constant 1: pushes it with FLD1.
RTLIB_API void fpu_load_one(void);

// cos: replaces the top by its cosine, in radians (FCOS).
RTLIB_API void fpu_cos(void);

// mul: top = top x second slot (FMUL); nothing is popped.
RTLIB_API void fpu_mul(void);

// pop: stores the top, exactly, into *target and pops it (FSTP).
RTLIB_API void fpu_pop(long double* target);

// error: the exception flags and the stack fault, status word AND 0x7F.
RTLIB_API uint32_t fpu_error(void);
// status: the 16-bit status word (FNSTSW), zero-extended.
RTLIB_API uint32_t fpu_status(void);
// control: the 16-bit control word (FNSTCW), zero-extended.
RTLIB_API uint32_t fpu_control(void);

#endif
