// looptime: times three empty FOR loops of 100 million passes each, to show
// that an integer index with the default step is fastest, an explicit STEP
// slower, and a DOUBLE index much slower.
#include "rtlib/rtlib.h"

#include "for_loops.h"

static int32_t i;
static double x;
static double t;

// The hidden state of the three loops.
static int32_t loop1_counter;
static ForLoopRecord loop2_record;
static ForLoopRecord loop3_record;

// PRINT LEFT$(STR$(t), 5); " seconds"
static void print_seconds() {
    print_text(left_text(5, number_to_text(NUM_FLOAT, 0, t)));
    print_text(text_literal(" seconds"));
    print_newline();
}

extern "C" int32_t program_main(void) {
    clear_screen();
    set_color(15, 1);
    print_text(text_literal("Quelbrix(tm) FOR NEXT loops"));
    set_color(7, 0);
    print_newline();
    print_newline();

    print_text(text_literal("FAST FOR with INTEGER index variable i"));
    print_newline();
    t = uptime_seconds();
    for_integer_default_step(&i, &loop1_counter);  // FOR i = 1 TO 100000000: NEXT
    t = uptime_seconds() - t;
    print_text(text_literal("100 million FOR NEXT loops, default STEP: "));
    print_seconds();

    print_text(text_literal("SLOWER if STEP defined"));
    print_newline();
    t = uptime_seconds();
    for_integer_with_step(&i, &loop2_record);  // FOR i = 1 TO 100000000 STEP 1: NEXT
    t = uptime_seconds() - t;
    print_text(text_literal("100 million FOR NEXT loops, with  STEP=1: "));
    print_seconds();

    print_text(text_literal("Much Slower with DOUBLE index variable x"));
    print_newline();
    t = uptime_seconds();
    for_double_index(&x, &loop3_record);  // FOR x = 1 TO 100000000: NEXT
    t = uptime_seconds() - t;
    print_text(text_literal("100 million FOR NEXT loops, default STEP: "));
    print_seconds();

    pause_prompt();
    return 0;
}
