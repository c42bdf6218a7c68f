// Sizes of loaded buffers, kept beside the records: a short table in the
// heap, grown by doubling, one entry per record whose capacity field holds a
// loaded byte count rather than the size of its run.
#include "core/loaded_buffers.h"

#include "rtlib/core.h"

namespace {

// Run sizes sit in an unordered array searched linearly by block address, with the first
// loaded_buffer_count entries live. set_loaded_extent adds or updates an entry, kept_buffer_bytes
// reads it, and forget_buffer drops it. An entry must go before its address is reused, or the next
// run there would inherit a stale size.
struct LoadedBuffer {
    const char* block;
    uint32_t bytes;
    uint32_t unused;
};
static_assert(sizeof(LoadedBuffer) == 16, "a whole number of entries per block");

constexpr uint32_t kFirstRoom = 256 / sizeof(LoadedBuffer);

constinit LoadedBuffer* table = nullptr;
// Counted in entries, not bytes: 0, then 16, 32, 64.
constinit uint32_t room = 0;

// The pointer is good only until make_room moves the table or forget_buffer refills the slot.
LoadedBuffer* find(const char* block) {
    for (uint32_t i = 0; i < rt::streams::loaded_buffer_count; ++i) {
        if (table[i].block == block) return &table[i];
    }
    return nullptr;
}

void make_room() {
    uint32_t new_room = room == 0 ? kFirstRoom : room * 2;
    HeapRun run = heap_alloc(new_room * sizeof(LoadedBuffer));
    auto* moved = reinterpret_cast<LoadedBuffer*>(run.address);
    if (table != nullptr) {
        copy_bytes(table, moved, rt::streams::loaded_buffer_count * sizeof(LoadedBuffer));
        heap_free(table, room * sizeof(LoadedBuffer));
    }
    table = moved;
    room = new_room;
}

void keep_size(const char* block, uint32_t bytes) {
    if (LoadedBuffer* entry = find(block)) {
        entry->bytes = bytes;
        return;
    }
    uint32_t& used = rt::streams::loaded_buffer_count;
    // Also true at 0 == 0, so the first entry creates the table.
    if (used == room) make_room();
    table[used++] = LoadedBuffer{block, bytes, 0};
}

}  // namespace

namespace rt::streams {

constinit uint32_t loaded_buffer_count = 0;

uint32_t kept_buffer_bytes(const DynString* s) {
    if (s->block != nullptr) {
        if (const LoadedBuffer* entry = find(s->block)) return entry->bytes;
    }
    return static_cast<uint32_t>(s->capacity);
}

void set_loaded_extent(DynString* s, int32_t n) {
    // Read before capacity is overwritten below; on a repeated load this finds the size kept
    // earlier.
    uint32_t run_bytes = buffer_bytes(s);
    s->cursor = 0;
    s->length = s->capacity = n;
    s->data[n] = '\0';
    if (run_bytes != static_cast<uint32_t>(n)) {
        keep_size(s->block, run_bytes);
    } else {
        forget_buffer(s->block);
    }
}

void forget_buffer(const char* block) {
    if (loaded_buffer_count == 0 || block == nullptr) return;
    // The last entry fills the gap: with three entries, dropping entry 0 copies entry 2 there and
    // leaves two.
    if (LoadedBuffer* entry = find(block)) *entry = table[--loaded_buffer_count];
}

}  // namespace rt::streams
