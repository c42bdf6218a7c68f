// file_save: a string's text replaces a named file without ever putting the
// old content at risk. The text goes to a new file in the same directory,
// which is flushed to the disk and only then renamed over the old name; a
// failure at any step leaves the old file untouched. The new file has no
// name while it is written, so a save killed part-way leaves nothing
// behind; only where the file system cannot do that is it a named work file.
// A work file has a name for the moment between naming and renaming; one
// that a kill left there is removed by a later save into its directory.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "system/file_size_signal.h"
#include "system/save_leftovers.h"
#include "system/stream_buffer.h"
#include "system/stream_kernel.h"
#include "system/unnamed_file.h"

namespace {

// Longest path the kernel accepts, plus room for the new file's name.
constexpr uint32_t kPathMax = 4096;
constexpr auto& kTempPrefix = rt::streams::kSavePrefix;
constexpr uint32_t kTempNameMax = sizeof kTempPrefix + 16;

constinit char dir_path[kPathMax + 2]{};
constinit char temp_path[kPathMax + kTempNameMax]{};

// dir_path = the directory part of path (up to its last '/'), "." for none;
// temp_path = that directory followed by a name made of the process id,
// hidden and unlikely to meet a user's file. False when path is too long.
bool make_paths(const char* path) {
    uint32_t length = nul_length(path);
    if (length >= kPathMax) return false;
    uint32_t dir_length = length;
    while (dir_length > 0 && path[dir_length - 1] != '/') --dir_length;
    if (dir_length > 0) {
        copy_bytes(path, dir_path, dir_length);
        dir_path[dir_length] = '\0';
    } else {
        dir_path[0] = '.';
        dir_path[1] = '\0';
    }
    copy_bytes(path, temp_path, dir_length);
    char* out = temp_path + dir_length;
    copy_bytes(kTempPrefix, out, sizeof kTempPrefix - 1);
    out += sizeof kTempPrefix - 1;
    uint32_t pid = static_cast<uint32_t>(rt::sys::getpid());
    for (int shift = 28; shift >= 0; shift -= 4) *out++ = "0123456789abcdef"[(pid >> shift) & 15];
    *out = '\0';
    return true;
}

// Content written and flushed: 0 or the first error.
long write_and_sync(int fd, const DynString* s) {
    long result = rt::streams::write_all(fd, s->data, s->length);
    if (result == 0) {
        result = rt::sys::fsync(fd);
        // A file system that cannot flush says so with EINVAL; the bytes are
        // written all the same.
        if (result == rt::streams::kInvalid) result = 0;
    }
    return result;
}

// The content in an unnamed file, which is named temp_path once complete.
long save_unnamed(const DynString* s) {
    long fd = rt::streams::open_unnamed_file(dir_path);
    if (fd < 0) return fd;
    long result = write_and_sync(static_cast<int>(fd), s);
    if (result == 0) result = rt::streams::name_unnamed_file(static_cast<int>(fd), temp_path);
    long closed = rt::sys::close(static_cast<int>(fd));
    return result < 0 ? result : closed;
}

// The content in a new file named temp_path from the start, created
// exclusively; a leftover of an earlier run of a process with the same id
// is removed first.
long save_named(const DynString* s) {
    constexpr int flags = rt::streams::kWriteOnly | rt::streams::kCreate | rt::streams::kExclusive;
    long fd = rt::sys::open(temp_path, flags, rt::streams::kPermissions);
    if (fd == rt::streams::kExists) {
        rt::sys::unlink(temp_path);
        fd = rt::sys::open(temp_path, flags, rt::streams::kPermissions);
    }
    if (fd < 0) return fd;
    long result = write_and_sync(static_cast<int>(fd), s);
    long closed = rt::sys::close(static_cast<int>(fd));
    return result < 0 ? result : closed;
}

}  // namespace

int32_t file_save(DynString* s, const char* path) {
    if (!make_paths(path)) return rt::streams::kNameTooLong;
    // What a stream still holds for this file lands before it is replaced.
    rt::streams::flush_all_pending();
    rt::streams::remove_save_leftovers(dir_path);
    rt::streams::FileSizeSignalIgnored past_the_limit_fails;
    long result = save_unnamed(s);
    if (result == rt::streams::kNoUnnamedFiles) result = save_named(s);
    if (result == 0) result = rt::sys::rename(temp_path, path);
    if (result < 0) {
        rt::sys::unlink(temp_path);
        return static_cast<int32_t>(result);
    }
    return s->length > 0 ? s->length : 0;
}
