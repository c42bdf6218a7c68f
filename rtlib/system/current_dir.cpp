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
        long result = rt::sys::getcwd(s->data, s->capacity);
        if (result >= 0) break;
        if (result != kRangeError || s->capacity >= kLargestBuffer) {
            // The kernel wrote nothing: the empty text.
            s->data[0] = '\0';
            break;
        }
        // A long path: ask again with a buffer twice as large.
        string_alloc(s, s->capacity * 2);
    }
    return string_length_from_nul(s);
}
