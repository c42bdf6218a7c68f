// A number in a PRINT USING number field.
#ifndef RTLIB_TEXT_USING_NUMBER_H
#define RTLIB_TEXT_USING_NUMBER_H

#include "text/using_field.h"
#include "text/using_output.h"

namespace rt::text {

// Writes x as the field shows it: padded to the field's width, or whole
// with "%" in front when it does not fit.
void write_using_number(const UsingField& field, long double x, UsingOutput& out);

}  // namespace rt::text

#endif
