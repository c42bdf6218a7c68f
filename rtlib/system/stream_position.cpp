// stream_seek and stream_eof: the cursor of a stream and its end.
#include "core/syscall.h"
#include "rtlib/file_io.h"
#include "system/stream_kernel.h"

int32_t stream_seek(int32_t pos) {
    DynString* s = current_stream;
    if (s == nullptr) return rt::streams::kBadHandle;
    if (s->handle == 0) {
        // A string or MEMORY object has no file offset: its cursor is all
        // there is. A record that was never opened is refused, so that
        // standard input's offset is never moved.
        if (s->block == nullptr) return rt::streams::kBadHandle;
        s->cursor = pos;
        return pos >= 0 ? pos : rt::streams::kInvalid;
    }
    // The cursor moves first and stays moved even when lseek refuses.
    s->cursor = pos;
    return static_cast<int32_t>(rt::sys::lseek(s->handle, pos, 0));
}

int32_t stream_eof(void) {
    const DynString* s = current_input_stream;
    if (s == nullptr) return 1;
    return static_cast<int64_t>(s->capacity) - s->cursor <= 0 ? 1 : 0;
}
