// Whether a path names a file or a directory: one stat call, one mode bit.
#include "rtlib/file_system.h"

#include "rtlib/core.h"

#include "core/syscall.h"

namespace {

// The kernel's stat record on x86-64; only st_mode is read.
constexpr int kStatRecordSize = 144;
constexpr int kModeOffset = 24;

// Shared by every query; read only after a successful stat, which fills it.
alignas(8) constinit char status_record[kStatRecordSize]{};

}  // namespace

uint32_t file_mode(const char* path) {
    if (rt::sys::stat(path, status_record) < 0) return 0;
    uint32_t mode;
    copy_bytes(status_record + kModeOffset, &mode, sizeof mode);
    return mode;
}

int32_t file_exists(const char* path) {
    return (file_mode(path) & MODE_FILE) != 0 ? 1 : 0;
}

int32_t dir_exists(const char* path) {
    return (file_mode(path) & MODE_DIRECTORY) != 0 ? 1 : 0;
}
