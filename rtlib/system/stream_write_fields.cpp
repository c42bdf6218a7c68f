// WRITE #'s pieces: a text in double quotes and the separators between
// items, the counterpart of stream_input_field.
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "rtlib/text.h"
#include "system/stream_buffer.h"

StrView quoted_text(StrView text) {
    int32_t quotes = 0;
    for (int32_t i = 0; i < text.length; ++i) quotes += text.data[i] == '"';
    DynString* t = temp_string();
    string_alloc(t, text.length + quotes + 2);
    string_append(quote_text.data, t, 1);
    int32_t start = 0;
    for (int32_t i = 0; i < text.length; ++i) {
        if (text.data[i] != '"') continue;
        // The run up to and with this quote, then the quote once more.
        string_append(text.data + start, t, i + 1 - start);
        string_append(quote_text.data, t, 1);
        start = i + 1;
    }
    if (text.length > start) string_append(text.data + start, t, text.length - start);
    return string_append(quote_text.data, t, 1);
}

int32_t stream_write_field(const char* buffer, int32_t count, int32_t last) {
    stream_transfer(current_stream, const_cast<char*>(buffer), count, 1);
    StrView separator = last != 0 ? line_end_text : comma_text;
    int32_t result = stream_transfer(current_stream, const_cast<char*>(separator.data), separator.length, 1);
    rt::streams::end_on_failed_write(current_stream);
    return result;
}
