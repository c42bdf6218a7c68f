// PRINT USING: the format text applied one item at a time. The compiled
// code keeps a UsingFormat for the statement, calls using_number or
// using_text for each item and prints each result, then prints
// using_end's result before the line end.
#ifndef RTLIB_PRINT_USING_H
#define RTLIB_PRINT_USING_H

#include "rtlib/types.h"

// The format and where the next item's field is looked for; the compiled
// code sets format and at = 0 and leaves both to the operations after.
typedef struct UsingFormat {
    StrView format;
    int32_t at;
} UsingFormat;

// The format's literal text up to its next field (from the start again
// when the end comes first), then x in that field; a temporary string.
// A string field shows x's PRINT text; a format without a field gives its
// whole text and x's PRINT text.
RTLIB_API StrView using_number(UsingFormat* f, long double x);
// As using_number for a text: ! its first byte, & all of it, \  \ its
// first bytes padded with blanks to the field's width; a number field
// shows all of s.
RTLIB_API StrView using_text(UsingFormat* f, StrView s);
// The literal text after the last item's field, up to the next field or
// the format's end; a temporary string.
RTLIB_API StrView using_end(UsingFormat* f);

#endif
