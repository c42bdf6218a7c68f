// The runtime's only way to the kernel: raw x86-64 system calls. Each wrapper
// returns the kernel's raw result; a negative value is a negated error number.
#ifndef RTLIB_CORE_SYSCALL_H
#define RTLIB_CORE_SYSCALL_H

#include <stdint.h>

namespace rt::sys {

enum Number : long {
    kRead = 0,
    kWrite = 1,
    kOpen = 2,
    kClose = 3,
    kStat = 4,
    kFstat = 5,
    kLseek = 8,
    kMmap = 9,
    kMremap = 25,
    kIoctl = 16,
    kNanosleep = 35,
    kGetpid = 39,
    kExit = 60,
    kFcntl = 72,
    kFsync = 74,
    kFtruncate = 77,
    kGetcwd = 79,
    kChdir = 80,
    kRename = 82,
    kMkdir = 83,
    kRmdir = 84,
    kUnlink = 87,
    kGettimeofday = 96,
    kSysinfo = 99,
    kPoll = 7,
    kGetdents64 = 217,
    kLinkat = 265,
    kClockGettime = 228,
    kExitGroup = 231,
};

inline long syscall0(long n) {
    long r;
    asm volatile("syscall" : "=a"(r) : "a"(n) : "rcx", "r11", "memory");
    return r;
}

inline long syscall1(long n, long a) {
    long r;
    asm volatile("syscall" : "=a"(r) : "a"(n), "D"(a) : "rcx", "r11", "memory");
    return r;
}

inline long syscall2(long n, long a, long b) {
    long r;
    asm volatile("syscall" : "=a"(r) : "a"(n), "D"(a), "S"(b) : "rcx", "r11", "memory");
    return r;
}

inline long syscall3(long n, long a, long b, long c) {
    long r;
    asm volatile("syscall" : "=a"(r) : "a"(n), "D"(a), "S"(b), "d"(c) : "rcx", "r11", "memory");
    return r;
}

inline long syscall4(long n, long a, long b, long c, long d) {
    long r;
    register long r10 asm("r10") = d;
    asm volatile("syscall"
                 : "=a"(r)
                 : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10)
                 : "rcx", "r11", "memory");
    return r;
}

inline long syscall5(long n, long a, long b, long c, long d, long e) {
    long r;
    register long r10 asm("r10") = d;
    register long r8 asm("r8") = e;
    asm volatile("syscall"
                 : "=a"(r)
                 : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8)
                 : "rcx", "r11", "memory");
    return r;
}

inline long syscall6(long n, long a, long b, long c, long d, long e, long f) {
    long r;
    register long r10 asm("r10") = d;
    register long r8 asm("r8") = e;
    register long r9 asm("r9") = f;
    asm volatile("syscall"
                 : "=a"(r)
                 : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8), "r"(r9)
                 : "rcx", "r11", "memory");
    return r;
}

// Typed wrappers for the calls the runtime makes.
inline long read(int fd, void* buf, long count) {
    return syscall3(kRead, fd, reinterpret_cast<long>(buf), count);
}
inline long write(int fd, const void* buf, long count) {
    return syscall3(kWrite, fd, reinterpret_cast<long>(buf), count);
}
inline long open(const char* path, int flags, int mode) {
    return syscall3(kOpen, reinterpret_cast<long>(path), flags, mode);
}
inline long close(int fd) { return syscall1(kClose, fd); }
// F_GETFD fails with EBADF exactly when fd is not open.
constexpr int kGetDescriptorFlags = 1;
inline long fcntl(int fd, int command, long arg) { return syscall3(kFcntl, fd, command, arg); }
// F_GETFL and F_SETFL: the open file's status flags; the low two bits are
// its access mode.
constexpr int kGetStatusFlags = 3;
constexpr int kSetStatusFlags = 4;
constexpr long kAccessModeMask = 3;
constexpr long kWriteOnlyAccess = 1;
constexpr long kNonBlocking = 04000;
// lseek's whence: from the start, from the present offset, from the end.
constexpr int kSeekSet = 0;
constexpr int kSeekCurrent = 1;
constexpr int kSeekEnd = 2;
inline long lseek(int fd, long offset, int whence) { return syscall3(kLseek, fd, offset, whence); }
inline long ioctl(int fd, unsigned long request, long arg) {
    return syscall3(kIoctl, fd, static_cast<long>(request), arg);
}
inline long ioctl(int fd, unsigned long request, void* arg) {
    return ioctl(fd, request, reinterpret_cast<long>(arg));
}
inline long getpid() { return syscall0(kGetpid); }
inline long unlink(const char* path) { return syscall1(kUnlink, reinterpret_cast<long>(path)); }
inline long rename(const char* from, const char* to) {
    return syscall2(kRename, reinterpret_cast<long>(from), reinterpret_cast<long>(to));
}

// linkat: a new name for a file given by a directory descriptor and a path,
// or by its own descriptor and an empty path (AT_EMPTY_PATH).
constexpr int kAtCurrentDirectory = -100;  // AT_FDCWD
constexpr int kAtSymlinkFollow = 0x400;
constexpr int kAtEmptyPath = 0x1000;
inline long linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
    return syscall5(kLinkat, from_dir, reinterpret_cast<long>(from), to_dir,
                    reinterpret_cast<long>(to), flags);
}

// The kernel's stat record on x86-64; the runtime reads the mode and size.
struct Stat {
    uint64_t st_dev;
    uint64_t st_ino;
    uint64_t st_nlink;
    uint32_t st_mode;
    uint32_t st_uid;
    uint32_t st_gid;
    uint32_t pad0;
    uint64_t st_rdev;
    int64_t st_size;
    int64_t st_blksize;
    int64_t st_blocks;
    uint64_t times[6];
    int64_t reserved[3];
};
static_assert(sizeof(Stat) == 144, "kernel stat is 144 bytes");
static_assert(__builtin_offsetof(Stat, st_mode) == 24 && __builtin_offsetof(Stat, st_size) == 48,
              "kernel stat field offsets");

// File-system queries: stat and fstat fill the stat record, getdents64
// fills a buffer with directory entries, getcwd writes the current
// directory as a C string, fsync writes a file's data through to its disk.
inline long stat(const char* path, Stat* record) {
    return syscall2(kStat, reinterpret_cast<long>(path), reinterpret_cast<long>(record));
}
inline long fstat(int fd, Stat* record) {
    return syscall2(kFstat, fd, reinterpret_cast<long>(record));
}
inline long fsync(int fd) { return syscall1(kFsync, fd); }
inline long getdents64(int fd, void* buffer, long count) {
    return syscall3(kGetdents64, fd, reinterpret_cast<long>(buffer), count);
}
inline long getcwd(char* buffer, long size) {
    return syscall2(kGetcwd, reinterpret_cast<long>(buffer), size);
}

struct Timespec {
    int64_t tv_sec;
    int64_t tv_nsec;
};
inline long nanosleep(const Timespec* request) {
    return syscall2(kNanosleep, reinterpret_cast<long>(request), 0);
}

// Clocks of clock_gettime: CLOCK_REALTIME is the wall clock, CLOCK_BOOTTIME
// counts from boot, suspend included.
constexpr int kClockRealtime = 0;  // the wall clock: seconds since 1970 UTC
constexpr int kClockBoottime = 7;
inline long clock_gettime(int clock_id, Timespec* now) {
    return syscall2(kClockGettime, clock_id, reinterpret_cast<long>(now));
}

struct PollFd {
    int32_t fd;
    int16_t events;
    int16_t revents;
};
constexpr int16_t kPollIn = 1;
constexpr int16_t kPollHangUpOrError = 0x08 | 0x10 | 0x20;  // POLLERR, POLLHUP, POLLNVAL

// Negated error numbers after which a read is simply tried again.
constexpr long kInterrupted = -4;  // EINTR
constexpr long kTryAgain = -11;    // EAGAIN
inline long poll(PollFd* fds, long count, int timeout_ms) {
    return syscall3(kPoll, reinterpret_cast<long>(fds), count, timeout_ms);
}

[[noreturn]] inline void exit_group(int status) {
    for (;;) syscall1(kExitGroup, status);
}

// Kernel termios as exchanged by TCGETS and TCSETS on x86-64.
struct Termios {
    uint32_t c_iflag;
    uint32_t c_oflag;
    uint32_t c_cflag;
    uint32_t c_lflag;
    uint8_t c_line;
    uint8_t c_cc[19];
};
static_assert(sizeof(Termios) == 36, "kernel termios is 36 bytes");

struct Winsize {
    uint16_t ws_row;
    uint16_t ws_col;
    uint16_t ws_xpixel;
    uint16_t ws_ypixel;
};

constexpr unsigned long kTCGETS = 0x5401;
constexpr unsigned long kTCSETS = 0x5402;
constexpr unsigned long kTCFLSH = 0x540B;
constexpr unsigned long kTIOCGWINSZ = 0x5413;
constexpr unsigned long kTIOCLINUX = 0x541C;
constexpr unsigned long kKDMKTONE = 0x4B30;

// True when descriptor fd is a terminal (TCGETS succeeds).
inline bool is_terminal(int fd) {
    Termios t;
    return ioctl(fd, kTCGETS, &t) == 0;
}

}  // namespace rt::sys

#endif
