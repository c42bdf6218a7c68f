// The MEMORY object's typed reads: bytes at the position, through the stream
// unit's transfer, into a scratch area, then converted to a number.
#include "core/x87.h"
#include "rtlib/file_io.h"
#include "rtlib/memory_object.h"

namespace {

// Large enough for the widest value, the 10-byte extended float.
alignas(16) constinit unsigned char scratch[16]{};

bool known_size(int32_t size) {
    return size == 1 || size == 2 || size == 4 || size == 8 || size == 10;
}

// Fetches size bytes into the scratch area and advances the position. A
// size with no conversion still advances the position but copies nothing,
// so that the scratch area is never overrun.
bool fetch(DynString* m, int32_t size) {
    if (m == nullptr) return false;
    if (!known_size(size)) {
        if (size > 0) m->cursor = size > 0x7FFFFFFF - m->cursor ? 0x7FFFFFFF : m->cursor + size;
        return false;
    }
    stream_transfer(m, scratch, size, 0);
    return true;
}

template <typename T>
T scratch_as() {
    T value;
    __builtin_memcpy(&value, scratch, sizeof value);
    return value;
}

long double extended_in_scratch() {
    long double value = 0;
    __builtin_memcpy(&value, scratch, 10);
    return value;
}

}  // namespace

int32_t memory_read_value(DynString* m, int32_t size, int32_t kind) {
    if (!fetch(m, size) || kind != 0) return 0;
    switch (size) {
        case 1: return scratch_as<uint8_t>();
        case 2: return scratch_as<uint16_t>();
        case 4: return scratch_as<int32_t>();
        case 8: return rt::x87::to_int32(scratch_as<double>());
        default: return rt::x87::to_int32(extended_in_scratch());
    }
}

long double memory_read_float(DynString* m, int32_t size) {
    if (!fetch(m, size)) return 0;
    switch (size) {
        case 1: return scratch_as<uint8_t>();
        case 2: return scratch_as<int16_t>();
        case 4: return scratch_as<int32_t>();
        case 8: return scratch_as<double>();
        default: return extended_in_scratch();
    }
}
