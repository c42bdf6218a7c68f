// One line of standard input that is not a terminal. Nothing beyond the
// line's end is taken from the descriptor, so every other reader of
// standard input (INKEY$, GET$, PAUSE, a later program reading the same
// file) starts at the next line. A file that can seek is read in blocks and
// its offset put back behind the line end; anything else (a pipe, a socket)
// is read a byte at a time, the only way not to overrun it.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/input.h"
#include "terminal/standard_input.h"

namespace {

constexpr long kBlock = 512;

constinit char block[kBlock]{};

// Appends the bytes before the line feed; true once the line feed came.
bool take_until_line_feed(DynString* line, const char* bytes, long count, long& used) {
    used = 0;
    while (used < count && bytes[used] != '\n') ++used;
    string_append(bytes, line, static_cast<int32_t>(used));
    if (used == count) return false;
    ++used;  // the line feed itself
    return true;
}

// Returns whether anything (a byte or the line feed) came.
bool read_from_file(int fd, DynString* line) {
    bool any = false;
    for (;;) {
        long got = rt::sys::read(fd, block, kBlock);
        if (got == rt::sys::kInterrupted) continue;
        if (got <= 0) return any;
        any = true;
        long used = 0;
        if (take_until_line_feed(line, block, got, used)) {
            if (used < got) rt::sys::lseek(fd, used - got, rt::sys::kSeekCurrent);
            return true;
        }
    }
}

bool read_bytewise(int fd, DynString* line) {
    bool any = false;
    for (;;) {
        char byte;
        long got = rt::sys::read(fd, &byte, 1);
        if (got == rt::sys::kInterrupted) continue;
        if (got <= 0) return any;
        any = true;
        if (byte == '\n') return true;
        string_append(&byte, line, 1);
    }
}

}  // namespace

namespace rt::term {

bool can_seek(int fd) { return rt::sys::lseek(fd, 0, rt::sys::kSeekCurrent) >= 0; }

int32_t read_line(int fd, DynString* line, bool seekable) {
    string_alloc(line, kBlock);
    bool any = seekable ? read_from_file(fd, line) : read_bytewise(fd, line);
    // A carriage return before the line feed belongs to the line end.
    if (line->length > 0 && line->data[line->length - 1] == '\r') {
        line->cursor = --line->length;
        line->data[line->length] = '\0';
    }
    return any ? 1 : 0;
}

}  // namespace rt::term

int32_t read_input_line(DynString* line) {
    return rt::term::read_line(stdin_handle, line, rt::term::can_seek(stdin_handle));
}
