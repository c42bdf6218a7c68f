// Fixed-size slots for the syntax tree's nodes. A long program has hundreds
// of thousands of expressions and statements; taking them from large blocks
// and keeping freed ones for the next program costs far less than a heap
// allocation each. Expr, Stmt and ExprFacts use it through their operator
// new/delete, so code creates nodes with std::make_unique as usual.
#ifndef QXC_NODE_POOL_H
#define QXC_NODE_POOL_H

#include <cstddef>
#include <vector>

namespace qxc {

class NodePool {
public:
    explicit NodePool(size_t slot_size);
    ~NodePool();
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    void* allocate();
    void release(void* slot);

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    size_t slot_size_;
    FreeSlot* free_ = nullptr;       // released slots, reused first
    char* next_ = nullptr;           // the unused rest of the newest block
    char* end_ = nullptr;
    std::vector<void*> blocks_;
};

// The pool for nodes of type T, one per thread.
template <typename T>
NodePool& node_pool() {
    thread_local NodePool pool(sizeof(T));
    return pool;
}

}  // namespace qxc

#endif
