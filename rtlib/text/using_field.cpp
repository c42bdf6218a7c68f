// Finding the fields of a PRINT USING format.
#include "text/using_field.h"

namespace rt::text {
namespace {

// Scans a PRINT USING format for the next field and returns its byte range and layout. The scan
// decides what begins at a byte and passes number starts to number_field, which reads the parts in
// a fixed order: leading +, ** or $$, places, point, carets, trailing sign. Both rest on these
// bounds-checked tests, so looking ahead past the format's end just gives false.
bool at_text(StrView f, int32_t i, char c) { return i < f.length && f.data[i] == c; }
bool at_pair(StrView f, int32_t i, char c) { return at_text(f, i, c) && at_text(f, i + 1, c); }

// A number field begins here: #, .#, **, $$, or + before one of these.
bool number_starts(StrView f, int32_t i) {
    // A lone * or $ starts nothing; it takes a pair.
    if (at_text(f, i, '#') || at_pair(f, i, '*') || at_pair(f, i, '$')) return true;
    return at_text(f, i, '.') && at_text(f, i + 1, '#');
}

UsingField number_field(StrView f, int32_t i) {
    UsingField field{};
    field.kind = FieldKind::kNumber;
    field.begin = i;
    field.sign = SignPlace::kFloating;
    if (at_text(f, i, '+')) {
        field.sign = SignPlace::kLeadingPlus;
        ++i;
    }
    if (at_pair(f, i, '*')) {
        field.asterisks = true;
        field.integer_places += 2;
        i += 2;
        if (at_text(f, i, '$')) field.dollar = true, ++i;
    } else if (at_pair(f, i, '$')) {
        field.dollar = true;
        // One place of the pair is the dollar sign's own, so $$## has three integer places.
        field.integer_places += 1;
        i += 2;
    }
    // A comma needs a place before it and #, a comma or the point after it: #,### gives five
    // places, but the comma ending "##, " stays outside the field.
    for (;;) {
        if (at_text(f, i, '#')) {
            ++field.integer_places, ++i;
        } else if (at_text(f, i, ',') && field.integer_places > 0 &&
                   (at_text(f, i + 1, '#') || at_text(f, i + 1, ',') || at_text(f, i + 1, '.'))) {
            // A comma between digit places: separators, and one more place.
            field.commas = true;
            ++field.integer_places, ++i;
        } else {
            break;
        }
    }
    if (at_text(f, i, '.')) {
        field.point = true;
        ++i;
        while (at_text(f, i, '#')) ++field.decimals, ++i;
    }
    int32_t carets = 0;
    while (at_text(f, i + carets, '^')) ++carets;
    // Fewer than four carets are not part of the field. Four give 2 exponent digits and six give
    // 4; a seventh is left unread.
    if (carets >= 4) {
        if (carets > 6) carets = 6;
        field.exponent_digits = carets - 2;
        i += carets;
    }
    // After a leading + a trailing sign is not taken, so the - of +##- stays outside the field.
    if (field.sign == SignPlace::kFloating) {
        if (at_text(f, i, '+')) field.sign = SignPlace::kTrailingPlus, ++i;
        else if (at_text(f, i, '-')) field.sign = SignPlace::kTrailingMinus, ++i;
    }
    field.end = i;
    return field;
}

}  // namespace

UsingField next_field(StrView f, int32_t i) {
    for (; i < f.length; ++i) {
        char c = f.data[i];
        if (c == '_') {
            ++i;  // the next byte is literal
            continue;
        }
        if (c == '!') return UsingField{FieldKind::kFirstByte, i, i + 1, 0, 0, false, false, false, false, {}, 0, 1};
        if (c == '&') return UsingField{FieldKind::kWholeText, i, i + 1, 0, 0, false, false, false, false, {}, 0, 0};
        if (c == '\\') {
            int32_t j = i + 1;
            while (at_text(f, j, ' ')) ++j;
            if (at_text(f, j, '\\')) {
                // The width counts both backslashes: with two spaces between them it is 4.
                return UsingField{FieldKind::kFixedText, i, j + 1, 0, 0, false, false, false, false, {}, 0, j + 1 - i};
            }
            // Without a closing backslash this one is plain text, and the scan resumes at the next
            // byte.
            continue;
        }
        // The field begins at the + itself, so number_field sees it and counts it in the range.
        if (number_starts(f, i) || (c == '+' && number_starts(f, i + 1))) return number_field(f, i);
    }
    return UsingField{FieldKind::kNone, f.length, f.length, 0, 0, false, false, false, false, {}, 0, 0};
}

}  // namespace rt::text
