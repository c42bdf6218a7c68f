// stream_close and stream_flush: a stream's pending output written out, and
// the whole record given back.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "core/loaded_buffers.h"
#include "system/stream_buffer.h"
#include "system/stream_kernel.h"

namespace rt::streams {

void close_record(DynString* s) {
    release_buffer(s);
    if (s->handle > 0) rt::sys::close(s->handle);
    s->handle = 0;
    // A file object has no buffer. The one the record had is given back
    // whole (its true size, which a loaded record keeps apart from
    // capacity), and data is cleared so that no string operation later frees
    // or reads it by a length that is now the file's.
    if (s->block != nullptr) {
        heap_free(s->block, buffer_bytes(s));
        forget_buffer(s->block);
    }
    s->data = s->block = nullptr;
}

}  // namespace rt::streams

int32_t stream_flush(DynString* obj) {
    if (obj == nullptr || obj->block != nullptr || obj->handle == 0) return 0;
    return static_cast<int32_t>(rt::streams::flush_pending(obj));
}

int32_t stream_close(DynString* obj) {
    if (obj == nullptr) return 0;
    int32_t flushed = stream_flush(obj);
    rt::streams::close_record(obj);
    obj->cursor = obj->length = obj->capacity = 0;
    return flushed;
}
