// zeddef: variables of ten different types, declared, set and printed one
// per line.
#include "rtlib/rtlib.h"

// Sets ten static variables of integer, floating-point and string types, then prints them one per
// line. The assignments run in a different order from the declarations, while the output follows
// the declarations. Each value goes through the text function that suits its type: unsigned_text,
// signed_text or float_text.
static uint8_t nip;
static uint8_t me_too;
static double big_guy;
static uint32_t da_word;
static int32_t i1;
static int32_t i2;
static int16_t the_short;
static float single_guy;
static DynString yoyo;
static uint16_t the_word;

extern "C" int32_t program_main(void) {
    me_too = 1;
    // fstpl both stores and pops, so nothing stays on the x87 stack.
    asm("fldpi\n\tfstpl %0" : "=m"(big_guy));    // big_guy = pi
    da_word = 4;
    i1 = 4;
    i2 = 4;
    the_short = 2;
    string_alloc(&yoyo, 59);
    nip = 0;
    // 4 is exactly representable in a float, so the conversion loses nothing.
    single_guy = static_cast<float>(4);
    string_assign("I have a string", &yoyo, 15);
    the_word = 2;

    print_text(text_literal("nip       ="));
    // unsigned_text makes the byte print as the number 0, not as a character.
    print_text(unsigned_text(nip));
    print_newline();
    print_text(text_literal("me_too    ="));
    print_text(unsigned_text(me_too));
    print_newline();
    print_text(text_literal("big_guy   ="));
    print_text(float_text(big_guy));
    print_newline();
    print_text(text_literal("da_word   ="));
    print_text(unsigned_text(da_word));
    print_newline();
    print_text(text_literal("i1        ="));
    print_text(signed_text(i1));
    print_newline();
    print_text(text_literal("i2        ="));
    print_text(signed_text(i2));
    print_newline();
    print_text(text_literal("the_short ="));
    print_text(signed_text(the_short));
    print_newline();
    print_text(text_literal("single_guy="));
    print_text(float_text(single_guy));
    print_newline();
    print_text(text_literal("yoyo      ="));
    // Builds the view from pointer and length, so the length decides how much is printed.
    print_text({yoyo.data, yoyo.length});
    print_newline();
    print_text(text_literal("the_word  ="));
    print_text(unsigned_text(the_word));
    print_newline();

    pause_prompt();
    return 0;
}
