// Unbuffered console output: every item is one write on standard output,
// and the column it leaves the cursor in.
#include "rtlib/core.h"
#include "rtlib/text.h"

#include "core/syscall.h"
#include "text/console_column.h"
#include "text/temporary_text.h"

extern "C" {
const StrView line_end_text = {"\r\n", 2};
const StrView empty_text = {"", 0};
const StrView comma_text = {",", 1};
const StrView blank_text = {" ", 1};
const StrView tab_text = {"\t", 1};
const StrView quote_text = {"\"", 1};
uint32_t character_cell;
}

// The column moves before the write and whatever its outcome; the write's own result is returned.
int64_t print_text(StrView text) {
    if (text.length <= 0) return 0;
    rt::text::follow_column(text);
    return rt::sys::write(stdout_handle, text.data, text.length);
}

void print_newline(void) {
    console_column = 0;
    rt::sys::write(stdout_handle, line_end_text.data, line_end_text.length);
}

void print_tab(void) { print_text(tab_text); }

// column_now counts from 0 and n from 1: at column 4, n = 10 gives 5 blanks; at column 12 it gives
// a line end and 9 blanks.
StrView tab_to(int32_t column_now, int32_t n) {
    if (n < 1) n = 1;
    bool new_line = column_now > n - 1;
    int32_t blanks = new_line ? n - 1 : n - 1 - column_now;
    int32_t length = blanks + (new_line ? 2 : 0);
    if (length == 0) return empty_text;
    StrView result;
    char* out = rt::text::temporary_of_length(length, &result);
    if (new_line) out[0] = '\r', out[1] = '\n', out += 2;
    fill_bytes(out, static_cast<uint32_t>(blanks), ' ');
    return result;
}

// The result points into character_cell, so the next call changes the text an earlier view shows.
// On a little-endian machine the low byte counts: 321 gives "A", as 65 does.
StrView char_text(uint32_t code) {
    character_cell = code;
    return StrView{reinterpret_cast<const char*>(&character_cell), 1};
}
