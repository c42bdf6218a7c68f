// Kernel constants and the one kernel query shared by the stream unit.
#ifndef RTLIB_SYSTEM_STREAM_KERNEL_H
#define RTLIB_SYSTEM_STREAM_KERNEL_H

#include "rtlib/types.h"

namespace rt::streams {

constexpr int kReadOnly = 0;
constexpr int kWriteOnly = 1;
constexpr int kReadWrite = 2;
constexpr int kCreate = 0x40;
constexpr int kExclusive = 0x80;
// Every file the runtime creates: rwx for all, less the process umask.
constexpr int kPermissions = 0777;

// Negated error numbers the unit returns on its own account.
constexpr int32_t kBadHandle = -9;   // EBADF: the object was never opened
constexpr int32_t kExists = -17;     // EEXIST
constexpr int32_t kInvalid = -22;    // EINVAL
constexpr int32_t kTooLarge = -27;   // EFBIG
constexpr int32_t kNoSpace = -28;    // ENOSPC
constexpr int32_t kNameTooLong = -36;  // ENAMETOOLONG

// Whether a stat record's mode names a regular file.
constexpr bool is_regular_file(uint32_t mode) { return (mode & 0170000) == 0100000; }

// Writes all count bytes, continuing after short writes; 0 or a negative
// error. A write that moves nothing means the disk has no room left.
long write_all(int fd, const char* bytes, int64_t count);

// Which files open_without_blocking keeps: input is only ever taken from
// regular files; output may also go to a pipe or a device.
enum class FileKinds { kRegularOnly, kAny };

// Opens path with flags (and kPermissions when it is created) without
// waiting in open, as a FIFO would make it. Returns the descriptor or a
// negative error; with kRegularOnly, anything but a regular file is closed
// again and refused with kInvalid.
long open_without_blocking(const char* path, int flags, FileKinds kinds);

// Size of the open file fd, or the negative error of fstat.
int64_t file_size(int fd);

// A file-backed record's length and capacity from its file's present size
// (sizes beyond 32 bits are held at the largest 32-bit count); unchanged
// when fstat fails.
void take_file_size(DynString* s);

// Reads fd from its offset until a read brings nothing, into s emptied and
// grown as needed. Returns the bytes read (those before a failing read) or
// the negative error of a first read that fails; more than kLargestLoad
// bytes end the program with "Insufficient memory".
long read_until_end(DynString* s, int fd);

// Gives back what s holds: its pending output written and its buffer given
// up, its descriptor closed, a loaded image returned to the heap. Afterwards
// s has no data and no handle; cursor, length, capacity and mode stay.
void close_record(DynString* s);

// Largest byte count a string record can describe with room for its NUL
// and its allocation margin; bigger files can never be loaded.
constexpr int64_t kLargestLoad = 0x7FFFFF00;

}  // namespace rt::streams

#endif
