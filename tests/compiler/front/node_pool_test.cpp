// The node pools: slots across several blocks never overlap, each is
// aligned for the long doubles in a node, and released slots serve again.
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "ast.h"
#include "node_pool.h"

namespace {

// More slots than one block holds, filled with their own number from end
// to end, so two slots sharing bytes would show.
void fill_and_check(qxc::NodePool& pool, size_t slot_size, size_t count) {
    std::vector<unsigned char*> slots;
    for (size_t i = 0; i < count; ++i) {
        auto* p = static_cast<unsigned char*>(pool.allocate());
        ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(long double), 0u) << "slot " << i;
        std::memset(p, static_cast<int>(i & 0xFF), slot_size);
        slots.push_back(p);
    }
    for (size_t i = 0; i < count; ++i) {
        for (size_t b = 0; b < slot_size; ++b) ASSERT_EQ(slots[i][b], i & 0xFF) << "slot " << i << " byte " << b;
    }
    for (unsigned char* p : slots) pool.release(p);
}

TEST(NodePool, SlotsAreAlignedApartAndServeAgain) {
    qxc::NodePool pool(sizeof(qxc::Expr));
    fill_and_check(pool, sizeof(qxc::Expr), 30000);
    fill_and_check(pool, sizeof(qxc::Expr), 30000);
}

TEST(NodePool, OddSlotSizesStayAligned) {
    qxc::NodePool pool(40);
    fill_and_check(pool, 40, 60000);
}

TEST(NodePool, NodesMadeWithMakeUniqueComeAndGo) {
    std::vector<qxc::ExprPtr> nodes;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20000; ++i) {
            auto e = std::make_unique<qxc::Expr>();
            e->kind = qxc::ExprKind::FloatLiteral;
            e->constant = i;
            e->args.push_back(std::make_unique<qxc::Expr>());
            nodes.push_back(std::move(e));
        }
        for (int i = 0; i < 20000; ++i) ASSERT_EQ(nodes[i]->constant, static_cast<long double>(i));
        nodes.clear();
    }
}

}  // namespace
