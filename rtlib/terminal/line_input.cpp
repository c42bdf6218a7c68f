// INPUT's line read. At a terminal the line discipline does the editing and
// the echo; the runtime takes one read and drops its last byte. From a file
// or pipe, where one read may bring several lines or part of one, it takes
// exactly one line.
#include "rtlib/core.h"
#include "rtlib/input.h"
#include "rtlib/terminal.h"
#include "rtlib/text.h"

#include "core/syscall.h"
#include "terminal/standard_input.h"

namespace {

constexpr int32_t kLineLimit = 128;

}  // namespace

void line_input(DynString* buffer) {
    // A file that can seek is no terminal: one probe decides both.
    bool seekable = rt::term::can_seek(stdin_handle);
    if (seekable || !rt::sys::is_terminal(stdin_handle)) {
        rt::term::read_line(stdin_handle, buffer, seekable);
        return;
    }
    // Switching to the saved settings, whatever the mode was, also throws
    // away anything typed before the INPUT began.
    int32_t found = TtyMode;
    set_tty_mode(7);
    string_alloc(buffer, kLineLimit);
    long got = rt::sys::read(stdin_handle, buffer->data, kLineLimit);
    // The last byte is normally the line feed; on a longer line it is the
    // 128th character, on an end-of-file key the last one typed.
    int32_t length = got > 0 ? static_cast<int32_t>(got) - 1 : 0;
    bool line_ended = got > 0 && buffer->data[length] == '\n';
    // Switching back discards the rest of a line longer than the limit, so
    // it cannot reach the next INPUT or PAUSE.
    set_tty_mode(found);
    buffer->cursor = buffer->length = length;
    buffer->data[length] = '\0';
    if (line_ended) console_column = 0;  // the terminal echoed the line end
}
