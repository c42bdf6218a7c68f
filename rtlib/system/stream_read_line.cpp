// LINE INPUT #: the stream's next line, read byte by byte through
// stream_transfer so that it stops exactly where the stream's end is.
#include "rtlib/core.h"
#include "rtlib/file_io.h"

StrView stream_read_line(DynString* stream) {
    DynString* line = temp_string();
    string_alloc(line, 128);
    char byte;
    while (stream->cursor < stream->capacity && stream_transfer(stream, &byte, 1, 0) > 0) {
        if (byte == '\n') {
            // A carriage return before the line feed belongs to the line end.
            int32_t length = line->length;
            if (length > 0 && line->data[length - 1] == '\r') {
                line->length = line->cursor = length - 1;
                line->data[length - 1] = '\0';
            }
            break;
        }
        string_append(&byte, line, 1);
    }
    return StrView{line->data, line->length};
}
