// Terminal and keyboard: terminal modes and key reading, screen control,
// line input, GET$ and the CONSOLE event object.
#ifndef RTLIB_TERMINAL_H
#define RTLIB_TERMINAL_H

#include "rtlib/types.h"

// ---- Terminal modes and key reading ---------------------------------------
// 0: raw non-blocking; any other value: the saved settings. Starts at 7.
RTLIB_API int32_t TtyMode;
RTLIB_API void set_tty_mode(int32_t mode);
// One pending byte as a one-byte text, or the empty text.
RTLIB_API StrView poll_key(void);

// ---- Screen control -----------------------------------------------------------
RTLIB_API void clear_screen(void);
RTLIB_API void set_color(int32_t fg, int32_t bg);
RTLIB_API void locate_cursor(int32_t row, int32_t column);
RTLIB_API int32_t cursor_row(void);
RTLIB_API int32_t cursor_column(void);
RTLIB_API void beep(void);
RTLIB_API void console_tone(int32_t a, int32_t b);
RTLIB_API uint32_t screen_width(void);
RTLIB_API uint32_t screen_height(void);

#endif
