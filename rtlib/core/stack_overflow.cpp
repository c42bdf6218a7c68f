// Stack overflow as a runtime error. The fault comes when a push or a new
// frame lands below the stack's limit, so the handler cannot run on that
// stack: it has one of its own (sigaltstack). Checking costs a compiled
// call nothing; only the fault itself is examined.
#include "core/stack_overflow.h"

#include "core/signal_syscalls.h"
#include "rtlib/core.h"

namespace {

constexpr long kSigaltstack = 131;
constexpr int kSigSegv = 11;
constexpr unsigned long kActionSigInfo = 0x4;        // SA_SIGINFO
constexpr unsigned long kActionOnStack = 0x08000000;  // SA_ONSTACK

// Where the kernel puts the faulting address in the signal's information,
// and the interrupted stack pointer in the saved context (x86-64).
constexpr int kFaultAddressOffset = 16;
constexpr int kStackPointerOffset = 160;

// A fault this close to the stack pointer is a push or a frame slot of a
// call that found no stack left; nothing else lies there.
constexpr uint64_t kNearStackPointer = 64 * 1024;

// Big enough for runtime_error and the terminal's restoration.
constexpr uint64_t kHandlerStackSize = 64 * 1024;
alignas(16) constinit char handler_stack[kHandlerStackSize]{};

struct AlternateStack {
    void* base;
    int32_t flags;
    uint64_t size;
};

uint64_t word_at(const void* record, int offset) {
    uint64_t value = 0;
    copy_bytes(static_cast<const char*>(record) + offset, &value, sizeof value);
    return value;
}

void on_fault(int, void* info, void* context) {
    uint64_t address = word_at(info, kFaultAddressOffset);
    uint64_t stack_pointer = word_at(context, kStackPointerOffset);
    if (address + kNearStackPointer >= stack_pointer && address <= stack_pointer + kNearStackPointer) {
        runtime_error(RT_STACK_OVERFLOW, nullptr);
    }
    // Another fault: the default action, which the faulting instruction
    // meets again as soon as the handler returns.
    rt::sys::SignalAction fallback{rt::sys::kDefaultAction, 0, nullptr, 0};
    rt::sys::signal_action(kSigSegv, &fallback, nullptr);
}

}  // namespace

namespace rt::core {

void catch_stack_overflow() {
    AlternateStack stack{handler_stack, 0, kHandlerStackSize};
    if (rt::sys::syscall2(kSigaltstack, reinterpret_cast<long>(&stack), 0) < 0) return;
    // A handler with information is stored in the same field; the cast goes
    // through the generic function type.
    rt::sys::SignalAction action{reinterpret_cast<void (*)(int)>(reinterpret_cast<void (*)()>(on_fault)),
                                 kActionSigInfo | kActionOnStack | rt::sys::kActionRestorer,
                                 rtlib_signal_return, 0};
    rt::sys::signal_action(kSigSegv, &action, nullptr);
}

}  // namespace rt::core
