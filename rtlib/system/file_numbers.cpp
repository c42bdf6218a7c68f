// The file numbers: the table of stream records #1 to #FILE_NUMBERS, CLOSE
// of one or all of them, and FREEFILE.
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "system/stream_buffer.h"

namespace {

constinit DynString records[FILE_NUMBERS]{};

}  // namespace

DynString* file_stream(int32_t n) {
    if (n < 1 || n > FILE_NUMBERS) runtime_error(RT_BAD_FILE_NUMBER, nullptr);
    return &records[n - 1];
}

// A write that failed, now or before, ends the program once the number is
// closed.
void file_close(int32_t n) {
    DynString* s = file_stream(n);
    if (s->handle == 0 && s->block == nullptr) return;
    bool failed = rt::streams::take_write_error(s) < 0;
    if (stream_close(s) < 0) failed = true;
    if (failed) runtime_error(RT_FILE_ACCESS, nullptr);
}

void file_close_all(void) {
    for (int32_t n = 1; n <= FILE_NUMBERS; ++n) file_close(n);
}

int32_t free_file(void) {
    for (int32_t n = 1; n <= FILE_NUMBERS; ++n) {
        if (records[n - 1].handle == 0) return n;
    }
    return 0;
}
