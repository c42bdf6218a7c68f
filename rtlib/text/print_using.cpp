// PRINT USING, one item at a time: the literal text up to the item's field,
// then the item in it.
#include "rtlib/print_using.h"

#include "rtlib/text.h"
#include "text/using_field.h"
#include "text/using_number.h"
#include "text/using_output.h"

namespace {

using rt::text::FieldKind;
using rt::text::UsingField;
using rt::text::UsingOutput;

// format[from, to) with each _ making the byte after it literal.
void write_literal(StrView format, int32_t from, int32_t to, UsingOutput& out) {
    for (int32_t i = from; i < to; ++i) {
        if (format.data[i] == '_' && i + 1 < to) ++i;
        out.put(format.data[i]);
    }
}

// Writes the literal text before the item's field and returns the field,
// going round to the format's start when its end comes first; kind kNone
// when the format has no field at all.
UsingField field_for_item(UsingFormat* f, UsingOutput& out) {
    int32_t from = f->at < 0 || f->at > f->format.length ? 0 : f->at;
    UsingField field = rt::text::next_field(f->format, from);
    if (field.kind == FieldKind::kNone && from > 0) {
        write_literal(f->format, from, f->format.length, out);
        from = 0;
        field = rt::text::next_field(f->format, 0);
    }
    write_literal(f->format, from, field.begin, out);
    f->at = field.end;
    return field;
}

void write_text_field(const UsingField& field, StrView s, UsingOutput& out) {
    int32_t length = s.length > 0 ? s.length : 0;
    switch (field.kind) {
        case FieldKind::kFirstByte:
        case FieldKind::kFixedText: {
            int32_t shown = length < field.width ? length : field.width;
            out.put_text(s.data, shown);
            out.put_run(' ', field.width - shown);
            return;
        }
        default: out.put_text(s.data, length);  // &, a number field, or none
    }
}

}  // namespace

StrView using_number(UsingFormat* f, long double x) {
    UsingOutput out;
    UsingField field = field_for_item(f, out);
    if (field.kind == FieldKind::kNumber) rt::text::write_using_number(field, x, out);
    else write_text_field(field, float_text(x), out);
    return out.finish();
}

StrView using_text(UsingFormat* f, StrView s) {
    UsingOutput out;
    UsingField field = field_for_item(f, out);
    write_text_field(field, s, out);
    return out.finish();
}

StrView using_end(UsingFormat* f) {
    UsingOutput out;
    int32_t from = f->at < 0 || f->at > f->format.length ? 0 : f->at;
    write_literal(f->format, from, rt::text::next_field(f->format, from).begin, out);
    f->at = 0;
    return out.finish();
}
