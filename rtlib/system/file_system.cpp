// Whether a path names a file or a directory: one stat call, one mode bit.
#include "rtlib/file_system.h"

#include "rtlib/core.h"

#include "core/syscall.h"

namespace {

// Shared by every query; read only after a successful stat, which fills it.
constinit rt::sys::Stat status_record{};

}  // namespace

uint32_t file_mode(const char* path) {
    if (rt::sys::stat(path, &status_record) < 0) return 0;
    return status_record.st_mode;
}

int32_t file_exists(const char* path) {
    return (file_mode(path) & MODE_FILE) != 0 ? 1 : 0;
}

int32_t dir_exists(const char* path) {
    return (file_mode(path) & MODE_DIRECTORY) != 0 ? 1 : 0;
}
