// The variant cell: an extended float (tag 0) or a text (any other tag).
#include "rtlib/core.h"
#include "rtlib/text.h"

// The tag picks which member of the cell is written and read. The typed readers check it first and
// raise RT_VARIANT_TYPE on a mismatch, then read through variant_get.
void variant_set(VariantCell* cell, uint16_t tag, long double number, StrView text) {
    cell->tag = tag;
    if (tag == 0) {
        cell->value.number = number;
    } else {
        cell->value.text = text;
    }
}

StrView variant_get(const VariantCell* cell, long double* number) {
    if (cell->tag == 0) {
        *number = cell->value.number;
        return empty_text;
    }
    return cell->value.text;
}

long double variant_number(const VariantCell* cell) {
    if (cell->tag != 0) runtime_error(RT_VARIANT_TYPE, nullptr);
    long double number;
    variant_get(cell, &number);
    return number;
}

StrView variant_text(const VariantCell* cell) {
    if (cell->tag == 0) runtime_error(RT_VARIANT_TYPE, nullptr);
    // With a nonzero tag variant_get does not write the number, so null will do.
    return variant_get(cell, nullptr);
}
