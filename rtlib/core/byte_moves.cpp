// The two byte movers every area of the runtime uses.
#include "rtlib/core.h"

void fill_bytes(void* dst, uint32_t count, int32_t value) {
    auto* out = static_cast<unsigned char*>(dst);
    uint32_t pattern = (value & 0xFF) * 0x01010101u;
    // 32 bytes per step, as two 16-byte stores of the repeated byte.
    typedef uint32_t Quad __attribute__((vector_size(16)));
    Quad wide = {pattern, pattern, pattern, pattern};
    for (uint32_t chunk = count / 32; chunk; --chunk) {
        __builtin_memcpy(out, &wide, 16);
        __builtin_memcpy(out + 16, &wide, 16);
        out += 32;
    }
    for (uint32_t word = (count % 32) / 4; word; --word) {
        __builtin_memcpy(out, &pattern, 4);
        out += 4;
    }
    for (uint32_t rest = count % 4; rest; --rest) *out++ = static_cast<unsigned char>(value);
}

void copy_bytes(const void* src, void* dst, uint32_t count) {
    // Front to back, so a destination at or before the source may overlap
    // it; rep movsb moves as byte after byte would, at the machine's speed.
    if (count >= 64) {
        uint64_t n = count;
        asm volatile("rep movsb" : "+D"(dst), "+S"(src), "+c"(n) : : "memory");
        return;
    }
    auto* in = static_cast<const unsigned char*>(src);
    auto* out = static_cast<unsigned char*>(dst);
    for (uint32_t word = count / 4; word; --word) {
        uint32_t w;
        __builtin_memcpy(&w, in, 4);
        __builtin_memcpy(out, &w, 4);
        in += 4;
        out += 4;
    }
    for (uint32_t rest = count % 4; rest; --rest) *out++ = *in++;
}
