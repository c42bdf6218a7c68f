/* The runtime used from C: its variables and functions, one text. */
#include <rtlib/rtlib.h>

static DynString greeting;

int32_t program_main(void) {
    string_alloc(&greeting, 59);
    string_assign("Hello from C", &greeting, 12);
    print_text((StrView){greeting.data, greeting.length});
    print_newline();
    print_text(signed_text(arg_count + stdout_handle));
    print_newline();
    return 0;
}
