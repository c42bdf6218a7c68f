// Terminal and keyboard: terminal modes and key reading, screen control,
// line input, GET$ and the CONSOLE event object.
#ifndef RTLIB_TERMINAL_H
#define RTLIB_TERMINAL_H

#include "rtlib/types.h"

// ---- Terminal modes and key reading ---------------------------------------
// 0: raw non-blocking; any other value: the saved settings. Starts at 7.
RTLIB_API int32_t TtyMode;
// Mode 0 puts standard input into raw non-blocking mode; any other mode
// brings back the settings saved at the first switch. Discards pending input.
// While raw mode holds a terminal, SIGHUP, SIGINT, SIGQUIT and SIGTERM give
// the saved settings back before they end the program, SIGTSTP, SIGTTIN and
// SIGTTOU before they stop it, and SIGCONT takes raw mode again.
RTLIB_API void set_tty_mode(int32_t mode);
// One pending byte as a one-byte text, or the empty text.
RTLIB_API StrView poll_key(void);

// ---- Screen control -----------------------------------------------------------
// Every call writes its whole escape sequence to standard output at once.
// CLS: clears the screen and puts the cursor at the top left.
RTLIB_API void clear_screen(void);
// COLOR fg, bg: language colours 0 to 15 (8 and up bright) for the
// foreground, 0 to 7 for the background; other bits are ignored.
RTLIB_API void set_color(int32_t fg, int32_t bg);
// LOCATE row, column: from 1, clamped to 43 rows and 80 columns.
RTLIB_API void locate_cursor(int32_t row, int32_t column);
// The cursor's row and column as the terminal reports them, from 1; 0 when
// the terminal does not answer.
RTLIB_API int32_t cursor_row(void);
RTLIB_API int32_t cursor_column(void);
// BEEP: writes the bell character.
RTLIB_API void beep(void);
// A tone on the Linux text console: a is the timer period (1193180 / Hz), b
// the duration in milliseconds; nothing happens on other terminals.
RTLIB_API void console_tone(int32_t a, int32_t b);
// The terminal's columns and rows; 0 when standard output is no terminal.
RTLIB_API uint32_t screen_width(void);
RTLIB_API uint32_t screen_height(void);

#endif
