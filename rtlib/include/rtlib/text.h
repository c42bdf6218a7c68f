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

#endif
