// zedconst: named constants, all numeric ones 64-bit floats, printed one per
// line.
#include "rtlib/rtlib.h"

// Fills six doubles and one string, then prints each behind its label in declaration order. The
// values are set once at the start and not changed afterwards.
static double me_too;
static double big_guy;
static double da_word;
static double i1;
static double i2;
static double the_short;
static DynString yoyo;    // yoyo$

extern "C" int32_t program_main(void) {
    // fld1 pushes 1.0 on the x87 stack and fstpl stores it as a 64-bit double and pops it, which
    // leaves the stack balanced.
    asm("fld1\n\tfstpl %0" : "=m"(me_too));      // me_too = 1
    // The unit's pi has extended precision; the store rounds it to a double.
    asm("fldpi\n\tfstpl %0" : "=m"(big_guy));    // big_guy = pi
    da_word = 4;
    i1 = 4;
    i2 = 4;
    the_short = 2;
    string_alloc(&yoyo, 59);
    // 15 is the character count of the literal without its terminating zero, so it must change
    // along with the text.
    string_assign("I have a string", &yoyo, 15);

    print_text(text_literal("me_too    ="));
    print_text(float_text(me_too));
    print_newline();
    print_text(text_literal("big_guy   ="));
    print_text(float_text(big_guy));
    print_newline();
    print_text(text_literal("da_word   ="));
    print_text(float_text(da_word));
    print_newline();
    print_text(text_literal("i1        ="));
    print_text(float_text(i1));
    print_newline();
    print_text(text_literal("i2        ="));
    print_text(float_text(i2));
    print_newline();
    print_text(text_literal("the_short ="));
    print_text(float_text(the_short));
    print_newline();
    print_text(text_literal("yoyo$     ="));
    print_text({yoyo.data, yoyo.length});
    print_newline();

    pause_prompt();
    return 0;
}
