// zedfunc: FUNCTION results, including a FUNCTION that calls another and
// keeps its own result.
#include "rtlib/rtlib.h"

// Shows that a nested call leaves the caller's result alone: Outer stores 5, calls Inner, which
// stores 6 in its own variable, and still returns 5. Were the two result variables shared, both
// printed numbers would be 6.
static int32_t first_number;
static int32_t second_number;

static int32_t Inner_result;
static int32_t Outer_result;

static int32_t Inner() {
    Inner_result = 6;
    return Inner_result;
}

static int32_t Outer() {
    Outer_result = 5;
    second_number = Inner();
    return Outer_result;
}

extern "C" int32_t program_main(void) {
    print_text(text_literal("Quelbrix FUNCTION result test"));
    print_newline();
    // Must precede the printing, because this call also sets second_number.
    first_number = Outer();
    print_text(signed_text(first_number));
    print_text(blank_text);
    print_text(signed_text(second_number));
    print_newline();
    print_text(text_literal("If the above values are different, it worked!"));
    print_newline();

    pause_prompt();
    return 0;
}
