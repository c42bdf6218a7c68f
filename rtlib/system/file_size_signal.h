// A write past the file-size limit raises SIGXFSZ, which by default kills
// the process; while the signal is ignored the write fails with EFBIG
// instead, and a save can report that like any other failure.
#ifndef RTLIB_SYSTEM_FILE_SIZE_SIGNAL_H
#define RTLIB_SYSTEM_FILE_SIZE_SIGNAL_H

#include "core/signal_syscalls.h"

namespace rt::streams {

// Ignores SIGXFSZ for its lifetime; the program's own disposition comes
// back afterwards.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        rt::sys::SignalAction ignore{};
        ignore.handler = reinterpret_cast<void (*)(int)>(uintptr_t{1});  // SIG_IGN
        saved_ = rt::sys::signal_action(kFileSizeSignal, &ignore, &previous_) == 0;
    }
    ~FileSizeSignalIgnored() {
        if (saved_) rt::sys::signal_action(kFileSizeSignal, &previous_, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    static constexpr int kFileSizeSignal = 25;  // SIGXFSZ
    rt::sys::SignalAction previous_{};
    bool saved_;
};

}  // namespace rt::streams

#endif
