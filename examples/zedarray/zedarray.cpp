// zedarray: a three-dimensional integer array, its bounds, two counting
// loops with fractional steps, and two tables of random multiples placed
// with cursor positioning; the second compares each value with i * j.
#include "rtlib/rtlib.h"

static ArrayDesc A;
static double x;
static int32_t i;
static int32_t j;
static int32_t k;
static int32_t m;

static int32_t subscripts[ARRAY_MAX_DIMENSIONS];

// A(i, j, l): the element's address, no bounds check.
static int32_t& A3(int32_t s1, int32_t s2, int32_t s3) {
    subscripts[0] = s1;
    subscripts[1] = s2;
    subscripts[2] = s3;
    return *static_cast<int32_t*>(array_element(&A, subscripts));
}

// PRINT LBOUND(A, n); " "; UBOUND(A, n)
static void print_bounds(int32_t n) {
    print_text(signed_text(array_lower_bound(&A, n)));
    print_text(blank_text);
    print_text(signed_text(array_upper_bound(&A, n)));
    print_newline();
}

extern "C" int32_t program_main(void) {
    A.upper[0] = 7;                                     // DIM A(7, 6, 2) AS INTEGER
    A.upper[1] = 6;
    A.upper[2] = 2;
    A.stride[0] = 4;
    A.last_dimension = 2;
    A.lower_bounds_used = 0;
    array_dim(&A, 0);

    randomize(uptime_seed());                           // RANDOMIZE TIMER

    clear_screen();
    set_color(15, 1);
    print_text(text_literal("Quelbrix(tm) Numeric Arrays"));
    set_color(7, 0);
    print_newline();

    print_bounds(1);
    print_bounds(2);
    print_bounds(3);

    // FOR x = 1 TO 7.1 STEP 0.5: PRINT x; " "; : NEXT: PRINT
    for (x = 1; compare_numbers(x, 7.1L) >= 0; x = x + 0.5L) {
        print_text(number_to_text(NUM_FLOAT, 0, x));
        print_text(blank_text);
    }
    print_newline();
    // FOR x = 7 TO 0.9 STEP -0.5: PRINT x; " "; : NEXT: PRINT
    for (x = 7; compare_numbers(x, 0.9L) <= 0; x = x - 0.5L) {
        print_text(number_to_text(NUM_FLOAT, 0, x));
        print_text(blank_text);
    }
    print_newline();

    for (i = 1; i <= 7; i = i + 1) {
        for (j = 1; j <= 6; j = j + 1) {
            A3(i, j, 0) = i * rnd(6);
            k = A3(i, j, 0);
            locate_cursor(cursor_row(), 7 * j);
            print_text(signed_text(k));
            print_text(blank_text);
        }
        print_newline();
    }
    print_newline();

    for (i = 1; i <= 7; i = i + 1) {
        for (j = 1; j <= 6; j = j + 1) {
            k = A3(i, j, 0);
            m = i * j;
            locate_cursor(cursor_row(), 7 * j);
            print_text(signed_text(k));
            // IF A(i, j, 0) <> i * j THEN PRINT "!="; ELSE PRINT "==";
            if (compare_numbers(A3(i, j, 0), i * j) != 0) {
                print_text(text_literal("!="));
            } else {
                print_text(text_literal("=="));
            }
            print_text(signed_text(m));
            print_text(blank_text);
        }
        print_newline();
    }
    print_newline();

    pause_prompt();
    return 0;
}
