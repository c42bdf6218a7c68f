// Records with fixed-length string fields.
//
// A record is a block of fields in declaration order with no gap and no
// alignment; its size is the sum of the field widths, a constant of the
// program. A field is read or written in place, and a record is copied with
// one copy_bytes of its whole size. A record variable starts all zero.
#ifndef RTLIB_RECORDS_H
#define RTLIB_RECORDS_H

#include "rtlib/types.h"

// Fields of a record lie back to back, and a record needs no alignment.
#define RTLIB_RECORD __attribute__((packed))

// The record type of the record example: 44 bytes.
typedef struct RTLIB_RECORD MyType {
    int32_t top;     // offset 0
    int32_t bottom;  // offset 4
    uint16_t left;   // offset 8
    uint16_t right;  // offset 10
    char text[32];   // offset 12, a fixed-length string of 32 bytes
} MyType;

#ifdef __cplusplus
static_assert(sizeof(MyType) == 44, "MyType is 44 bytes");
#else
_Static_assert(sizeof(MyType) == 44, "MyType is 44 bytes");
#endif

// Assigns text to the fixed-length string field of width bytes at field:
// the text's bytes and one NUL, at most width bytes in all. A text of width
// bytes or more fills the field with no NUL. Bytes after the copied ones
// keep their old values.
RTLIB_API void fixed_string_assign(StrView text, char* field, uint32_t width);

// The fixed-length string field of width bytes at field, read as a text:
// its bytes up to the first NUL, or all width bytes when there is none. The
// text points into the record.
RTLIB_API StrView fixed_string_text(const char* field, uint32_t width);

#endif
