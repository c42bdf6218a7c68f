// keypoll: a dot every half second until a key is pressed. The terminal is
// left in raw mode; the program has no end-of-program prompt.
#include "rtlib/rtlib.h"

extern "C" int32_t program_main(void) {
    print_text(text_literal("press a key to exit"));
    print_newline();
    set_tty_mode(0);
    for (;;) {
        if (compare_text(poll_key(), empty_text) != 0) break;   // a key: done
        // Standard input that is not a terminal and has ended (or a terminal
        // that hung up) can never deliver a key: stop instead of polling on.
        if (key_input_ended()) break;
        sleep_seconds(0.5L);
        print_text(text_literal("."));
    }
    return 0;
}
