// Following the console's column as a terminal does: printable characters
// (a UTF-8 character once) move it one on, a tab to the next multiple of
// 8, a carriage return or line feed back to the start, a backspace one
// back; other control bytes and escape sequences leave it, except the
// cursor positions of CSI H, f and G (LOCATE and CLS write those).
#include "text/console_column.h"

#include "rtlib/text.h"

extern "C" {
int32_t console_column;
}

namespace {

enum class Escape : uint8_t { kNone, kStarted, kParameters };

// An escape sequence may be split over writes; its state carries over.
constinit Escape escape = Escape::kNone;
constinit int32_t parameter[2]{};
constinit int32_t parameter_index = 0;

// The column a cursor-position sequence ends with, 0-based.
void end_sequence(char final) {
    int32_t index = final == 'G' ? 0 : 1;
    if (final != 'H' && final != 'f' && final != 'G') return;
    int32_t column = parameter[index];
    console_column = column > 1 ? column - 1 : 0;
}

}  // namespace

void rt::text::follow_column(StrView text) {
    int32_t column = console_column;
    for (int32_t i = 0; i < text.length; ++i) {
        unsigned char c = static_cast<unsigned char>(text.data[i]);
        if (escape == Escape::kStarted) {
            escape = c == '[' ? Escape::kParameters : Escape::kNone;
            parameter[0] = parameter[1] = parameter_index = 0;
            continue;
        }
        if (escape == Escape::kParameters) {
            if (c >= '0' && c <= '9') {
                if (parameter_index < 2 && parameter[parameter_index] < 100000)
                    parameter[parameter_index] = parameter[parameter_index] * 10 + (c - '0');
            } else if (c == ';') {
                ++parameter_index;
            } else if (c >= 0x40 && c <= 0x7E) {
                escape = Escape::kNone;
                console_column = column;
                end_sequence(static_cast<char>(c));
                column = console_column;
            }
            continue;
        }
        if (c == 0x1B) escape = Escape::kStarted;
        else if (c == '\n' || c == '\r') column = 0;
        else if (c == '\t') column = (column / 8 + 1) * 8;
        else if (c == '\b') column -= column > 0 ? 1 : 0;
        else if (c >= 0x20 && c != 0x7F && (c & 0xC0) != 0x80) ++column;
    }
    console_column = column;
}
