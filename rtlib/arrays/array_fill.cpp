// INITARRAY: every byte of the array's storage set to one value.
#include "rtlib/arrays.h"
#include "rtlib/core.h"

void array_fill(ArrayDesc* desc, int32_t value) {
    // Only the array's own size: bytes a shrinking REDIM hid keep their
    // values.
    if (desc->size > 0) fill_bytes(desc->data, static_cast<uint32_t>(desc->size), value);
}
