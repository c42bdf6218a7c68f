// Every statement of a block in source order, those nested in IF branches,
// CASEs and loop bodies included, each before the statements inside it.
#ifndef QXC_BLOCK_WALK_H
#define QXC_BLOCK_WALK_H

#include "ast.h"

namespace qxc {

template <typename Visit>
void for_each_statement(Block& block, Visit&& visit) {
    for (auto& stmt : block) {
        visit(*stmt);
        for (IfBranch& b : stmt->branches) for_each_statement(b.body, visit);
        for_each_statement(stmt->body, visit);
    }
}

}  // namespace qxc

#endif
