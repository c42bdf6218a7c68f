// zedfpu: the FPU object on the processor's x87 unit - loads, a cosine, a
// product and pops, with the unit's error, status and control words shown
// after most steps.
#include "rtlib/rtlib.h"

namespace {

long double first;
long double second;
int32_t constant;

void print_line(StrView text) {
    print_text(text);
    print_newline();
}

// One line: error at column 1, status at column 21, control at column 41.
// Nothing here touches the x87 unit, so values stay on its stack.
void show_fpu() {
    print_text(text_literal("FPU.error  ="));
    print_text(signed_text(static_cast<int32_t>(fpu_error())));
    locate_cursor(cursor_row(), 21);
    print_text(text_literal("FPU.status ="));
    print_text(right_text(4, hex_text(fpu_status())));
    locate_cursor(cursor_row(), 41);
    print_text(text_literal("FPU.control="));
    print_text(right_text(4, hex_text(fpu_control())));
    print_newline();
}

void print_popped(long double value, StrView note) {
    print_text(text_literal("FPU.pop="));
    print_text(float_text(value));
    print_line(note);
}

}  // namespace

extern "C" int32_t program_main(void) {
    clear_screen();
    set_color(15, 1);
    print_text(text_literal("Quelbrix(tm) FPU Object"));
    set_color(7, 0);
    print_newline();

    fpu_init();

    print_line(text_literal("load 5"));
    constant = 5;
    fpu_load(constant);
    show_fpu();

    print_line(text_literal("cos"));
    fpu_cos();
    show_fpu();

    print_line(text_literal("pop"));
    fpu_pop(&first);
    show_fpu();
    print_popped(first, text_literal(" <== cos(5)"));

    print_line(text_literal("load 10"));
    constant = 10;
    fpu_load(constant);
    show_fpu();

    print_line(text_literal("load 5"));
    constant = 5;
    fpu_load(constant);
    show_fpu();

    print_line(text_literal("mul"));
    fpu_mul();
    show_fpu();

    print_line(text_literal("pop result and initial value of 10"));
    fpu_pop(&first);
    fpu_pop(&second);
    print_popped(first, text_literal(" <== The result of 5 x 10"));
    print_popped(second, text_literal(" <== Stays on FPU if not popped"));

    print_line(text_literal("load 2"));
    constant = 2;
    fpu_load(constant);
    print_line(text_literal("load 1"));
    fpu_load_one();
    fpu_pop(&first);
    fpu_pop(&second);
    print_popped(first, text_literal(" <== Last loaded, first off"));
    print_popped(second, text_literal(" <== Stays on FPU if not popped"));

    show_fpu();

    pause_prompt();
    return 0;
}
