// Unnamed files: opened with O_TMPFILE, named with linkat.
#include "system/unnamed_file.h"

#include "core/syscall.h"
#include "system/stream_kernel.h"

namespace {

constexpr int kTmpFile = 0x410000;    // O_TMPFILE, which includes O_DIRECTORY
constexpr long kNoEntry = -2;         // ENOENT
constexpr long kNotPermitted = -1;    // EPERM
constexpr long kIsDirectory = -21;    // EISDIR: a kernel that has no O_TMPFILE

// "/proc/self/fd/<fd>": the path through which an unprivileged process can
// name a file it holds open.
constinit char fd_path[32]{};

const char* proc_path_of(int fd) {
    static constexpr char kPrefix[] = "/proc/self/fd/";
    char* out = fd_path;
    for (const char* p = kPrefix; *p != '\0'; ++p) *out++ = *p;
    char digits[10];
    int count = 0;
    unsigned value = static_cast<unsigned>(fd);
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) *out++ = digits[--count];
    *out = '\0';
    return fd_path;
}

long link_to(int fd, const char* path) {
    using namespace rt::sys;
    long result = linkat(kAtCurrentDirectory, proc_path_of(fd), kAtCurrentDirectory, path, kAtSymlinkFollow);
    // Without /proc: the descriptor itself, which needs a privilege most
    // processes lack.
    if (result == kNoEntry) result = linkat(fd, "", kAtCurrentDirectory, path, kAtEmptyPath);
    if (result == kNoEntry || result == kNotPermitted) return rt::streams::kNoUnnamedFiles;
    return result;
}

}  // namespace

namespace rt::streams {

long open_unnamed_file(const char* dir) {
    long fd = rt::sys::open(dir, kWriteOnly | kTmpFile, kPermissions);
    return fd == kIsDirectory ? kNoUnnamedFiles : fd;
}

long name_unnamed_file(int fd, const char* path) {
    long result = link_to(fd, path);
    if (result == kExists) {
        // A leftover of an earlier process with the same id.
        rt::sys::unlink(path);
        result = link_to(fd, path);
    }
    return result;
}

}  // namespace rt::streams
