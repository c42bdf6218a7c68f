// zedlocal: a variable local to each of two SUBs, a DOUBLE in one and an
// integer in the other, both set to g / 3.
#include "rtlib/rtlib.h"

static int32_t g;

static void ShowDouble() {
    static double local;                          // DIM local AS DOUBLE
    local = static_cast<long double>(g) / 3;      // divided in extended precision
    print_text(float_text(local));
    print_newline();
}

static void ShowInteger() {
    static int32_t local;                         // DIM local AS INTEGER
    long double quotient = static_cast<long double>(g) / 3;
    asm("fistpl %0" : "=m"(local) : "t"(quotient) : "st");   // rounded to nearest
    print_text(signed_text(local));
    print_newline();
}

extern "C" int32_t program_main(void) {
    g = 4;
    ShowDouble();
    g = 4;
    ShowInteger();

    pause_prompt();
    return 0;
}
