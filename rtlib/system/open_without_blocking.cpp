// Opening a named file so that the open itself never waits: a FIFO opened
// for reading, or for writing with no reader, would otherwise hold the
// program in open for ever.
#include "core/syscall.h"
#include "system/stream_kernel.h"

namespace rt::streams {

long open_without_blocking(const char* path, int flags, FileKinds kinds) {
    long fd = rt::sys::open(path, flags | static_cast<int>(rt::sys::kNonBlocking), kPermissions);
    if (fd < 0) return fd;
    int descriptor = static_cast<int>(fd);
    rt::sys::Stat record{};
    if (rt::sys::fstat(descriptor, &record) < 0) {
        rt::sys::close(descriptor);
        return kInvalid;
    }
    // O_NONBLOCK means nothing to a regular file; anything else kept gets
    // its reads and writes waiting again, as a program expects.
    if (is_regular_file(record.st_mode)) return fd;
    if (kinds == FileKinds::kRegularOnly) {
        rt::sys::close(descriptor);
        return kInvalid;
    }
    long status = rt::sys::fcntl(descriptor, rt::sys::kGetStatusFlags, 0);
    if (status >= 0) rt::sys::fcntl(descriptor, rt::sys::kSetStatusFlags, status & ~rt::sys::kNonBlocking);
    return fd;
}

}  // namespace rt::streams
