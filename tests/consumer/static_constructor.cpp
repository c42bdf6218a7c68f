// A global object with a constructor: start runs it after the process
// record is filled in and before the main body.
#include <rtlib/rtlib.h>

struct ArgumentCount {
    int32_t value;
    ArgumentCount() : value(arg_count) {}
};

static ArgumentCount seen_at_start;

extern "C" int32_t program_main(void) {
    print_text(signed_text(seen_at_start.value));
    print_newline();
    return 0;
}
