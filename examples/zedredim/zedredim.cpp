// zedredim: fills A(0 TO 99) with 0 to 99, reshapes it to A(9, 9) without
// changing its size, grows it to A(9, 19), clears it with INITARRAY, and
// prints it after every step, waiting for a key in between.
#include "rtlib/rtlib.h"

static ArrayDesc A;
static int32_t i;
static int32_t j;

static int32_t subscripts[ARRAY_MAX_DIMENSIONS];

// A(i) and A(i, j): element addresses, no bounds check.
static int32_t& A1(int32_t s1) {
    subscripts[0] = s1;
    return *static_cast<int32_t*>(array_element(&A, subscripts));
}
static int32_t& A2(int32_t s1, int32_t s2) {
    subscripts[0] = s1;
    subscripts[1] = s2;
    return *static_cast<int32_t*>(array_element(&A, subscripts));
}

// DIM A(u1) and REDIM A(u1, u2): integers, every lower bound 0.
static void shape_A(int32_t mode, int32_t last_dimension, int32_t u1, int32_t u2) {
    A.upper[0] = u1;
    A.upper[1] = u2;
    A.stride[0] = 4;
    A.last_dimension = static_cast<uint16_t>(last_dimension);
    A.lower_bounds_used = 0;
    array_dim(&A, mode);
}

// FOR j = 0 TO rows - 1: FOR i = 0 TO 9: PRINT A(i, j); " "; : NEXT: PRINT: NEXT
static void print_rows(int32_t rows) {
    for (j = 0; j <= rows - 1; j = j + 1) {
        for (i = 0; i <= 9; i = i + 1) {
            print_text(number_to_text(NUM_SIGNED, A2(i, j), 0));
            print_text(blank_text);
        }
        print_newline();
    }
}

extern "C" int32_t program_main(void) {
    shape_A(0, 0, 99, 0);                               // DIM A(99) AS INTEGER
    for (i = 0; i <= 99; i = i + 1) A1(i) = i;

    print_text(text_literal("Let's see what we have:"));
    print_newline();
    for (i = 0; i <= 99; i = i + 1) {
        print_text(number_to_text(NUM_SIGNED, A1(i), 0));
        print_text(blank_text);
        // IF i MOD 10 = 9 THEN PRINT
        if (compare_numbers(static_cast<long double>(i % 10), 9) == 0) print_newline();
    }
    print_newline();
    pause_prompt();

    shape_A(1, 1, 9, 9);                                // REDIM A(9, 9)
    print_text(text_literal("REDIM to two subscripts; now we have:"));
    print_newline();
    print_rows(10);
    pause_prompt();

    shape_A(2, 1, 9, 19);                               // REDIM A(9, 19)
    print_text(text_literal("REDIM to more cases; now we have:"));
    print_newline();
    print_rows(20);
    pause_prompt();

    array_fill(&A, 0);                                  // INITARRAY A, 0
    print_text(text_literal("INITARRAY done; now we have:"));
    print_newline();
    print_rows(20);
    pause_prompt();
    return 0;
}
