// DATA, READ and RESTORE, and the text-field routines they share with INPUT.
#ifndef RTLIB_DATA_LIST_H
#define RTLIB_DATA_LIST_H

#include "rtlib/types.h"

// A program's DATA items, joined by single commas into one NUL-terminated
// constant text, and the number of items already read (0 at start).
typedef struct DataList {
    const char* text;
    int32_t cursor;
} DataList;

// READ: the next item, in a temporary string (the static empty text for an
// empty or missing item). Reading past the last item is not an error.
RTLIB_API StrView data_read(DataList* list);

// RESTORE: the next READ takes item k + 1 (k = 0 rewinds the whole list).
RTLIB_API void data_restore(DataList* list, int32_t k);

// Field n (from 1) of text split at delimiter, in a temporary string; the
// static empty text when the field is empty or missing.
RTLIB_API StrView text_field(int32_t n, StrView delimiter, StrView text);

// 1-based position of the first occurrence of needle that begins at or
// after start, or 0. An empty needle is never found.
RTLIB_API int32_t text_find(StrView needle, StrView haystack, int32_t start);

// The number the whole text spells: spaces, an optional sign, at most 18
// digits with at most one point, an optional exponent from -4931 to 4931
// (or 4932 where the value stays finite), or a whole number of 19 or 20
// digits below 2^64 without point or exponent (exact, as LONGINT and
// ULONGINT print); the value rounded once to the
// nearest extended float (ties to even), infinity beyond the range. Stores 1 in *ok (if ok
// is not null) on success; anything else gives 0 and *ok = 0.
RTLIB_API long double text_to_number(StrView text, int32_t* ok);

#endif
