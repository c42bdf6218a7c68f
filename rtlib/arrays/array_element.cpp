// Element addresses and the optional bounds check of one.
#include <stdint.h>

#include "rtlib/arrays.h"
#include "rtlib/core.h"

void* array_element(const ArrayDesc* desc, const int32_t* subscripts) {
    // 32-bit arithmetic with wrap-around; the strides make it one multiply
    // and add per dimension, and the flag saves the subtraction when every
    // lower bound is 0.
    uint32_t offset = 0;
    for (int k = 0; k <= desc->last_dimension && k < ARRAY_MAX_DIMENSIONS; ++k) {
        uint32_t s = static_cast<uint32_t>(subscripts[k]);
        if (desc->lower_bounds_used != 0) s -= static_cast<uint32_t>(desc->lower[k]);
        offset += s * static_cast<uint32_t>(desc->stride[k]);
    }
    // The offset counts as signed, so a subscript below its bound gives an
    // address before the storage, which array_check then refuses.
    uintptr_t address = reinterpret_cast<uintptr_t>(desc->data) +
                        static_cast<uintptr_t>(static_cast<intptr_t>(static_cast<int32_t>(offset)));
    return reinterpret_cast<void*>(address);
}

void array_check(ArrayDesc* desc, const void* element_address) {
    // The whole offset is checked, not each subscript: an address inside the
    // storage passes whatever subscripts led to it.
    intptr_t offset = static_cast<intptr_t>(reinterpret_cast<uintptr_t>(element_address) -
                                            reinterpret_cast<uintptr_t>(desc->data));
    if (offset < 0 || offset >= desc->size) runtime_error(RT_ARRAY_INDEX, nullptr);
    desc->cursor = static_cast<uint32_t>(offset + desc->stride[0]);
}
