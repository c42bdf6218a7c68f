// Records shared by every area of the runtime. All are plain C records so
// that compiled BASIC code can use them directly.
#ifndef RTLIB_TYPES_H
#define RTLIB_TYPES_H

#include <stdint.h>

// Every public name is a declaration with C linkage; the runtime defines
// it. In C the extern keeps a variable from becoming a second definition.
#ifdef __cplusplus
#define RTLIB_API extern "C"
#else
#define RTLIB_API extern
#endif

// A text: an address and a byte length. Texts need not end in NUL, but every
// text the runtime builds does.
typedef struct StrView {
    const char* data;
    int32_t length;
} StrView;

// The dynamic string record. Readers take (data, length); appends write at
// cursor. capacity is whole 256-byte heap blocks. handle and mode serve
// file-backed streams and the MEMORY object only.
typedef struct DynString {
    char* data;
    int32_t cursor;
    int32_t length;
    int32_t capacity;
    char* block;
    int32_t handle;
    int32_t mode;
} DynString;

#ifdef __cplusplus
// A string literal of the program as a text (its bytes without the NUL).
template <int N>
constexpr StrView text_literal(const char (&text)[N]) {
    return StrView{text, N - 1};
}
#endif

// How number_to_text reads its value.
enum NumKind {
    NUM_UNSIGNED = 0,  // unsigned 32-bit integer
    NUM_SIGNED = 1,    // signed 32-bit integer
    NUM_FLOAT = 2      // x87 extended float
};

// Runtime error codes; the exit status is code + 1.
enum RtError {
    RT_LIBRARY_NOT_FOUND = 0,
    RT_FUNCTION_NOT_FOUND = 1,
    RT_INSUFFICIENT_MEMORY = 2,
    RT_ARRAY_INDEX = 3,
    RT_RESOURCE_NOT_FOUND = 4,
    RT_VARIANT_TYPE = 5,
    RT_STACK_OVERFLOW = 6,  // nested calls beyond the stack's limit
    RT_FILE_POSITION = 7,   // SEEK to a position the file refuses
    RT_FILE_OPEN = 8,       // OPEN for writing that fails; the path as detail
    RT_BAD_FILE_NUMBER = 9, // a file number outside the runtime's table
    RT_FILE_ACCESS = 10     // KILL, NAME, MKDIR, RMDIR or CHDIR refused; the path as detail
};

#endif
