// stream_load: an open file object read into a buffer of its own.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "core/loaded_buffers.h"
#include "system/stream_kernel.h"

char* stream_load(DynString* obj) {
    if (obj == nullptr) return nullptr;
    // Memory-backed already, or never opened: nothing to read from.
    if (obj->block != nullptr || obj->handle == 0) return obj->data;
    // The file size from the last refresh; string_alloc empties the record.
    int32_t size = obj->length;
    if (size > rt::streams::kLargestLoad) runtime_error(RT_INSUFFICIENT_MEMORY, nullptr);
    // A size of 0 is no promise: the kernel's own files report it and have
    // content all the same.
    long bytes_read;
    if (size == 0) {
        bytes_read = rt::streams::read_until_end(obj, obj->handle);
    } else {
        string_alloc(obj, size);
        bytes_read = rt::sys::read(obj->handle, obj->data, size);
    }
    // A failed read leaves the record as string_alloc made it: empty.
    if (bytes_read >= 0) rt::streams::set_loaded_extent(obj, static_cast<int32_t>(bytes_read));
    return obj->data;
}
