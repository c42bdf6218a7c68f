// DIM and REDIM: strides and size from the bounds the program set, then the
// storage, through the same machinery that sizes a string.
#include <stddef.h>

#include "rtlib/arrays.h"
#include "rtlib/core.h"

// The descriptor's first five fields must lie where a DynString has them.
static_assert(offsetof(ArrayDesc, data) == offsetof(DynString, data));
static_assert(offsetof(ArrayDesc, cursor) == offsetof(DynString, cursor));
static_assert(offsetof(ArrayDesc, size) == offsetof(DynString, length));
static_assert(offsetof(ArrayDesc, capacity) == offsetof(DynString, capacity));
static_assert(offsetof(ArrayDesc, block) == offsetof(DynString, block));

namespace {

// The largest array in bytes: a signed 32-bit size, with room left for the
// string layer's request arithmetic. The heap holds 8 MiB, so any size near
// this already fails there; the bound only keeps the arithmetic exact.
constexpr int64_t kLargestSize = INT32_MAX - 256;

// The exact size of the shape in bytes, or -1 when it is not a shape the
// runtime can hold: a dimension with upper below lower, a negative element
// size, more than five dimensions, or a size beyond kLargestSize.
int64_t checked_size(const ArrayDesc* desc) {
    if (desc->last_dimension >= ARRAY_MAX_DIMENSIONS) return -1;
    int64_t size = desc->stride[0];
    if (size < 0) return -1;
    for (int k = 0; k <= desc->last_dimension; ++k) {
        int64_t count = int64_t{desc->upper[k]} - desc->lower[k] + 1;
        if (count < 1) return -1;
        size *= count;  // both factors below 2^33: no overflow
        if (size > kLargestSize) return -1;
    }
    return size;
}

void redim_keeping_contents(ArrayDesc* desc, int32_t size) {
    if (size <= desc->size) {
        // Not larger: the bytes beyond the new size stay in the run, and a
        // later growth brings them back.
        desc->size = size;
        return;
    }
    HeapRun run = heap_alloc(static_cast<uint32_t>(size));
    if (desc->block != nullptr) {
        uint32_t old_bytes = static_cast<uint32_t>(desc->capacity);
        copy_bytes(desc->data, run.address, old_bytes < run.allotted ? old_bytes : run.allotted);
        heap_free(desc->data, old_bytes);
    }
    desc->data = desc->block = run.address;
    desc->capacity = static_cast<int32_t>(run.allotted);
    desc->size = size;
}

void dim_cleared(ArrayDesc* desc, int32_t size) {
    char* old_block = desc->block;
    string_alloc(reinterpret_cast<DynString*>(desc), size);
    // A new run comes zeroed from the heap; a kept one still holds the old
    // elements, which a declaration must not show (nor a later REDIM bring
    // back), so all of it is cleared.
    if (old_block != nullptr && desc->block == old_block) {
        fill_bytes(desc->data, static_cast<uint32_t>(desc->capacity), 0);
    }
    desc->size = size;
}

}  // namespace

void array_dim(ArrayDesc* desc, int32_t mode) {
    int64_t size = checked_size(desc);
    // Without this check a wrapped or negative size would get storage too
    // small for the elements that the subscripts reach.
    if (size < 0) runtime_error(RT_INSUFFICIENT_MEMORY, nullptr);
    int32_t r = desc->stride[0];
    for (int k = 0; k <= desc->last_dimension; ++k) {
        desc->stride[k] = r;
        r *= desc->upper[k] - desc->lower[k] + 1;
    }
    if (mode == 0) {
        dim_cleared(desc, static_cast<int32_t>(size));
    } else {
        redim_keeping_contents(desc, static_cast<int32_t>(size));
    }
}
