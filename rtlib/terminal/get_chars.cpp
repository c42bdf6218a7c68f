// GET$: a fixed number of raw bytes from the keyboard.
#include "rtlib/core.h"
#include "rtlib/input.h"
#include "rtlib/terminal.h"

#include "core/syscall.h"

StrView get_chars(int32_t n) {
    int32_t found = TtyMode;
    if (found != 0) set_tty_mode(0);
    DynString* t = temp_string();
    string_alloc(t, n < 0 ? 0 : n);
    int32_t count = 0;
    // In raw mode a read with nothing pending returns at once with nothing,
    // so this polls without pause until the bytes have come. Keys that send
    // several bytes contribute all of them.
    while (count < n) {
        long got = rt::sys::read(stdin_handle, t->data + count, n - count);
        if (got < 0) break;
        if (got == 0 && key_input_ended()) break;
        count += static_cast<int32_t>(got);
    }
    t->cursor = t->length = count;
    t->data[count] = '\0';
    if (found != 0) set_tty_mode(found);
    return StrView{t->data, count};
}
