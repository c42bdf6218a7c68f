// The program's DATA list: every DATA statement's items joined in source
// order, the labels placed in it, and each RESTORE given the number of
// items before its label.
#ifndef QXC_CHECKER_DATA_H
#define QXC_CHECKER_DATA_H

#include "ast.h"
#include "diagnostics.h"

namespace qxc {

void check_data_list(Program& program, Diagnostics& diagnostics);

}  // namespace qxc

#endif
