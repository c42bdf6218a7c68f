// Unbuffered console output: every item is one write on standard output.
#include "rtlib/core.h"
#include "rtlib/text.h"

#include "core/syscall.h"

extern "C" {
const StrView line_end_text = {"\r\n", 2};
const StrView empty_text = {"", 0};
const StrView comma_text = {",", 1};
const StrView blank_text = {" ", 1};
const StrView tab_text = {"\t", 1};
const StrView quote_text = {"\"", 1};
uint32_t character_cell;
}

int64_t print_text(StrView text) {
    if (text.length <= 0) return 0;
    return rt::sys::write(stdout_handle, text.data, text.length);
}

void print_newline(void) {
    rt::sys::write(stdout_handle, line_end_text.data, line_end_text.length);
}

StrView char_text(uint32_t code) {
    character_cell = code;
    return StrView{reinterpret_cast<const char*>(&character_cell), 1};
}
