// zedifnot: sixteen IF NOT tests on relations between small integer
// literals; each line says the opposite of its relation's value.
#include "rtlib/rtlib.h"

// Runs sixteen negated comparisons in four groups of four, with an empty line between groups. The
// sign of compare_numbers is that of the second number minus the first: positive when the first is
// smaller, 0 when equal, negative when it is larger. Groups one and three test relations that hold
// and print false; groups two and four test relations that do not hold and print true.
extern "C" int32_t program_main(void) {
    if (!(compare_numbers(1, 1) == 0)) {    // IF NOT 1 = 1
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    if (!(compare_numbers(1, 2) != 0)) {    // IF NOT 1 <> 2
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    // 2 is larger than 1, so the result is negative, the relation holds and NOT turns it into
    // false.
    if (!(compare_numbers(2, 1) < 0)) {    // IF NOT 2 > 1
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    // The first number is smaller here, so the result is positive and the line again reads false.
    if (!(compare_numbers(1, 2) > 0)) {    // IF NOT 1 < 2
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    print_newline();

    if (!(compare_numbers(2, 1) == 0)) {    // IF NOT 2 = 1
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    if (!(compare_numbers(1, 1) != 0)) {    // IF NOT 1 <> 1
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    // Equal numbers give 0, which is neither below nor above 0, so this strict test and the next
    // one both print true.
    if (!(compare_numbers(1, 1) < 0)) {    // IF NOT 1 > 1
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    if (!(compare_numbers(1, 1) > 0)) {    // IF NOT 1 < 1
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    print_newline();

    if (!(compare_numbers(1, 0) <= 0)) {    // IF NOT 1 >= 0
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    // Equality satisfies >= because the test includes 0; the line prints false.
    if (!(compare_numbers(0, 0) <= 0)) {    // IF NOT 0 >= 0
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    if (!(compare_numbers(0, 1) >= 0)) {    // IF NOT 0 <= 1
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    if (!(compare_numbers(0, 0) >= 0)) {    // IF NOT 0 <= 0
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    print_newline();

    if (!(compare_numbers(1, 2) <= 0)) {    // IF NOT 1 >= 2
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    // 0 against 1 gives a positive result, which fails <= 0, so true is printed.
    if (!(compare_numbers(0, 1) <= 0)) {    // IF NOT 0 >= 1
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    // 3 against 2 gives a negative result, which fails >= 0, so true is printed.
    if (!(compare_numbers(3, 2) >= 0)) {    // IF NOT 3 <= 2
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();
    if (!(compare_numbers(3, 1) >= 0)) {    // IF NOT 3 <= 1
        print_text(text_literal("true"));
    } else {
        print_text(text_literal("false"));
    }
    print_newline();

    pause_prompt();
    return 0;
}
