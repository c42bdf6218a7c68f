// CURDIR$: the current directory, asked of the kernel into scratch_string.
#include "rtlib/core.h"
#include "rtlib/file_system.h"

#include "core/syscall.h"

namespace {

constexpr long kRangeError = -34;  // ERANGE: the buffer is too small
// Far beyond any path the kernel reports; stops the growth in any case.
constexpr int32_t kLargestBuffer = 1 << 20;

}  // namespace

StrView current_dir(void) {
    DynString* s = &scratch_string;
    string_alloc(s, 128);
    for (;;) {
        // A zeroed buffer gives the empty text when the kernel writes nothing.
        fill_bytes(s->data, static_cast<uint32_t>(s->capacity), 0);
        long result = rt::sys::getcwd(s->data, s->capacity);
        if (result != kRangeError || s->capacity >= kLargestBuffer) break;
        // A long path: ask again with a buffer twice as large.
        string_alloc(s, s->capacity * 2);
    }
    return string_length_from_nul(s);
}
