// file_load: a whole named file read into a string with one read call
// (several for a file whose size is given as 0).
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "core/loaded_buffers.h"
#include "system/stream_buffer.h"
#include "system/stream_kernel.h"

namespace {

// Prepares s for size bytes and reads them with one call; a short read is
// taken as it is. A size of 0 is no promise (the kernel's /proc and /sys
// files have content yet report 0): such a file is read until its end.
// Returns the bytes read or a negative error.
long read_content(DynString* s, int fd, int64_t size) {
    if (size == 0) return rt::streams::read_until_end(s, fd);
    // A size the record cannot describe can never be held by the heap
    // either; it ends the program the way any allocation the heap refuses
    // does, before any arithmetic on it could wrap.
    if (size > rt::streams::kLargestLoad) runtime_error(RT_INSUFFICIENT_MEMORY, nullptr);
    string_alloc(s, static_cast<int32_t>(size));
    return rt::sys::read(fd, s->data, size);
}

}  // namespace

void file_load(DynString* s, const char* path) {
    long bytes_read = 0;
    // An open stream may be writing this very file.
    rt::streams::flush_all_pending();
    // What is not a regular file (a FIFO, a device, a directory) loads as
    // nothing, like a missing file, rather than waiting for a writer.
    long fd = rt::streams::open_without_blocking(path, rt::streams::kReadOnly,
                                                 rt::streams::FileKinds::kRegularOnly);
    if (fd >= 0) {
        int64_t size = rt::streams::file_size(static_cast<int>(fd));
        if (size >= 0) bytes_read = read_content(s, static_cast<int>(fd), size);
        rt::sys::close(static_cast<int>(fd));
    }
    // A string that never had a buffer gets one, so that even an empty
    // result has its NUL somewhere.
    if (s->block == nullptr) string_alloc(s, 0);
    s->handle = 0;
    rt::streams::set_loaded_extent(s, bytes_read > 0 ? static_cast<int32_t>(bytes_read) : 0);
}
