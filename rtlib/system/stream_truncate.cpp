// stream_truncate: the cut OPEN FOR OUTPUT makes after opening.
#include "core/syscall.h"
#include "rtlib/file_io.h"
#include "system/stream_buffer.h"
#include "system/stream_kernel.h"

// Empties the file behind current_stream. Pending output is flushed first so that it cannot be
// written after the cut, and the record's length drops to zero only once the kernel has agreed;
// cursor stays put.
int32_t stream_truncate(void) {
    DynString* s = current_stream;
    if (s == nullptr || s->block != nullptr || s->handle == 0) return rt::streams::kBadHandle;
    long flushed = rt::streams::flush_pending(s);
    if (flushed < 0) return static_cast<int32_t>(flushed);
    long result = rt::sys::syscall2(rt::sys::kFtruncate, s->handle, 0);
    if (result < 0) return static_cast<int32_t>(result);
    s->length = s->capacity = 0;
    return 0;
}
