// Files whose size says nothing of their content: the kernel's own files
// (/proc, /sys) give a size of 0, so they are read until a read brings
// nothing.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "system/stream_kernel.h"

namespace rt::streams {

namespace {

constexpr int64_t kFirstRoom = 4096;

}  // namespace

long read_until_end(DynString* s, int fd) {
    string_alloc(s, kFirstRoom);
    int64_t total = 0;
    for (;;) {
        // One byte stays free for the NUL behind the text.
        int64_t room = int64_t{s->capacity} - total - 1;
        if (room < kFirstRoom) {
            if (total + kFirstRoom > kLargestLoad) runtime_error(RT_INSUFFICIENT_MEMORY, nullptr);
            int64_t bytes = (total * 2 + kFirstRoom) < kLargestLoad ? total * 2 + kFirstRoom : kLargestLoad;
            s->cursor = s->length = static_cast<int32_t>(total);
            string_realloc(s, static_cast<uint32_t>(bytes));
            room = int64_t{s->capacity} - total - 1;
        }
        long got = rt::sys::read(fd, s->data + total, room);
        if (got == rt::sys::kInterrupted) continue;
        if (got < 0) return total > 0 ? total : got;
        if (got == 0) return total;
        total += got;
    }
}

}  // namespace rt::streams
