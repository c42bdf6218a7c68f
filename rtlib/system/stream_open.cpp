// stream_open: current_stream becomes a file object on path.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "system/stream_buffer.h"
#include "system/stream_kernel.h"

namespace {

int open_flags(int32_t mode) {
    if (mode == OPEN_READ_ONLY) return rt::streams::kReadOnly;
    if (mode == OPEN_WRITE_ONLY) return rt::streams::kWriteOnly;
    if (mode == OPEN_CREATE || mode == OPEN_APPEND) return rt::streams::kReadWrite | rt::streams::kCreate;
    return rt::streams::kReadWrite;
}

}  // namespace

int32_t stream_open(const char* path, int32_t mode) {
    DynString* s = current_stream;
    if (s == nullptr) return rt::streams::kBadHandle;
    // No truncation and no append, whatever the mode: an existing file keeps
    // the bytes a program does not overwrite. A stream that reads takes
    // only a regular file; a write-only one may also feed a pipe or device.
    rt::streams::FileKinds kinds = mode == OPEN_WRITE_ONLY ? rt::streams::FileKinds::kAny
                                                           : rt::streams::FileKinds::kRegularOnly;
    // Any stream may be writing the file about to be opened; the record's
    // own file is closed, so re-opening a number never leaks a descriptor.
    rt::streams::flush_all_pending();
    rt::streams::close_record(s);
    long fd = rt::streams::open_without_blocking(path, open_flags(mode), kinds);
    s->handle = fd >= 0 ? static_cast<int32_t>(fd) : 0;
    if (s->handle != 0) rt::streams::take_file_size(s);
    s->mode = mode;
    s->cursor = 0;
    if (s->handle != 0 && mode == OPEN_APPEND) {
        long end = rt::sys::lseek(s->handle, 0, rt::sys::kSeekEnd);
        if (end > 0) s->cursor = end > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(end);
    }
    return static_cast<int32_t>(fd);
}

int32_t stream_open_checked(const char* path, int32_t mode) {
    int32_t fd = stream_open(path, mode);
    if (fd < 0 && mode != OPEN_READ_ONLY && current_stream != nullptr) runtime_error(RT_FILE_OPEN, path);
    return fd;
}
