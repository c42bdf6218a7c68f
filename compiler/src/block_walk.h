// Every statement of a block in source order, those nested in IF branches,
// CASEs and loop bodies included, each before the statements inside it.
#ifndef QXC_BLOCK_WALK_H
#define QXC_BLOCK_WALK_H

#include "ast.h"

namespace qxc {

template <typename Visit>
void for_each_statement(Block& block, Visit&& visit) {
    struct Nested final : StmtParts {
        Visit& visit;
        explicit Nested(Visit& v) : visit(v) {}
        // Statements hand their blocks as const; the walk's tree is its own to change.
        void block(const Block& b) override { for_each_statement(const_cast<Block&>(b), visit); }
    };
    for (auto& stmt : block) {
        visit(*stmt);
        Nested nested(visit);
        stmt->parts(nested);
    }
}

}  // namespace qxc

#endif
