// The two globals that name the object of a stream call, and the size query
// the stream operations share.
#include "core/syscall.h"
#include "rtlib/file_io.h"
#include "system/stream_kernel.h"

extern "C" {
DynString* current_stream;
DynString* current_input_stream;
}

namespace {

// Read only after a successful fstat, which fills it.
constinit rt::sys::Stat stat_scratch{};

}  // namespace

namespace rt::streams {

long write_all(int fd, const char* bytes, int64_t count) {
    while (count > 0) {
        long written = rt::sys::write(fd, bytes, count);
        if (written < 0) return written;
        if (written == 0) return kNoSpace;
        bytes += written;
        count -= written;
    }
    return 0;
}

int64_t file_size(int fd) {
    long result = rt::sys::fstat(fd, &stat_scratch);
    if (result < 0) return result;
    return stat_scratch.st_size;
}

}  // namespace rt::streams
