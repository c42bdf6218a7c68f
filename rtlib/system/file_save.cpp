// file_save: a string's text replaces a named file without ever putting the
// old content at risk. The text goes to a new file in the same directory,
// which is flushed to the disk and only then renamed over the old name; a
// failure at any step removes the new file and leaves the old one untouched.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "system/stream_kernel.h"

namespace {

// Longest path the kernel accepts, plus room for the new file's name.
constexpr uint32_t kPathMax = 4096;
constexpr char kTempPrefix[] = ".qbx-save-";
constexpr uint32_t kTempNameMax = sizeof kTempPrefix + 16;

constinit char temp_path[kPathMax + kTempNameMax]{};

// temp_path = the directory part of path (up to its last '/') followed by a
// name made of the process id, hidden and unlikely to meet a user's file.
// Returns false when path is too long.
bool make_temp_path(const char* path) {
    uint32_t length = nul_length(path);
    if (length >= kPathMax) return false;
    uint32_t dir_length = length;
    while (dir_length > 0 && path[dir_length - 1] != '/') --dir_length;
    copy_bytes(path, temp_path, dir_length);
    char* out = temp_path + dir_length;
    copy_bytes(kTempPrefix, out, sizeof kTempPrefix - 1);
    out += sizeof kTempPrefix - 1;
    uint32_t pid = static_cast<uint32_t>(rt::sys::getpid());
    for (int shift = 28; shift >= 0; shift -= 4) *out++ = "0123456789abcdef"[(pid >> shift) & 15];
    *out = '\0';
    return true;
}

// A new file at temp_path, created exclusively; a leftover of an earlier
// run of a process with the same id is removed first.
long create_temp_file() {
    constexpr int flags = rt::streams::kWriteOnly | rt::streams::kCreate | rt::streams::kExclusive;
    long fd = rt::sys::open(temp_path, flags, rt::streams::kPermissions);
    if (fd == rt::streams::kExists) {
        rt::sys::unlink(temp_path);
        fd = rt::sys::open(temp_path, flags, rt::streams::kPermissions);
    }
    return fd;
}

// Writes all count bytes, continuing after short writes; 0 or a negative
// error. A write that moves nothing means the disk has no room left.
long write_all(int fd, const char* data, int32_t count) {
    int32_t done = 0;
    while (done < count) {
        long written = rt::sys::write(fd, data + done, count - done);
        if (written < 0) return written;
        if (written == 0) return rt::streams::kNoSpace;
        done += static_cast<int32_t>(written);
    }
    return 0;
}

// Content written, flushed and the descriptor closed: 0 or the first error.
long fill_temp_file(int fd, const DynString* s) {
    long result = write_all(fd, s->data, s->length);
    if (result == 0) {
        result = rt::sys::fsync(fd);
        // A file system that cannot flush says so with EINVAL; the bytes are
        // written all the same.
        if (result == rt::streams::kInvalid) result = 0;
    }
    long closed = rt::sys::close(fd);
    return result < 0 ? result : closed;
}

}  // namespace

int32_t file_save(DynString* s, const char* path) {
    if (!make_temp_path(path)) return rt::streams::kNameTooLong;
    long fd = create_temp_file();
    if (fd < 0) return static_cast<int32_t>(fd);
    long result = fill_temp_file(static_cast<int>(fd), s);
    if (result == 0) result = rt::sys::rename(temp_path, path);
    if (result < 0) {
        rt::sys::unlink(temp_path);
        return static_cast<int32_t>(result);
    }
    return s->length > 0 ? s->length : 0;
}
