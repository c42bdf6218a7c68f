// Text and numbers: number to text, console output, string functions and
// comparisons.
#ifndef RTLIB_TEXT_H
#define RTLIB_TEXT_H

#include "rtlib/types.h"

// ---- Number to text -----------------------------------------------------------
// kind NUM_UNSIGNED/NUM_SIGNED read int_value; NUM_FLOAT reads float_value.
// The text lives in the next temporary string.
RTLIB_API StrView number_to_text(int32_t kind, int32_t int_value, long double float_value);
// Convenience forms of number_to_text for each kind.
RTLIB_API StrView unsigned_text(uint32_t value);  // decimal digits of value
RTLIB_API StrView signed_text(int32_t value);     // a "-" for negatives, then the digits
RTLIB_API StrView float_text(long double value);  // the dialect's float text

// PRINT and STR$ of LONGINT and ULONGINT: the full decimal text of a 64-bit
// value ("-" for negatives, no blank, no exponent), in a temporary string.
RTLIB_API StrView signed64_text(int64_t value);
RTLIB_API StrView unsigned64_text(uint64_t value);
// The text of a value that integer arithmetic left on the x87 (exact there
// to 64 bits), rounded as the unit rounds: signed64_text from -2^63 up to
// below 2^63, unsigned64_text from there up to below 2^64, else float_text
// of the value (a result past 64 bits, an infinity, a NaN).
RTLIB_API StrView integer_value_text(long double value);
// The decimal text of value and a NUL, written to out (at least 12 bytes).
RTLIB_API void unsigned_to_text(uint32_t value, char* out);
RTLIB_API void signed_to_text(int32_t value, char* out);
// Writes the dialect's float text and a NUL to out (at least 32 bytes);
// returns 16 for the scientific form, 0 otherwise. Leaves the x87 unit reset.
RTLIB_API int32_t float_to_text(long double x, char* out);
// HEX$: eight upper-case hex digits in a runtime buffer.
RTLIB_API StrView hex_text(uint32_t value);

// ---- Console output -----------------------------------------------------------
// Writes text to standard output with one write; returns the write's
// result: bytes written, or a negative error number (0 for an empty text).
RTLIB_API int64_t print_text(StrView text);
// Ends the line: carriage return and line feed, one write.
RTLIB_API void print_newline(void);
// PRINT's items, one call each: the decimal text of a signed or unsigned
// 32-bit integer as signed_text and unsigned_text write it; a tab (the
// comma between items).
RTLIB_API void print_signed(int32_t value);
RTLIB_API void print_unsigned(uint32_t value);
RTLIB_API void print_tab(void);
// The console's column, 0-based: where print_text and print_newline leave
// the cursor, as a terminal moves it (a UTF-8 character is one column, a
// tab goes to the next multiple of 8, escape sequences take none, LOCATE
// and CLS set it); INPUT's line end typed at a terminal sets it to 0.
RTLIB_API int32_t console_column;
// TAB(n): the text from the 0-based column_now to the 1-based column n:
// blanks, or a line end and n - 1 blanks when column_now is past n - 1.
// n below 1 counts as 1. The console passes console_column.
RTLIB_API StrView tab_to(int32_t column_now, int32_t n);
RTLIB_API const StrView line_end_text;  // "\r\n"
RTLIB_API const StrView empty_text;     // ""
RTLIB_API const StrView comma_text;     // ","
RTLIB_API const StrView blank_text;     // " "
RTLIB_API const StrView tab_text;       // "\t"
RTLIB_API const StrView quote_text;     // "\""
// CHR$: compiled code stores a character code here and prints its low byte.
RTLIB_API uint32_t character_cell;
// The one-byte text in character_cell, for CHR$(code).
RTLIB_API StrView char_text(uint32_t code);

// ---- Comparisons and string functions ------------------------------------
// Byte order, unsigned, a prefix before any longer text: 1 when a > b,
// -1 when a < b, 0 when equal. Note the sign runs the other way round from
// compare_numbers, which gives the sign of its second argument less its first.
RTLIB_API int32_t compare_text(StrView a, StrView b);
// sign(r - l): 1 when r > l, -1 when r < l, 0 when equal or unordered.
RTLIB_API int32_t compare_numbers(long double l, long double r);
// The string functions give their result in a temporary string; a count of
// 0 or less gives the empty text.
// String +: a followed by b.
RTLIB_API StrView concat_text(StrView a, StrView b);
// n copies of the byte at c.
RTLIB_API StrView string_of_char(const char* c, int32_t n);
// LEFT$(s, n): the first n bytes of s, all of s when it is shorter.
RTLIB_API StrView left_text(int32_t n, StrView s);
// RIGHT$(s, n): the last n bytes of s, all of s when it is shorter.
RTLIB_API StrView right_text(int32_t n, StrView s);
// LTRIM$: s without its leading blanks and tabs, cut at a NUL inside it.
RTLIB_API StrView trim_left(StrView s);
// RTRIM$: s without its trailing blanks and tabs.
RTLIB_API StrView trim_right(StrView s);
// TRIM$: trim_left of trim_right of s (two temporaries).
RTLIB_API StrView trim_both(StrView s);
// MID$(s, start, count): count bytes of s from the 1-based start (a start
// below 1 counts as 1), fewer where s ends; empty when start is past the
// end. MID$(s, start) passes a count of 2147483647.
RTLIB_API StrView mid_text(StrView s, int32_t start, int32_t count);
// The statement MID$(target, start, count) = t: overwrites bytes of target
// from start with the first bytes of t, at most count and never past
// target's end; target's length stays. t may be target's own text.
RTLIB_API void mid_assign(DynString* target, int32_t start, int32_t count, StrView t);
// INSTR(start, s, t): the 1-based position of the first t in s at or after
// start (below 1 counts as 1), or 0; an empty t gives start while start is
// at most LEN(s) + 1. INSTR(s, t) passes start 1.
RTLIB_API int32_t text_position(int32_t start, StrView s, StrView t);
// UCASE$: s with the ASCII letters a-z made upper case, other bytes kept.
RTLIB_API StrView upper_text(StrView s);
// LCASE$: s with the ASCII letters A-Z made lower case, other bytes kept.
RTLIB_API StrView lower_text(StrView s);
// OCT$: the eleven octal digits of value, leading zeros kept.
RTLIB_API StrView octal_text(uint32_t value);
// BIN$: the 32 binary digits of value, leading zeros kept.
RTLIB_API StrView binary_text(uint32_t value);
// VAL: the number s begins with after blanks and tabs: a sign, then &H and
// up to 16 hex digits, or digits with one point and an optional exponent
// (e or E, a sign, digits); it stops at the first byte that cannot continue
// it and gives 0 when no digit comes. Correctly rounded for up to 19
// significant digits; later digits keep their place but not their value.
RTLIB_API long double text_value(StrView s);

// Variant cell: a 10-byte value and a 16-bit tag. Tag 0 holds an extended
// float; any other tag holds a StrView in the value bytes (widened here to
// the native pointer size).
typedef struct VariantCell {
    union {
        long double number;
        StrView text;
    } value;
    uint16_t tag;
} VariantCell;
// Tag 0 stores number; any other tag stores text.
RTLIB_API void variant_set(VariantCell* cell, uint16_t tag, long double number, StrView text);
// Tag 0 writes the float to *number and returns the empty text; any other
// tag returns the stored text.
RTLIB_API StrView variant_get(const VariantCell* cell, long double* number);
// A VARIANT read as a number: the float a tag-0 cell holds; a cell holding
// a text ends the program with runtime error 5 ("Variant type error").
RTLIB_API long double variant_number(const VariantCell* cell);
// A VARIANT read as a text: the text the cell holds; a cell holding a
// number ends the program with runtime error 5.
RTLIB_API StrView variant_text(const VariantCell* cell);

#endif
