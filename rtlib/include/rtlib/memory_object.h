// The MEMORY object: a growable block of bytes with a position, held in a
// DynString. Creation and .Clear are string_alloc(m, 59); writes are
// stream_transfer(m, &variable, n, 1); the properties are fields read and
// written in place: position = cursor, .length = length, .ram = capacity.
#ifndef RTLIB_MEMORY_OBJECT_H
#define RTLIB_MEMORY_OBJECT_H

#include "rtlib/types.h"

// The size string_alloc is given for a new or cleared MEMORY object.
enum { MEMORY_INITIAL_SIZE = 59 };

// Typed read: size bytes at m's position (advanced by size), converted.
// kind 0 is the integer form:
//   size 1: the byte; 2: the 16-bit value zero-extended; 4: the 32-bit
//   value; 8: a DOUBLE and 10: an x87 extended float, each rounded to a
//   32-bit integer by the x87's current rounding (out of range: INT32_MIN);
//   any other size: 0.
// Any other kind is the float form: the integer result is 0 and the value is
// had from memory_read_float.
RTLIB_API int32_t memory_read_value(DynString* m, int32_t size, int32_t kind);

// The float form of the typed read: size 1: the byte; 2: the 16-bit value
// signed; 4: the 32-bit value signed (not a single-precision float); 8: the
// DOUBLE; 10: the extended float; any other size: 0.
RTLIB_API long double memory_read_float(DynString* m, int32_t size);

#endif
