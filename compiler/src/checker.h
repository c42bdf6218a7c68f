// The syntax tree to the checked program: every name resolved to its
// variable, constant, procedure or built-in; every expression typed; numeric
// constants folded; every loop and EXIT matched. Errors are reported with
// their place, and checking goes on so one run shows them all.
#ifndef QXC_CHECKER_H
#define QXC_CHECKER_H

#include "ast.h"
#include "diagnostics.h"

namespace qxc {

void check(Program& program, Diagnostics& diagnostics);

}  // namespace qxc

#endif
