// Leftovers of killed saves: a save names its new file for the moment
// before the rename (for the whole write where the file system has no
// unnamed files), and a kill in that moment leaves the file behind. The
// next save into the same directory removes it once its process is gone.
#include "system/save_leftovers.h"

#include "core/signal_syscalls.h"
#include "core/syscall.h"

namespace {

constexpr long kUnlinkat = 263;
constexpr long kNoSuchProcess = -3;  // ESRCH
constexpr int kOpenDirectory = 0200000;  // O_DIRECTORY
constexpr int kBufferSize = 4096;
// Layout of a getdents64 record: the record length, then the name and its NUL.
constexpr int kRecordLengthOffset = 16;
constexpr int kNameOffset = 19;
constexpr int kPidDigits = 8;

alignas(8) constinit char entries[kBufferSize]{};

// The process id a work file's name carries, or -1 for any other name.
long pid_of(const char* name) {
    const char* p = name;
    for (const char* q = rt::streams::kSavePrefix; *q != '\0'; ++q, ++p) {
        if (*p != *q) return -1;
    }
    long pid = 0;
    for (int i = 0; i < kPidDigits; ++i, ++p) {
        int digit = *p >= '0' && *p <= '9' ? *p - '0' : *p >= 'a' && *p <= 'f' ? *p - 'a' + 10 : -1;
        if (digit < 0) return -1;
        pid = pid * 16 + digit;
    }
    return *p == '\0' && pid > 0 ? pid : -1;
}

}  // namespace

namespace rt::streams {

void remove_save_leftovers(const char* dir) {
    long fd = rt::sys::open(dir, kOpenDirectory, 0);
    if (fd < 0) return;
    int handle = static_cast<int>(fd);
    long own = rt::sys::getpid();
    for (;;) {
        long got = rt::sys::getdents64(handle, entries, kBufferSize);
        if (got <= 0) break;
        for (long at = 0; at < got;) {
            const char* record = entries + at;
            uint16_t record_length = 0;
            for (int i = 0; i < 2; ++i) {
                record_length |= static_cast<uint16_t>(static_cast<uint8_t>(record[kRecordLengthOffset + i]) << (8 * i));
            }
            if (record_length == 0) break;
            at += record_length;
            long pid = pid_of(record + kNameOffset);
            // The own process's work file is the caller's to replace.
            if (pid < 0 || pid == own) continue;
            if (rt::sys::kill(pid, 0) == kNoSuchProcess) {
                rt::sys::syscall3(kUnlinkat, handle, reinterpret_cast<long>(record + kNameOffset), 0);
            }
        }
    }
    rt::sys::close(handle);
}

}  // namespace rt::streams
