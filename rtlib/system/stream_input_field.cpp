// stream_input_field: INPUT #'s comma-separated fields, read byte by byte
// from the stream's cursor, so that nothing beyond the field is taken.
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "rtlib/text.h"

namespace {

constexpr int kEnd = -1;

bool is_blank(int c) { return c == ' ' || c == '\t'; }

// The stream's next byte, or kEnd where EOF would say 1 (a loaded image
// stops at its capacity, a file at its size as last known).
int next_byte(DynString* s) {
    if (static_cast<int64_t>(s->capacity) - s->cursor <= 0) return kEnd;
    char c;
    if (stream_transfer(s, &c, 1, 0) <= 0) return kEnd;
    return static_cast<unsigned char>(c);
}

// The field's bytes, gathered in a small run and appended to the
// temporary string a run at a time.
class FieldText {
public:
    FieldText() : text_(temp_string()) { string_alloc(text_, 59); }

    void add(int c) {
        if (used_ == sizeof(run_)) flush();
        run_[used_++] = static_cast<char>(c);
    }

    // The text without trailing blanks and carriage returns when trim is set.
    StrView finish(bool trim) {
        flush();
        int32_t length = text_->length;
        if (trim) {
            while (length > 0 && (is_blank(text_->data[length - 1]) || text_->data[length - 1] == '\r')) --length;
        }
        text_->data[length] = '\0';
        text_->length = text_->cursor = length;
        return StrView{text_->data, length};
    }

private:
    void flush() {
        if (used_ > 0) string_append(run_, text_, used_);
        used_ = 0;
    }

    DynString* text_;
    char run_[64];
    int32_t used_ = 0;
};

bool ends_field(int c) { return c == kEnd || c == ',' || c == '\n'; }

}  // namespace

StrView stream_input_field(DynString* obj) {
    if (obj == nullptr) return empty_text;
    int c = next_byte(obj);
    while (is_blank(c)) c = next_byte(obj);
    FieldText field;
    if (c != '"') {
        for (; !ends_field(c); c = next_byte(obj)) field.add(c);
        return field.finish(true);
    }
    for (;;) {
        c = next_byte(obj);
        if (c == kEnd) break;
        if (c == '"') {
            c = next_byte(obj);
            if (c != '"') break;  // the closing quote
        }
        field.add(c);
    }
    // What follows the closing quote, up to the field's end, is not part of it.
    while (!ends_field(c)) c = next_byte(obj);
    return field.finish(false);
}
