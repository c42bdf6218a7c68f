// Runtime core: process start-up and exit, the end-of-program prompt,
// runtime errors, the block heap and dynamic strings.
#ifndef RTLIB_CORE_H
#define RTLIB_CORE_H

#include "rtlib/types.h"

// ---- Process record, written once at start-up -----------------------------
RTLIB_API int32_t arg_count;      // arguments, the program's own path included
RTLIB_API char** arg_vector;     // argv[0]; arg_count entries, then null
RTLIB_API char** env_vector;     // "name=value" texts, then null
RTLIB_API int32_t process_id;    // the process id at start-up
RTLIB_API int32_t stdin_handle;  // descriptor keys are read from: 0
RTLIB_API int32_t stdout_handle; // descriptor all console output goes to: 1
RTLIB_API int32_t stderr_handle; // 2; the runtime writes nothing there

// The compiled program's main body; its result is the exit status.
RTLIB_API int32_t program_main(void);

// What start does before calling the main body: records the process
// arguments, gets the process id, resets the x87 unit, sets the handles.
// Test programs call it themselves.
RTLIB_API void runtime_init(int32_t argc, char** argv, char** envp);

// Puts the x87 unit into its initial state: control word 0x037F (all
// exceptions masked, 64-bit precision, round to nearest even), empty stack.
RTLIB_API void fpu_reset(void);

// Ends the process with the given status (the kernel keeps the low 8 bits),
// after writing out what the file streams still hold in their buffers.
RTLIB_API __attribute__((noreturn)) void exit_process(int32_t status);

// SLEEP: sleeps x seconds; negative, NaN or huge durations return at once.
RTLIB_API void sleep_seconds(long double x);

// x truncated toward zero, whatever the rounding mode; the mode is kept.
RTLIB_API long double truncate_float(long double x);

// PAUSE and the end-of-program prompt: drains pending keys, prints
// "Press a key to continue...", waits for one key, ends the line.
RTLIB_API void pause_prompt(void);

// ---- Runtime errors ---------------------------------------------------------
// Prints the fixed message of code (and detail, if not null), restores the
// terminal and exits with status code + 1.
RTLIB_API __attribute__((noreturn)) void runtime_error(int32_t code, const char* detail);

// ---- Block heap ---------------------------------------------------------------
// A run of heap blocks: where it starts and how many bytes it holds.
typedef struct HeapRun {
    char* address;
    uint32_t allotted;  // whole 256-byte blocks
} HeapRun;

// A zero-filled run of ceil(bytes / 256) blocks; ends the program with
// "Insufficient memory" when none can be had.
RTLIB_API HeapRun heap_alloc(uint32_t bytes);
// Releases max(1, bytes / 256) blocks starting at the block holding address.
RTLIB_API void heap_free(void* address, uint32_t bytes);
// Sets count bytes at dst to the low byte of value.
RTLIB_API void fill_bytes(void* dst, uint32_t count, int32_t value);
// Copies count bytes from src to dst, front to back (source first).
RTLIB_API void copy_bytes(const void* src, void* dst, uint32_t count);
// SWAP of two records or fixed-length strings: exchanges the count bytes
// at a with those at b, which do not overlap.
RTLIB_API void swap_bytes(void* a, void* b, uint32_t count);

// ---- Dynamic strings and temporaries --------------------------------------
// A size or count that the heap cannot hold ends the program with
// "Insufficient memory"; a negative length or count writes nothing.

// Bytes before the first NUL at p.
RTLIB_API uint32_t nul_length(const char* p);
// The next of eight temporary strings, reused in turn: a result kept longer
// than eight more temporaries must be copied.
RTLIB_API DynString* temp_string(void);
// The runtime's own work string (directory queries, line input).
RTLIB_API DynString scratch_string;
// Empties s and gives it room for n bytes; a declared string variable gets
// n = 59, the default size (one 256-byte block).
RTLIB_API void string_alloc(DynString* s, int32_t n);
// Moves s into a buffer for m bytes and a quarter more, keeping its text.
RTLIB_API void string_grow(DynString* s, int32_t m);
// Moves s into a new run of heap blocks for bytes bytes, keeping its text.
RTLIB_API void string_realloc(DynString* s, uint32_t bytes);
// Writes the n bytes at src into s at its cursor (growing s as needed) and
// returns s's text up to the cursor; source first, then the string.
RTLIB_API StrView string_append(const char* src, DynString* s, int32_t n);
// s = the n bytes at src: source first, then the string, then the count.
RTLIB_API StrView string_assign(const char* src, DynString* s, int32_t n);
// Empties s; a buffer of more than one block goes back to the heap.
RTLIB_API void string_release(DynString* s);
// Takes s's text up to its first NUL as its length (after a kernel call
// wrote a C string into the buffer); returns that text.
RTLIB_API StrView string_length_from_nul(DynString* s);

#endif
