// The two byte movers every area of the runtime uses.
#include "rtlib/core.h"

void fill_bytes(void* dst, uint32_t count, int32_t value) {
    auto* out = static_cast<unsigned char*>(dst);
    uint32_t pattern = (value & 0xFF) * 0x01010101u;
    for (uint32_t chunk = count / 32; chunk; --chunk) {
        for (int i = 0; i < 8; ++i) __builtin_memcpy(out + 4 * i, &pattern, 4);
        out += 32;
    }
    for (uint32_t word = (count % 32) / 4; word; --word) {
        __builtin_memcpy(out, &pattern, 4);
        out += 4;
    }
    for (uint32_t rest = count % 4; rest; --rest) *out++ = static_cast<unsigned char>(value);
}

void copy_bytes(const void* src, void* dst, uint32_t count) {
    auto* in = static_cast<const unsigned char*>(src);
    auto* out = static_cast<unsigned char*>(dst);
    // Front to back, so a destination at or before the source may overlap it.
    for (uint32_t word = count / 4; word; --word) {
        uint32_t w;
        __builtin_memcpy(&w, in, 4);
        __builtin_memcpy(out, &w, 4);
        in += 4;
        out += 4;
    }
    for (uint32_t rest = count % 4; rest; --rest) *out++ = *in++;
}
