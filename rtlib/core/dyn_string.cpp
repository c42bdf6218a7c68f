// Dynamic strings: a buffer of whole heap blocks, written at a cursor, grown
// by about a quarter when full, with a NUL kept behind the text.
#include "rtlib/core.h"
#include "core/loaded_buffers.h"
#include "core/string_sizes.h"

namespace {

// A heap request; one that does not fit the heap's 32-bit size can never
// be granted.
uint32_t heap_request(int64_t bytes) {
    if (bytes > static_cast<int64_t>(UINT32_MAX)) runtime_error(RT_INSUFFICIENT_MEMORY, nullptr);
    return static_cast<uint32_t>(bytes);
}

void take_new_run(DynString* s, int64_t request) {
    HeapRun run = heap_alloc(heap_request(request));
    s->data = s->block = run.address;
    s->capacity = static_cast<int32_t>(run.allotted);
}

// Growth to hold m bytes and a quarter more; m is a count, never negative.
void grow_for(DynString* s, int64_t m) {
    string_realloc(s, heap_request((m + m / 4 + 16) ^ 3));
}

}  // namespace

namespace rt::strings {

void prepare(DynString* s, int64_t n) {
    if (n < 0) n = 0;
    int64_t request = (n + 16) ^ 3;
    if (s->block == nullptr) {
        take_new_run(s, request);
    } else {
        // The run's own size decides, which for a loaded record is not its
        // capacity field (that holds the loaded byte count).
        int64_t held = rt::streams::buffer_bytes(s);
        rt::streams::forget_buffer(s->block);
        s->capacity = static_cast<int32_t>(held);
        if (held < request || held - request >= 256) {
            // Too small, or so large that an oversized buffer is worth shrinking.
            heap_free(s->data, static_cast<uint32_t>(held));
            take_new_run(s, request);
        }
    }
    s->cursor = s->length = 0;
    fill_bytes(s->data, 4, 0);
}

}  // namespace rt::strings

void string_alloc(DynString* s, int32_t n) {
    rt::strings::prepare(s, n);
}

void string_grow(DynString* s, int32_t m) {
    grow_for(s, static_cast<uint32_t>(m));  // m is taken as unsigned
}

void string_realloc(DynString* s, uint32_t bytes) {
    // The old run is released only once the new one exists, so a failed
    // growth never leaves the string half-moved.
    uint32_t held = rt::streams::buffer_bytes(s);
    rt::streams::forget_buffer(s->block);
    HeapRun run = heap_alloc(bytes);
    s->block = run.address;
    if (s->data != nullptr) {
        copy_bytes(s->data, run.address, static_cast<uint32_t>(s->capacity));
        heap_free(s->data, held);
    }
    s->capacity = static_cast<int32_t>(run.allotted);
    s->data = s->block;
}

StrView string_append(const char* src, DynString* s, int32_t n) {
    if (s->block == nullptr) string_alloc(s, n);
    if (n > 0) {
        int64_t need = int64_t{s->cursor} + n + 1;
        if (s->capacity <= need) grow_for(s, (need + 128) ^ 3);
        copy_bytes(src, s->data + s->cursor, static_cast<uint32_t>(n));
        s->cursor += n;
    }
    if (s->length <= s->cursor) {
        s->length = s->cursor;
        s->data[s->cursor] = '\0';
    }
    return StrView{s->data, s->cursor};
}

StrView string_assign(const char* src, DynString* s, int32_t n) {
    s->cursor = s->length = 0;
    return string_append(src, s, n);
}

void string_release(DynString* s) {
    uint32_t held = rt::streams::buffer_bytes(s);
    rt::streams::forget_buffer(s->block);
    s->capacity = static_cast<int32_t>(held);
    if (held > 256) {
        heap_free(s->data, held);
        s->data = s->block = nullptr;
        s->capacity = 0;
    }
    s->cursor = s->length = 0;
}

StrView string_length_from_nul(DynString* s) {
    s->length = s->cursor = static_cast<int32_t>(nul_length(s->data));
    return StrView{s->data, s->length};
}

uint32_t nul_length(const char* p) {
    uint32_t n = 0;
    while (p[n] != '\0') ++n;
    return n;
}
