// Output buffers of file-backed streams. A fixed table of slots, each owned
// by one record while it writes; the descriptor is kept with the slot so
// that a record whose descriptor changed behind the runtime's back never
// gets another file's bytes.
#include "core/exit_hook.h"
#include "core/syscall.h"
#include "rtlib/core.h"
#include "system/stream_buffer.h"
#include "system/stream_kernel.h"

namespace {

constexpr int kSlotCount = 16;
constexpr long kReadOnlyAccess = 0;

struct Slot {
    const DynString* owner;
    int32_t fd;
    int32_t used;
    int32_t error;  // the first failed write not yet reported, or 0
    bool direct;    // every write goes straight out
    char bytes[rt::streams::kOutputBufferSize];
};

constinit Slot slots[kSlotCount]{};
constinit int last_slot = 0;
constinit rt::sys::Stat stat_scratch{};

long noted(Slot& slot, long result) {
    if (result < 0 && slot.error == 0) slot.error = static_cast<int32_t>(result);
    return result;
}

long flush_slot(Slot& slot) {
    long result = rt::streams::write_all(slot.fd, slot.bytes, slot.used);
    slot.used = 0;
    return noted(slot, result);
}

// At the end of the program: a write that failed and was not reported yet
// ends a program that ends normally with the file access error; one that
// ends by another error keeps its own message and status.
void flush_everything(int32_t status) {
    rt::streams::flush_all_pending();
    if (status != 0) return;
    for (Slot& slot : slots) {
        if (slot.owner != nullptr && slot.error != 0) runtime_error(RT_FILE_ACCESS, nullptr);
    }
}

// A program with a C library's main never calls exit_process; its exit
// runs this instead. A Quelbrix program's start-up runs no destructors, and
// its exit_process has flushed already.
__attribute__((destructor)) void flush_at_library_exit() { rt::streams::flush_all_pending(); }

// The slot s owns, or null. A slot whose descriptor is no longer s's is
// given up without being written.
Slot* owned_slot(const DynString* s) {
    if (slots[last_slot].owner == s && s != nullptr) {
        Slot& slot = slots[last_slot];
        if (slot.fd == s->handle) return &slot;
        slot = Slot{};
        return nullptr;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        if (slots[i].owner != s || s == nullptr) continue;
        last_slot = i;
        if (slots[i].fd == s->handle) return &slots[i];
        slots[i].owner = nullptr;
        slots[i].used = 0;
        return nullptr;
    }
    return nullptr;
}

Slot* claim_slot(DynString* s) {
    for (int i = 0; i < kSlotCount; ++i) {
        if (slots[i].owner != nullptr) continue;
        Slot& slot = slots[i];
        slot.owner = s;
        slot.fd = s->handle;
        slot.used = 0;
        slot.error = 0;
        // Pipes, terminals and devices get each write as it comes, as the
        // console does: a reader on the other side sees output in time. A
        // descriptor open only for reading refuses the write at once.
        long access = rt::sys::fcntl(s->handle, rt::sys::kGetStatusFlags, 0);
        slot.direct = access < 0 || (access & rt::sys::kAccessModeMask) == kReadOnlyAccess ||
                      rt::sys::fstat(s->handle, &stat_scratch) < 0 ||
                      !rt::streams::is_regular_file(stat_scratch.st_mode);
        rt::core::before_exit = flush_everything;
        last_slot = i;
        return &slot;
    }
    return nullptr;
}

}  // namespace

namespace rt::streams {

int32_t buffered_write(DynString* s, const void* bytes, int32_t count) {
    Slot* slot = owned_slot(s);
    if (slot == nullptr) slot = claim_slot(s);
    const char* from = static_cast<const char*>(bytes);
    if (slot == nullptr || slot->direct) {
        long result = rt::streams::write_all(s->handle, from, count);
        if (slot != nullptr) noted(*slot, result);
        return result < 0 ? static_cast<int32_t>(result) : count;
    }
    if (count > kOutputBufferSize - slot->used) {
        long result = flush_slot(*slot);
        if (result < 0) return static_cast<int32_t>(result);
        if (count >= kOutputBufferSize) {
            result = noted(*slot, rt::streams::write_all(s->handle, from, count));
            return result < 0 ? static_cast<int32_t>(result) : count;
        }
    }
    copy_bytes(from, slot->bytes + slot->used, static_cast<uint32_t>(count));
    slot->used += count;
    return count;
}

long flush_pending(const DynString* s) {
    Slot* slot = owned_slot(s);
    if (slot == nullptr || slot->used == 0) return 0;
    return flush_slot(*slot);
}

void flush_all_pending() {
    for (Slot& slot : slots) {
        if (slot.owner == nullptr) continue;
        // A record whose descriptor changed behind the runtime's back: its
        // old number may name another file by now.
        if (slot.owner->handle != slot.fd) {
            slot = Slot{};
            continue;
        }
        if (slot.used > 0) flush_slot(slot);
    }
}

long take_write_error(const DynString* s) {
    Slot* slot = owned_slot(s);
    if (slot == nullptr) return 0;
    long error = slot->error;
    slot->error = 0;
    return error;
}

void end_on_failed_write(const DynString* s) {
    if (take_write_error(s) < 0) runtime_error(RT_FILE_ACCESS, nullptr);
}

void release_buffer(const DynString* s) {
    Slot* slot = owned_slot(s);
    if (slot == nullptr) return;
    flush_slot(*slot);
    slot->owner = nullptr;
}

}  // namespace rt::streams
