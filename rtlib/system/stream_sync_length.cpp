// stream_sync_length: a file object's length refreshed from the file.
#include "rtlib/file_io.h"
#include "system/stream_buffer.h"
#include "system/stream_kernel.h"

namespace rt::streams {

void take_file_size(DynString* s) {
    int64_t size = file_size(s->handle);
    if (size < 0) return;
    if (size > 0x7FFFFFFF) size = 0x7FFFFFFF;
    s->length = s->capacity = static_cast<int32_t>(size);
}

}  // namespace rt::streams

void stream_sync_length(void) {
    DynString* s = current_stream;
    // Only a file-backed record that was opened has a file to ask. A loaded
    // record keeps the length of its buffer, which a grown file would
    // otherwise let readers run past; a never-opened one must not take the
    // size of standard input.
    if (s == nullptr || s->block != nullptr || s->handle == 0) return;
    rt::streams::flush_pending(s);
    rt::streams::take_file_size(s);
}
