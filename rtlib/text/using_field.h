// The fields of a PRINT USING format and the text between them.
#ifndef RTLIB_TEXT_USING_FIELD_H
#define RTLIB_TEXT_USING_FIELD_H

#include "rtlib/types.h"

namespace rt::text {

enum class FieldKind { kNone, kNumber, kFirstByte, kWholeText, kFixedText };
enum class SignPlace { kFloating, kLeadingPlus, kTrailingPlus, kTrailingMinus };

struct UsingField {
    FieldKind kind;
    int32_t begin;  // the field's bytes in the format
    int32_t end;
    // Number fields.
    int32_t integer_places;  // # and , places and the ** places
    int32_t decimals;        // # after the point
    bool point;
    bool commas;
    bool asterisks;
    bool dollar;
    SignPlace sign;
    int32_t exponent_digits;  // 0 without ^^^^
    // \  \ fields: their width.
    int32_t width;
};

// The first field at or after `from`, or kind kNone (begin = end = the
// format's length) when none follows.
UsingField next_field(StrView format, int32_t from);

}  // namespace rt::text

#endif
