// Arrays of up to five dimensions: a descriptor in the program's static data
// and the elements in one run of heap blocks.
#ifndef RTLIB_ARRAYS_H
#define RTLIB_ARRAYS_H

#include "rtlib/types.h"

#define ARRAY_MAX_DIMENSIONS 5  // the most dimensions an array can have

// The array descriptor. Its first five fields are those of a DynString
// (size is the string's length), so the string layer sizes its storage.
// Before DIM or REDIM the program sets upper (and lower, where not 0) of each
// dimension, the element size in stride[0], last_dimension and
// lower_bounds_used; array_dim computes the other strides and size.
typedef struct ArrayDesc {
    char* data;                // first element; null before the first DIM
    uint32_t cursor;           // just past the element last passed by array_check
    int32_t size;              // bytes: element size x number of elements
    int32_t capacity;          // bytes in the heap run holding the elements
    char* block;               // that heap run; equal to data, null without storage
    uint16_t last_dimension;   // dimensions - 1, 0 to 4
    uint16_t lower_bounds_used;  // 0: every lower bound is 0
    int32_t lower[ARRAY_MAX_DIMENSIONS];
    int32_t upper[ARRAY_MAX_DIMENSIONS];
    int32_t stride[ARRAY_MAX_DIMENSIONS];  // stride[0] is the element size
} ArrayDesc;

// DIM (mode 0) and REDIM (any other mode). DIM gives zeroed storage; REDIM
// keeps the contents: a size that does not grow keeps the storage as it is,
// a growing one moves the old run's bytes to the start of a new zeroed run.
// A dimension whose upper bound is below its lower bound, a size that does
// not fit in a signed 32-bit count, a negative element size or more than five
// dimensions end the program with runtime error 2, as does a heap that
// cannot supply the storage.
RTLIB_API void array_dim(ArrayDesc* desc, int32_t mode);

// Before DIM runs again on a STRING array: gives every element's buffer
// back to the heap (also those of elements a smaller REDIM hides) and
// empties the elements. The array keeps its storage and shape.
RTLIB_API void array_free_strings(ArrayDesc* desc);

// ERASE: with strings non-zero the elements' buffers first (as
// array_free_strings), then the storage goes back to the heap and every
// field of the descriptor becomes 0, as before the first DIM.
RTLIB_API void array_erase(ArrayDesc* desc, int32_t strings);

// The address of the element with the given subscripts (one per dimension,
// dimension 1 first). Checks nothing.
RTLIB_API void* array_element(const ArrayDesc* desc, const int32_t* subscripts);

// The bounds check of an address from array_element: records cursor, or ends
// the program with runtime error 3 when the address lies outside the storage.
RTLIB_API void array_check(ArrayDesc* desc, const void* element_address);

// LBOUND and UBOUND of dimension n, counted from 1, as the descriptor holds
// them (whatever the number of dimensions); 0 for n outside 1 to 5.
RTLIB_API int32_t array_lower_bound(const ArrayDesc* desc, int32_t n);
RTLIB_API int32_t array_upper_bound(const ArrayDesc* desc, int32_t n);

// INITARRAY: every byte of the array's size bytes becomes the low byte of
// value.
RTLIB_API void array_fill(ArrayDesc* desc, int32_t value);

#endif
