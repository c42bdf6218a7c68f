// The system calls behind the runtime's few signal handlers. Without a C
// library there is no sigaction wrapper: the kernel's rt_sigaction needs the
// handler record in its own layout and a restorer, the code a handler
// returns into, which makes the rt_sigreturn call (signal_return.S).
#ifndef RTLIB_CORE_SIGNAL_SYSCALLS_H
#define RTLIB_CORE_SIGNAL_SYSCALLS_H

#include <stdint.h>

#include "core/syscall.h"

extern "C" void rtlib_signal_return(void);

namespace rt::sys {

enum SignalCallNumber : long {
    kRtSigaction = 13,
    kRtSigprocmask = 14,
    kGetpgrp = 111,
    kKill = 62,
};

enum Signal : int {
    kSigHangUp = 1,
    kSigInterrupt = 2,
    kSigQuit = 3,
    kSigTerminate = 15,
    kSigContinue = 18,
    kSigTerminalStop = 20,
    kSigTerminalInput = 21,
    kSigTerminalOutput = 22,
};

// The kernel's sigaction record on x86-64.
struct SignalAction {
    void (*handler)(int);
    unsigned long flags;
    void (*restorer)(void);
    uint64_t mask;
};

constexpr unsigned long kActionRestart = 0x10000000;   // SA_RESTART
constexpr unsigned long kActionRestorer = 0x04000000;  // SA_RESTORER
inline void (*const kDefaultAction)(int) = nullptr;     // SIG_DFL
inline bool is_ignored(const SignalAction& action) {   // SIG_IGN
    return reinterpret_cast<uintptr_t>(action.handler) == 1;
}

constexpr uint64_t signal_bit(int signal) { return uint64_t{1} << (signal - 1); }

inline long signal_action(int signal, const SignalAction* action, SignalAction* previous) {
    return syscall4(kRtSigaction, signal, reinterpret_cast<long>(action),
                    reinterpret_cast<long>(previous), sizeof(uint64_t));
}

constexpr int kUnblock = 1;  // SIG_UNBLOCK
inline long unblock_signals(uint64_t set) {
    return syscall4(kRtSigprocmask, kUnblock, reinterpret_cast<long>(&set), 0, sizeof(uint64_t));
}

inline long kill(long pid, int signal) { return syscall2(kKill, pid, signal); }
inline long getpgrp() { return syscall0(kGetpgrp); }

constexpr unsigned long kTIOCGPGRP = 0x540F;

}  // namespace rt::sys

#endif
