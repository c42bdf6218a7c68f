/*
 * Works out how many bytes a variable's storage takes, and how many of them are static.
 */
#include "static_data.h"

#include "runtime_layout.h"
#include "types.h"

namespace qxc {

uint64_t static_size(const Variable& v) {
    if (v.is_constant || v.storage == Storage::Parameter || v.storage == Storage::Local) return 0;
    return storage_bytes(v);
}

// The order matters: an array of records takes only its descriptor here.
uint64_t storage_bytes(const Variable& v) {
    if (v.storage == Storage::Result) return layout::kViewSize;
    if (v.is_array) return layout::kArrayDescriptorSize;
    if (v.record) return v.record->size;
    if (v.fixed_string) return v.fixed_string->width;
    return storage_size(v.type);
}

}  // namespace qxc
