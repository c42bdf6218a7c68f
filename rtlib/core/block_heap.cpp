// The block heap: one region of a bitmap page and up to 32768 blocks of 256
// bytes, first-fit, grown in place and never moved, so every address handed
// out stays valid for the life of the process.
#include "core/block_heap.h"

#include "core/syscall.h"
#include "rtlib/core.h"

namespace {

constexpr uint32_t kBlockSize = 256;
constexpr uint32_t kBitmapBytes = 4096;
constexpr uint32_t kBitmapWords = kBitmapBytes / 4;
constexpr uint32_t kBlockCount = kBitmapWords * 32;
constexpr uint32_t kInitialLength = 8192;
constexpr uint64_t kFirstHint = 512ull << 20;
constexpr uint64_t kHintStep = 32ull << 20;
// Bounded, so a kernel that refuses every reservation cannot hang start-up.
constexpr int kReservationTries = 32;

constexpr long kProtReadWrite = 3;
constexpr long kMapPrivateAnonymous = 0x22;
// Ask for exactly the hinted address, so that the region has room to grow
// in place behind it; a refusal moves on to the next hint.
constexpr long kMapFixedNoReplace = 0x100000;

struct HeapState {
    char* base;
    char* blocks;
    char* end;
    // Past the furthest run handed out so far nothing has been written:
    // the kernel gave those pages zeroed.
    char* handed_end;
};

constinit HeapState state{};

uint32_t* bitmap() { return reinterpret_cast<uint32_t*>(state.base); }

bool block_used(uint32_t index) { return (bitmap()[index / 32] >> (index % 32)) & 1u; }

char* reserve_region() {
    for (int attempt = 0; attempt < kReservationTries; ++attempt) {
        long hint = static_cast<long>(kFirstHint + attempt * kHintStep);
        long result = rt::sys::syscall6(rt::sys::kMmap, hint, kInitialLength, kProtReadWrite,
                                        kMapPrivateAnonymous | kMapFixedNoReplace, -1, 0);
        if (result >= 0) return reinterpret_cast<char*>(result);
    }
    // Kernels without the no-replace flag treat it as a plain hint or refuse
    // it; one last plain request takes any free place.
    long result = rt::sys::syscall6(rt::sys::kMmap, static_cast<long>(kFirstHint), kInitialLength,
                                    kProtReadWrite, kMapPrivateAnonymous, -1, 0);
    if (result < 0) runtime_error(RT_INSUFFICIENT_MEMORY, nullptr);
    return reinterpret_cast<char*>(result);
}

void create_region() {
    state.base = reserve_region();
    state.blocks = state.base + kBitmapBytes;
    state.end = state.base + kInitialLength;
    state.handed_end = state.blocks;
}

// First-fit search for n consecutive free blocks; -1 when there is none.
int64_t find_run(uint32_t n) {
    uint32_t candidate = 0;
    while (candidate < kBlockCount) {
        uint32_t word = candidate / 32;
        // Whole words of used blocks are skipped with one comparison each.
        if (candidate % 32 == 0 && bitmap()[word] == 0xFFFFFFFFu) {
            candidate += 32;
            continue;
        }
        if (block_used(candidate)) {
            ++candidate;
            continue;
        }
        uint32_t length = 1;
        while (length < n && candidate + length < kBlockCount && !block_used(candidate + length)) {
            ++length;
        }
        if (length == n) return candidate;
        if (candidate + length >= kBlockCount) return -1;
        candidate += length + 1;  // resume right after the used block met
    }
    return -1;
}

void grow_region(char* run_end) {
    uint64_t new_end = (reinterpret_cast<uint64_t>(run_end) + 4096) & ~uint64_t{4095};
    long new_length = static_cast<long>(new_end - reinterpret_cast<uint64_t>(state.base));
    long old_length = state.end - state.base;
    long result = rt::sys::syscall4(rt::sys::kMremap, reinterpret_cast<long>(state.base), old_length,
                                    new_length, 0);
    if (result < 0) runtime_error(RT_INSUFFICIENT_MEMORY, nullptr);
    state.end = state.base + new_length;
}

}  // namespace

HeapRun heap_alloc(uint32_t bytes) {
    if (state.base == nullptr) create_region();
    uint32_t n = bytes / kBlockSize + (bytes % kBlockSize != 0 ? 1 : 0);
    if (n == 0) n = 1;
    int64_t start = n > kBlockCount ? -1 : find_run(n);
    if (start < 0) runtime_error(RT_INSUFFICIENT_MEMORY, nullptr);
    uint32_t allotted = n * kBlockSize;
    char* address = state.blocks + static_cast<uint64_t>(start) * kBlockSize;
    if (address + allotted > state.end) grow_region(address + allotted);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t index = static_cast<uint32_t>(start) + i;
        bitmap()[index / 32] |= 1u << (index % 32);
    }
    char* run_end = address + allotted;
    if (address < state.handed_end) {
        char* dirty_end = run_end < state.handed_end ? run_end : state.handed_end;
        fill_bytes(address, static_cast<uint32_t>(dirty_end - address), 0);
    }
    if (run_end > state.handed_end) state.handed_end = run_end;
    return HeapRun{address, allotted};
}

void heap_free(void* address, uint32_t bytes) {
    if (address == nullptr || state.base == nullptr) return;
    uint32_t first = static_cast<uint32_t>((static_cast<char*>(address) - state.blocks) / kBlockSize);
    uint32_t count = bytes / kBlockSize;
    if (count == 0) count = 1;
    for (uint32_t i = 0; i < count && first + i < kBlockCount; ++i) {
        uint32_t index = first + i;
        bitmap()[index / 32] &= ~(1u << (index % 32));
    }
}

namespace rt::heap {

HeapLayout layout() {
    return HeapLayout{state.base, state.blocks, state.end};
}

}  // namespace rt::heap
