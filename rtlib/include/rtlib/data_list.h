// DATA, READ and RESTORE, and the text-field routines they share with INPUT.
#ifndef RTLIB_DATA_LIST_H
#define RTLIB_DATA_LIST_H

#include "rtlib/types.h"

// One DATA item as the compiler converts it: the bits of its value as an
// extended float (what text_to_number gives), whether it is a number at
// all, and the byte offset in the text where the next item begins (-1 after
// the last item).
typedef struct DataNumber {
    uint64_t significand;
    uint16_t sign_exponent;
    uint16_t is_number;
    int32_t next_offset;
} DataNumber;

// A program's DATA items, joined by single commas into one NUL-terminated
// constant text, and the number of items already read (0 at start); count
// items converted in numbers (count 0 and no numbers: every numeric READ
// converts its text).
typedef struct DataList {
    const char* text;
    int32_t cursor;
    int32_t count;
    const DataNumber* numbers;
} DataList;

// READ: the next item, in a temporary string (the static empty text for an
// empty or missing item). Reading past the last item is not an error.
RTLIB_API StrView data_read(DataList* list);

// READ into a numeric target: the x87's exception flags cleared, then the
// next item's value, exactly text_to_number(data_read(list), NULL), taken
// from list->numbers.
RTLIB_API long double data_read_number(DataList* list);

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
