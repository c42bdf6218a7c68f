// The output buffers of file-backed streams: writes to a regular file are
// gathered per stream and reach the kernel when the buffer fills or a flush
// point comes (a read, seek, size or end-of-file query of the stream, any
// OPEN, LoadFile or SaveFile, CLOSE, and the end of the program).
#ifndef RTLIB_SYSTEM_STREAM_BUFFER_H
#define RTLIB_SYSTEM_STREAM_BUFFER_H

#include "rtlib/types.h"

namespace rt::streams {

// Bytes gathered per stream before they go out in one write.
constexpr int32_t kOutputBufferSize = 8192;

// Writes count bytes to the open file-backed record s: into its buffer, or
// straight to the kernel when s writes to something else than a regular
// file, when no buffer is free, or when count fills a buffer by itself.
// Returns count or the negative error of a failing write.
int32_t buffered_write(DynString* s, const void* bytes, int32_t count);

// Writes what is pending for s, if anything; returns 0 or the first failing
// write's negative error (the pending bytes are dropped then).
long flush_pending(const DynString* s);

// flush_pending for every stream.
void flush_all_pending();

// Flushes s and gives its buffer up, for a record about to be closed.
void release_buffer(const DynString* s);

// The first write to s that failed since the last call (its negative
// error), or 0; cleared by the call. A failed write of the buffer is kept
// here even when the write that caused it was another item's.
long take_write_error(const DynString* s);

// The end of a PRINT # or WRITE # statement: a failed write not reported
// yet ends the program with runtime error 10 ("File access error").
void end_on_failed_write(const DynString* s);

}  // namespace rt::streams

#endif
