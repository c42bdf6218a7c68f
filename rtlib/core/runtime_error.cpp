// Fatal runtime errors: a fixed message, the terminal restored, exit status
// code + 1.
#include "rtlib/core.h"
#include "rtlib/terminal.h"
#include "rtlib/text.h"

namespace {

constexpr int kMessageWidth = 19;
// Every entry is exactly 19 characters; the padding blanks are printed.
constexpr const char* kMessages[] = {
    "Library not found  ", "Function not found ", "Insufficient memory",
    "Array index error  ", "Resource not found ", "Variant type error ",
};
constexpr int kMessageCount = sizeof(kMessages) / sizeof(kMessages[0]);

// Formed outside the heap, which may be what just failed.
constexpr uint32_t kBufferSize = 512;
constinit char message_buffer[kBufferSize]{};

}  // namespace

void runtime_error(int32_t code, const char* detail) {
    if (code < 0 || code >= kMessageCount) code = RT_RESOURCE_NOT_FOUND;
    copy_bytes(kMessages[code], message_buffer, kMessageWidth);
    uint32_t length = kMessageWidth;
    if (detail != nullptr) {
        while (*detail != '\0' && length < kBufferSize) message_buffer[length++] = *detail++;
    }
    print_text(StrView{message_buffer, static_cast<int32_t>(length)});
    print_newline();
    set_tty_mode(7);
    exit_process(code + 1);
}
