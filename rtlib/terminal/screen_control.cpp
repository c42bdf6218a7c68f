// Screen control by escape sequences and console requests. Every sequence
// is written whole, with one write, so no partial sequence reaches the
// terminal.
#include "rtlib/core.h"
#include "rtlib/terminal.h"
#include "rtlib/text.h"

#include "core/syscall.h"

namespace {

// Colour number i of the language is ANSI colour kColourDigits[i].
constexpr char kColourDigits[] = "04261537";
constinit char colour_sequence[] = "\x1b[A;3F;4Bm";
constinit char cursor_sequence[8]{};

void write_out(const char* bytes, int32_t length) {
    print_text(StrView{bytes, length});
}

// One digit below 10, two from 10 up (the clamps keep values below 100).
int put_number(char* out, int32_t value) {
    if (value < 10) {
        out[0] = static_cast<char>('0' + value);
        return 1;
    }
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return 2;
}

bool window_size(rt::sys::Winsize* size) {
    return rt::sys::ioctl(stdout_handle, rt::sys::kTIOCGWINSZ, size) == 0;
}

}  // namespace

void clear_screen(void) {
    static constexpr char kClear[] = "\x1b[1;1H\x1b[2J";
    write_out(kClear, sizeof(kClear) - 1);
}

void set_color(int32_t fg, int32_t bg) {
    int32_t f = fg & 15;
    colour_sequence[2] = f > 7 ? '1' : '0';
    colour_sequence[5] = kColourDigits[f & 7];
    colour_sequence[8] = kColourDigits[bg & 7];
    write_out(colour_sequence, 10);
}

void locate_cursor(int32_t row, int32_t column) {
    if (row > 43) row = 43;
    if (column > 80) column = 80;
    // Negative positions have no digits; the nearest real position is 0.
    if (row < 0) row = 0;
    if (column < 0) column = 0;
    int length = 0;
    cursor_sequence[length++] = '\x1b';
    cursor_sequence[length++] = '[';
    length += put_number(cursor_sequence + length, row);
    cursor_sequence[length++] = ';';
    length += put_number(cursor_sequence + length, column);
    cursor_sequence[length++] = 'H';
    write_out(cursor_sequence, length);
}

void beep(void) {
    static constexpr char kBell = 7;
    write_out(&kBell, 1);
}

void console_tone(int32_t a, int32_t b) {
    uint32_t argument = static_cast<uint32_t>(a) | (static_cast<uint32_t>(b) << 16);
    rt::sys::ioctl(stdout_handle, rt::sys::kKDMKTONE, static_cast<long>(argument));
}

uint32_t screen_width(void) {
    rt::sys::Winsize size{};
    return window_size(&size) ? size.ws_col : 0;
}

uint32_t screen_height(void) {
    rt::sys::Winsize size{};
    return window_size(&size) ? size.ws_row : 0;
}
