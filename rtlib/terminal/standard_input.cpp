// Whether standard input can deliver bytes at all.
#include "rtlib/core.h"

#include "core/syscall.h"
#include "terminal/standard_input.h"

namespace rt::term {

bool standard_input_unusable() {
    long flags = rt::sys::fcntl(stdin_handle, rt::sys::kGetStatusFlags, 0);
    return flags < 0 || (flags & rt::sys::kAccessModeMask) == rt::sys::kWriteOnlyAccess;
}

}  // namespace rt::term
