// PRINT "Hello from Quelbrix"; PRINT 6 * 7; PRINT 1 / 3
#include <rtlib/rtlib.h>

static DynString greeting;

// C linkage keeps the symbol name unmangled, the same one a C program would define.
extern "C" int32_t program_main(void) {
    string_alloc(&greeting, 59);
    // 19 is the text's length in bytes, without the terminating zero.
    string_assign("Hello from Quelbrix", &greeting, 19);
    print_text(StrView{greeting.data, greeting.length});
    print_newline();
    print_text(signed_text(6 * 7));
    print_newline();
    print_text(float_text(1.0L / 3.0L));
    print_newline();
    return 0;
}
