// zedmacro: an integer set and printed.
#include "rtlib/rtlib.h"

static int32_t number;

extern "C" int32_t program_main(void) {
    number = 10;
    print_text(signed_text(number));
    print_newline();

    pause_prompt();
    return 0;
}
