// zedpause: PAUSE on its own, and PAUSE after INPUT without and with a
// prompt.
#include "rtlib/rtlib.h"

static DynString a;
static DynString b;  // declared by the program, never used

// INPUT [prompt;] a: the typed line up to its first comma.
static void input_into(DynString* target) {
    line_input(&scratch_string);
    StrView line{scratch_string.data, scratch_string.length};
    StrView field = text_field(1, comma_text, line);
    string_assign(field.data, target, field.length);
}

extern "C" int32_t program_main(void) {
    string_alloc(&a, 59);
    string_alloc(&b, 59);

    print_text(text_literal("Quelbrix(tm) PAUSE instruction"));
    print_newline();
    string_assign("hello world ", &a, 12);
    print_text(StrView{a.data, a.length});
    print_newline();
    pause_prompt();

    print_text(text_literal("Now we test PAUSE after INPUT without prompt:"));
    print_newline();
    print_text(text_literal("INPUT Something "));
    input_into(&a);                                   // INPUT a
    pause_prompt();

    print_text(text_literal("Now we test PAUSE after INPUT with prompt:"));
    print_newline();
    print_text(text_literal("PROMPT "));                   // INPUT "PROMPT ", a
    input_into(&a);
    pause_prompt();

    print_text(text_literal("It works on a w2k AND w98 machine!"));
    print_newline();
    pause_prompt();
    return 0;
}
