// Fatal runtime errors: a fixed message, the terminal restored, exit status
// code + 1.
#include "rtlib/core.h"
#include "rtlib/terminal.h"
#include "rtlib/text.h"

#include "core/syscall.h"

namespace {

constexpr uint32_t kMessageWidth = 19;
// Every entry is exactly 19 characters; the padding blanks are printed.
constexpr const char* kMessages[] = {
    "Library not found  ", "Function not found ", "Insufficient memory",
    "Array index error  ", "Resource not found ", "Variant type error ",
    "Stack overflow     ", "File position error", "File open error    ",
    "Bad file number    ", "File access error  ",
};
constexpr int kMessageCount = sizeof(kMessages) / sizeof(kMessages[0]);

// Formed outside the block heap, which may be what just failed: here when
// it fits, else in a mapping of its own.
constexpr uint64_t kBufferSize = 512;
constinit char message_buffer[kBufferSize]{};

char* buffer_for(uint64_t bytes) {
    if (bytes <= kBufferSize) return message_buffer;
    constexpr long kProtReadWrite = 3;
    constexpr long kMapPrivateAnonymous = 0x22;
    long mapped = rt::sys::syscall6(rt::sys::kMmap, 0, static_cast<long>(bytes), kProtReadWrite,
                                    kMapPrivateAnonymous, -1, 0);
    return mapped < 0 ? nullptr : reinterpret_cast<char*>(mapped);
}

void write_all(const char* text, uint64_t count) {
    while (count > 0) {
        long written = rt::sys::write(stdout_handle, text, static_cast<long>(count));
        if (written <= 0) return;
        text += written;
        count -= static_cast<uint64_t>(written);
    }
}

}  // namespace

void runtime_error(int32_t code, const char* detail) {
    if (code < 0 || code >= kMessageCount) code = RT_RESOURCE_NOT_FOUND;
    uint64_t detail_length = 0;
    if (detail != nullptr) {
        while (detail[detail_length] != '\0') ++detail_length;
    }
    uint64_t length = kMessageWidth + detail_length;
    if (char* buffer = buffer_for(length)) {
        copy_bytes(kMessages[code], buffer, kMessageWidth);
        if (detail_length > 0) copy_bytes(detail, buffer + kMessageWidth, static_cast<uint32_t>(detail_length));
        write_all(buffer, length);
    } else {
        // No memory for the whole text: the same bytes in two writes rather
        // than a cut detail.
        write_all(kMessages[code], kMessageWidth);
        write_all(detail, detail_length);
    }
    print_newline();
    set_tty_mode(7);
    exit_process(code + 1);
}
