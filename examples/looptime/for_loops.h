// The three forms of FOR loop that looptime times, as the compiler lays them
// out. Each is written in assembly so that every memory access and x87
// instruction of the form stays: an optimizer would remove the empty bodies,
// keep the index in a register, or merge the loops.
//
// Shared by the program, its loop test and the loop benchmark.
#ifndef LOOPTIME_FOR_LOOPS_H
#define LOOPTIME_FOR_LOOPS_H

#include <stdint.h>

#include "rtlib/text.h"

// The hidden record of a loop with a STEP or a DOUBLE index: two 10-byte
// slots, the limit and then the step (32-bit integers or extended floats).
struct ForLoopRecord {
    unsigned char limit[10];
    unsigned char step[10];
};

// FOR i = 1 TO 100000000 ... NEXT: a down-counter of limit - start in memory;
// each pass adds 1 to i and subtracts 1 from the counter, both in memory, and
// repeats while the counter is 0 or more. Afterwards i = 100000001.
__attribute__((naked, noinline)) static void for_integer_default_step(int32_t* i, int32_t* counter) {
    asm("movl $1, (%rdi)\n\t"          // i = 1
        "movl $100000000, %eax\n\t"
        "subl $1, %eax\n\t"            // counter = limit - start
        "movl %eax, (%rsi)\n\t"
        "js 2f\n"                      // no pass when negative
        "1:\n\t"                       // (empty body)
        "addl $1, (%rdi)\n\t"          // i = i + 1
        "subl $1, (%rsi)\n\t"          // counter = counter - 1
        "jns 1b\n"                     // again while counter >= 0
        "2:\n\t"
        "ret");
}

// FOR i = 1 TO 100000000 STEP 1 ... NEXT: limit and step in the loop record;
// each pass loads the step and adds it to i in memory, and the test loads
// the limit and compares it with i in memory, repeating while limit >= i.
// Afterwards i = 100000001.
__attribute__((naked, noinline)) static void for_integer_with_step(int32_t* i, ForLoopRecord* record) {
    asm("movl $1, (%rdi)\n\t"          // i = 1
        "movl $100000000, (%rsi)\n\t"  // record.limit
        "movl $1, 10(%rsi)\n\t"        // record.step
        "jmp 2f\n"                     // straight to the test
        "1:\n\t"                       // (empty body)
        "movl 10(%rsi), %eax\n\t"
        "addl %eax, (%rdi)\n"          // i = i + step
        "2:\n\t"
        "movl (%rsi), %eax\n\t"
        "cmpl (%rdi), %eax\n\t"        // limit against i
        "jge 1b\n\t"                   // again while limit >= i
        "ret");
}

// FOR x = 1 TO 100000000 ... NEXT with a DOUBLE x: limit and step as
// extended floats in the loop record; each pass re-initialises the x87 unit,
// loads the step and x, adds them, stores the sum into x rounded to DOUBLE
// and keeps it; the test loads the limit and calls compare_numbers, which
// takes both values, repeating while limit >= sum. Afterwards x = 100000001.
__attribute__((naked, noinline)) static void for_double_index(double* x, ForLoopRecord* record) {
    asm("pushq %rbx\n\t"
        "pushq %r12\n\t"
        "subq $40, %rsp\n\t"           // the two extended arguments, aligned
        "movq %rdi, %rbx\n\t"
        "movq %rsi, %r12\n\t"
        "fld1\n\t"
        "fstl (%rbx)\n\t"              // x = 1, and 1 stays on the stack
        "movl $100000000, (%rsp)\n\t"
        "fildl (%rsp)\n\t"
        "fstpt (%r12)\n\t"             // record.limit = 100000000
        "fld1\n\t"
        "fstpt 10(%r12)\n\t"           // record.step = 1
        "jmp 2f\n"                     // straight to the test
        "1:\n\t"                       // (empty body)
        "fwait\n\t"
        "fninit\n\t"
        "fldt 10(%r12)\n\t"            // step
        "fldl (%rbx)\n\t"              // x
        "faddp\n\t"                    // x + step in extended precision
        "fstl (%rbx)\n"                // x = the sum, rounded; the sum stays
        "2:\n\t"
        "fldt (%r12)\n\t"              // the limit on top of the sum
        "fstpt 16(%rsp)\n\t"           // compare_numbers(l = sum, r = limit)
        "fstpt (%rsp)\n\t"
        "call compare_numbers\n\t"     // sign(limit - sum)
        "testl %eax, %eax\n\t"
        "jns 1b\n\t"                   // again while limit >= sum
        "addq $40, %rsp\n\t"
        "popq %r12\n\t"
        "popq %rbx\n\t"
        "ret");
}

#endif
