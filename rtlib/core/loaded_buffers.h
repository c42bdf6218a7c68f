// The true size of a loaded buffer. After file_load and stream_load a
// record's capacity field holds the loaded byte count, the end-of-file
// limit, instead of the size of its heap run; the run's size is kept here so
// that growing or releasing the record gives back exactly the blocks it owns.
#ifndef RTLIB_CORE_LOADED_BUFFERS_H
#define RTLIB_CORE_LOADED_BUFFERS_H

#include "rtlib/types.h"

namespace rt::streams {

// How many loaded buffers have a size kept; while none has, every record's
// capacity is its run's size and no lookup is needed.
extern uint32_t loaded_buffer_count;

// The size kept for s's loaded buffer, else capacity.
uint32_t kept_buffer_bytes(const DynString* s);

// Bytes in s's heap run: the size kept for a loaded buffer, else capacity.
inline uint32_t buffer_bytes(const DynString* s) {
    if (loaded_buffer_count == 0) return static_cast<uint32_t>(s->capacity);
    return kept_buffer_bytes(s);
}

// Makes n bytes of s's buffer its whole content, as a load leaves it:
// cursor 0, length and capacity n, a NUL at n; remembers the run's size.
// s must have a buffer that holds n + 1 bytes.
void set_loaded_extent(DynString* s, int32_t n);

// The run at block is being released or re-sized; drops what was kept.
void forget_buffer(const char* block);

}  // namespace rt::streams

#endif
