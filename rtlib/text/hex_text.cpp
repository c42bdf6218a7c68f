// HEX$: the eight upper-case hexadecimal digits of a 32-bit value.
#include "rtlib/text.h"

namespace {

// Runtime-owned: each call overwrites it.
constinit char hex_buffer[9]{};

}  // namespace

StrView hex_text(uint32_t value) {
    for (int32_t i = 7; i >= 0; --i) {
        uint32_t nibble = value & 0xF;
        hex_buffer[i] = static_cast<char>(nibble < 10 ? '0' + nibble : 'A' + nibble - 10);
        value >>= 4;
    }
    hex_buffer[8] = '\0';
    return StrView{hex_buffer, 8};
}
