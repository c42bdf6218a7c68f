// ERASE: the array's storage goes back to the heap and its descriptor
// becomes that of an array never dimensioned.
#include "rtlib/arrays.h"
#include "rtlib/core.h"

void array_erase(ArrayDesc* desc, int32_t strings) {
    if (strings != 0) array_free_strings(desc);
    if (desc->block != nullptr) heap_free(desc->block, static_cast<uint32_t>(desc->capacity));
    fill_bytes(desc, sizeof(ArrayDesc), 0);
}
