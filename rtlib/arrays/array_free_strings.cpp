// A STRING array's elements are string records with buffers of their own;
// before a DIM that runs again clears the records, the buffers go back to
// the heap.
#include "rtlib/arrays.h"
#include "rtlib/core.h"
#include "core/loaded_buffers.h"

void array_free_strings(ArrayDesc* desc) {
    if (desc->block == nullptr) return;
    // Every record in the run, also those a smaller REDIM hides, which a
    // later growth would bring back.
    int32_t records = desc->capacity / static_cast<int32_t>(sizeof(DynString));
    DynString* element = reinterpret_cast<DynString*>(desc->data);
    for (int32_t i = 0; i < records; ++i, ++element) {
        if (element->block == nullptr) continue;
        uint32_t held = rt::streams::buffer_bytes(element);
        rt::streams::forget_buffer(element->block);
        heap_free(element->block, held);
        *element = DynString{};
    }
}
