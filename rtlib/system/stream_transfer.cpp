// stream_transfer: every read and write of a MEMORY or file object. A
// memory-backed record is copied to or from in place; a file-backed one
// writes through its output buffer and reads with one kernel call. Memory-backed transfers never touch a byte outside
// the record's buffer.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "core/loaded_buffers.h"
#include "system/stream_buffer.h"
#include "system/stream_kernel.h"

namespace {

// Overwrites from cursor, growing the buffer when needed; length follows a
// cursor that passes it. A cursor before the buffer, or a write whose end
// lies where no string's size arithmetic can reach, is refused.
int32_t write_memory(DynString* s, const char* buffer, int32_t count) {
    if (s->cursor < 0) return rt::streams::kInvalid;
    if (count > rt::streams::kLargestLoad - s->cursor) return rt::streams::kTooLarge;
    string_append(buffer, s, count);
    return count;
}

// Copies count bytes from cursor when they do not all lie within the buffer
// (stream_transfer itself handles the read wholly inside it): whatever part
// of them lies outside the buffer reads as zero bytes.
int32_t read_memory(DynString* s, char* buffer, int32_t count) {
    int64_t start = s->cursor;
    int64_t end = start + count;
    int64_t run_bytes = rt::streams::buffer_bytes(s);
    fill_bytes(buffer, static_cast<uint32_t>(count), 0);
    int64_t from = start < 0 ? 0 : start;
    int64_t to = end < run_bytes ? end : run_bytes;
    if (from < to) {
        copy_bytes(s->data + from, buffer + (from - start), static_cast<uint32_t>(to - from));
    }
    s->cursor = static_cast<int32_t>(end > 0x7FFFFFFF ? 0x7FFFFFFF : end);
    return count;
}

int32_t transfer_file(DynString* s, void* buffer, int32_t count, bool write) {
    // A record that was never opened has handle 0, which is standard input:
    // refused rather than read from or written to.
    if (s->handle == 0) return rt::streams::kBadHandle;
    long moved;
    if (write) {
        moved = rt::streams::buffered_write(s, buffer, count);
    } else {
        // The file offset a read starts from lies behind what is pending.
        moved = rt::streams::flush_pending(s);
        if (moved >= 0) moved = rt::sys::read(s->handle, buffer, count);
    }
    if (moved < 0) return static_cast<int32_t>(moved);
    // Held at the largest 32-bit count in files beyond 2 GiB.
    int64_t cursor = static_cast<int64_t>(s->cursor) + moved;
    s->cursor = static_cast<int32_t>(cursor > 0x7FFFFFFF ? 0x7FFFFFFF : cursor);
    if (write && s->cursor > s->length) s->length = s->capacity = s->cursor;
    return static_cast<int32_t>(moved);
}

__attribute__((noinline)) int32_t transfer_any(DynString* obj, void* buffer, int32_t count, int32_t direction) {
    if (obj == nullptr) return rt::streams::kBadHandle;
    if (count < 0) return rt::streams::kInvalid;
    bool write = direction != 0;
    if (obj->block == nullptr) return transfer_file(obj, buffer, count, write);
    if (write) return write_memory(obj, static_cast<const char*>(buffer), count);
    return read_memory(obj, static_cast<char*>(buffer), count);
}

}  // namespace

// The MEMORY object's reads come here hundreds of thousands of times; the
// common case, a memory-backed read wholly inside the buffer, is decided
// first and costs one copy.
int32_t stream_transfer(DynString* obj, void* buffer, int32_t count, int32_t direction) {
    if (obj != nullptr && direction == 0 && obj->block != nullptr && count >= 0) {
        int64_t start = obj->cursor;
        int64_t end = start + count;
        if (start >= 0 && end <= rt::streams::buffer_bytes(obj)) {
            obj->cursor = static_cast<int32_t>(end);
            copy_bytes(obj->data + start, buffer, static_cast<uint32_t>(count));
            return count;
        }
    }
    return transfer_any(obj, buffer, count, direction);
}

int32_t stream_write_line(const char* buffer, int32_t count) {
    static constexpr char kLineEnd[2] = {'\r', '\n'};
    stream_transfer(current_stream, const_cast<char*>(buffer), count, 1);
    int32_t result = stream_transfer(current_stream, const_cast<char*>(kLineEnd), 2, 1);
    rt::streams::end_on_failed_write(current_stream);
    return result;
}
