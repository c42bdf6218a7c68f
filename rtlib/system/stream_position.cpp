// stream_seek and stream_eof: the cursor of a stream and its end.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "system/stream_buffer.h"
#include "system/stream_kernel.h"

namespace {

// The record's 32-bit cursor for a 64-bit position: held at the largest
// count beyond it (no record's content reaches that far).
int32_t cursor_for(int64_t pos) {
    if (pos > INT32_MAX) return INT32_MAX;
    if (pos < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(pos);
}

}  // namespace

int64_t stream_seek64(int64_t pos) {
    DynString* s = current_stream;
    if (s == nullptr) return rt::streams::kBadHandle;
    if (s->block != nullptr) {
        // A string, a MEMORY object or a loaded file reads from its buffer:
        // its cursor is all there is.
        s->cursor = cursor_for(pos);
        return pos >= 0 ? pos : rt::streams::kInvalid;
    }
    // A record that was never opened is refused, so that standard input's
    // offset is never moved.
    if (s->handle == 0) return rt::streams::kBadHandle;
    long flushed = rt::streams::flush_pending(s);
    if (flushed < 0) return flushed;
    // The cursor moves first and stays moved even when lseek refuses.
    s->cursor = cursor_for(pos);
    return rt::sys::lseek(s->handle, pos, rt::sys::kSeekSet);
}

int32_t stream_seek(int32_t pos) { return static_cast<int32_t>(stream_seek64(pos)); }

void stream_seek_checked(int64_t pos) {
    int64_t result = stream_seek64(pos);
    if (result < 0 && result != rt::streams::kBadHandle) runtime_error(RT_FILE_POSITION, nullptr);
}

int32_t stream_eof(void) {
    const DynString* s = current_input_stream;
    if (s == nullptr) return 1;
    if (s->block == nullptr && s->handle != 0) rt::streams::flush_pending(s);
    return static_cast<int64_t>(s->capacity) - s->cursor <= 0 ? 1 : 0;
}
