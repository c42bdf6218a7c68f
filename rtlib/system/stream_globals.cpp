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

// The kernel's stat record on x86-64: 144 bytes, st_size a signed 64-bit
// value at offset 48.
constexpr int kStatBytes = 144;
constexpr int kSizeOffset = 48;

// Read only after a successful fstat, which fills it.
alignas(8) constinit unsigned char stat_scratch[kStatBytes]{};

}  // namespace

namespace rt::streams {

int64_t file_size(int fd) {
    long result = rt::sys::syscall2(rt::sys::kFstat, fd, reinterpret_cast<long>(stat_scratch));
    if (result < 0) return result;
    int64_t size;
    __builtin_memcpy(&size, stat_scratch + kSizeOffset, sizeof size);
    return size;
}

}  // namespace rt::streams
