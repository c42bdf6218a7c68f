#include "static_data.h"

#include "types.h"

namespace qxc {

namespace {

// Bytes of the runtime's array descriptor.
constexpr uint64_t kArrayDescriptorSize = 96;

}  // namespace

uint64_t static_size(const Variable& v) {
    if (v.is_constant || v.storage == Storage::Parameter) return 0;
    if (v.storage == Storage::Result) return 16;
    if (v.is_array) return kArrayDescriptorSize;
    if (v.record) return v.record->size;
    return storage_size(v.type);
}

}  // namespace qxc
