#include "node_pool.h"

#include <cstdlib>
#include <new>

#include "huge_pages.h"

namespace qxc {

namespace {

// The first block is small, as most programs are; the later ones take ten
// thousand nodes each, on one huge page.
constexpr size_t kFirstBlockSize = 64 * 1024;
constexpr size_t kBlockSize = kHugePage;

void* new_block(size_t bytes) {
    void* block = std::aligned_alloc(bytes, bytes);
    if (!block) throw std::bad_alloc();
    if (bytes >= kHugePage) advise_huge_pages(block, bytes);
    return block;
}

}  // namespace

NodePool::~NodePool() {
    for (void* block : blocks_) std::free(block);
}

NodePool::NodePool(size_t slot_size)
    : slot_size_((slot_size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t)) {}

// Under AddressSanitizer every node is its own heap block, so a node used
// after its tree is gone is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define QXC_NODES_ON_THE_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QXC_NODES_ON_THE_HEAP 1
#endif
#endif

void* NodePool::allocate() {
#ifdef QXC_NODES_ON_THE_HEAP
    return ::operator new(slot_size_);
#endif
    if (free_) {
        FreeSlot* slot = free_;
        free_ = slot->next;
        return slot;
    }
    if (next_ == end_) {
        size_t bytes = blocks_.empty() ? kFirstBlockSize : kBlockSize;
        blocks_.push_back(new_block(bytes));
        next_ = static_cast<char*>(blocks_.back());
        end_ = next_ + bytes / slot_size_ * slot_size_;
    }
    void* slot = next_;
    next_ += slot_size_;
    return slot;
}

void NodePool::release(void* slot) {
    if (!slot) return;
#ifdef QXC_NODES_ON_THE_HEAP
    ::operator delete(slot);
    return;
#endif
    free_ = new (slot) FreeSlot{free_};
}

}  // namespace qxc
