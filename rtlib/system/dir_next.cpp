// DIR$: the names in a directory, one per call, optionally only those whose
// mode shares a bit with a type mask. One listing at a time; the kernel
// delivers the entries in blocks of up to 1024 bytes.
#include "rtlib/core.h"
#include "rtlib/file_system.h"
#include "rtlib/text.h"

#include "core/syscall.h"

namespace {

constexpr int kEntryBufferSize = 1024;
// Layout of a getdents64 record: the record length, then the name and its NUL.
constexpr int kRecordLengthOffset = 16;
constexpr int kNameOffset = 19;

constexpr int kNoDirectory = -1;
constexpr int kReadOnly = 0;
constexpr int kAllPermissions = 0777;

struct Listing {
    DynString path;    // copy of the path given, NUL-terminated
    uint32_t mask;     // 0 keeps every entry
    int handle;        // the open directory, or kNoDirectory
    int32_t filled;    // bytes of entries in the buffer
    int32_t position;  // the next entry in the buffer
    alignas(8) char entries[kEntryBufferSize];
};

constinit Listing listing{{}, 0, kNoDirectory, 0, 0, {}};

StrView finish() {
    if (listing.handle != kNoDirectory) rt::sys::close(listing.handle);
    listing.handle = kNoDirectory;
    listing.filled = listing.position = 0;
    return empty_text;
}

bool fill_buffer() {
    long got = rt::sys::getdents64(listing.handle, listing.entries, kEntryBufferSize);
    listing.position = 0;
    listing.filled = got > 0 ? static_cast<int32_t>(got) : 0;
    return got > 0;
}

// The mode of the entry's full name in scratch_string. A "/" goes between
// path and name when the path does not end with one, so that "/dev" tests
// the same names as "/dev/".
uint32_t entry_mode(const char* name) {
    const DynString& path = listing.path;
    string_alloc(&scratch_string, 256);
    string_append(path.data, &scratch_string, path.length);
    if (path.length > 0 && path.data[path.length - 1] != '/') string_append("/", &scratch_string, 1);
    string_append(name, &scratch_string, static_cast<int32_t>(nul_length(name)));
    return file_mode(scratch_string.data);
}

StrView next_entry() {
    for (;;) {
        if (listing.position >= listing.filled && !fill_buffer()) return finish();
        while (listing.position < listing.filled) {
            const char* record = listing.entries + listing.position;
            uint16_t record_length;
            copy_bytes(record + kRecordLengthOffset, &record_length, sizeof record_length);
            // A record length of 0 would never advance; drop the rest of the block.
            listing.position = record_length != 0 ? listing.position + record_length : listing.filled;
            const char* name = record + kNameOffset;
            if (listing.mask == 0 || (entry_mode(name) & listing.mask) != 0) {
                return StrView{name, static_cast<int32_t>(nul_length(name))};
            }
        }
    }
}

}  // namespace

StrView dir_next(StrView path, uint32_t mask) {
    if (path.data == nullptr) {
        if (listing.handle == kNoDirectory) return empty_text;
        return next_entry();
    }
    string_assign(path.data, &listing.path, path.length > 0 ? path.length : 0);
    listing.mask = mask;
    finish();  // abandon the listing in progress
    if ((file_mode(listing.path.data) & MODE_DIRECTORY) == 0) return empty_text;
    long handle = rt::sys::open(listing.path.data, kReadOnly, kAllPermissions);
    if (handle < 0) return finish();
    listing.handle = static_cast<int>(handle);
    return next_entry();
}
