// zeddata1: READ nine integers, RESTORE and READ them again, then RESTORE
// to a label in the middle of the list and READ the last three.
#include "rtlib/rtlib.h"

// A numeric READ stores into an integer variable rounded to nearest, as the
// x87 unit stores by default.
static int32_t to_integer(long double x) {
    int32_t result;
    asm("fistpl %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

static DataList data = {"1,2,3,4,5,6,7,8,9", 0};
constexpr int32_t kLater = 6;  // items before the label in front of 7

static int32_t i;
static int32_t j;

static int32_t read_integer() { return to_integer(text_to_number(data_read(&data), nullptr)); }

extern "C" int32_t program_main(void) {
    clear_screen();
    set_color(15, 1);
    print_text(text_literal("Quelbrix(tm) Data RESTORE Test"));
    set_color(7, 0);
    print_newline();

    for (i = 1; i <= 9; i = i + 1) {                // FOR i = 1 TO 9
        j = read_integer();                         // READ j
        print_text(number_to_text(NUM_SIGNED, j, 0));
        print_text(blank_text);
    }
    print_newline();

    data_restore(&data, 0);                         // RESTORE
    for (i = 1; i <= 9; i = i + 1) {
        j = read_integer();
        print_text(number_to_text(NUM_SIGNED, j, 0));
        print_text(blank_text);
    }
    print_newline();

    data_restore(&data, kLater);                    // RESTORE later
    for (i = 1; i <= 3; i = i + 1) {
        j = read_integer();
        print_text(number_to_text(NUM_SIGNED, j, 0));
        print_text(blank_text);
    }
    print_newline();

    pause_prompt();
    return 0;
}
