// memstress: 200000 random values of 1, 2 or 4 bytes written into a MEMORY
// object, the same random sequence replayed to read them back and compare,
// then the object's length and ram before and after .Clear.
#include "rtlib/rtlib.h"

static DynString m;
static int32_t i;
static int32_t value;
static int32_t size;
static int32_t expected;

static void print_length_and_ram() {
    print_text(text_literal("m.length = "));
    print_text(signed_text(m.length));
    print_text(text_literal(" m.ram = "));
    print_text(signed_text(m.capacity));
    print_newline();
}

extern "C" int32_t program_main(void) {
    string_alloc(&m, MEMORY_INITIAL_SIZE);                 // DIM m AS MEMORY

    print_text(text_literal("Write 500000 random bytes to MEMORY Object"));
    print_newline();
    randomize(1000);
    for (i = 1; i <= 200000; i = i + 1) {
        value = rnd(0xFFFFFF);
        size = rnd(3);
        if (compare_numbers(size, 2) != 0) size = size + 1;  // IF size <> 2
        current_stream = &m;
        stream_transfer(&m, &value, size, 1);               // m.Write value, size
    }

    print_text(text_literal("Read 500000 random bytes from MEMORY Object"));
    print_newline();
    randomize(1000);
    m.cursor = 0;                                          // m.position = 0
    for (i = 1; i <= 200000; i = i + 1) {
        expected = rnd(0xFFFFFF);
        size = rnd(3);
        if (compare_numbers(size, 2) != 0) size = size + 1;
        if (compare_numbers(size, 4) > 0) {                // IF size < 4
            int32_t low_bytes = 0;
            copy_bytes(&expected, &low_bytes, static_cast<uint32_t>(size));
            expected = low_bytes;
        }
        value = 0;
        current_input_stream = &m;
        value = memory_read_value(&m, size, 0);            // value = m.Read(size)
        if (compare_numbers(expected, value) != 0) {       // IF value <> expected
            print_text(text_literal("Error at "));
            print_text(signed_text(m.cursor));
            print_newline();
            break;
        }
    }

    print_newline();
    print_length_and_ram();
    print_text(text_literal("Do MEMORY .Clear"));
    print_newline();
    current_stream = &m;
    string_alloc(&m, MEMORY_INITIAL_SIZE);                 // m.Clear
    print_length_and_ram();

    pause_prompt();
    return 0;
}
