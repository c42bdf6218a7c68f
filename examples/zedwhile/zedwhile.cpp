// zedwhile: two nested WHILE loops print ten lines, each a number followed
// by the alphabet.
#include "rtlib/rtlib.h"

static int32_t i;
static int32_t n;
static int32_t c;

extern "C" int32_t program_main(void) {
    clear_screen();
    set_color(15, 1);
    print_text(text_literal("Quelbrix test of nested WHILE code blocks"));
    set_color(7, 0);
    print_newline();

    n = 9;
    i = 0;
    while (compare_numbers(i, n) >= 0) {         // WHILE i <= n
        print_text(signed_text(i));
        print_text(blank_text);
        c = 65;
        while (compare_numbers(c, 91) > 0) {     // WHILE c < 91
            print_text(char_text(c));            // CHR$(c)
            c = c + 1;
        }
        i = i + 1;
        print_newline();
    }

    pause_prompt();
    return 0;
}
