// The console's column, followed through every text written to it.
#ifndef RTLIB_TEXT_CONSOLE_COLUMN_H
#define RTLIB_TEXT_CONSOLE_COLUMN_H

#include "rtlib/types.h"

namespace rt::text {

// Moves console_column over text as a terminal moves its cursor.
void follow_column(StrView text);

}  // namespace rt::text

#endif
