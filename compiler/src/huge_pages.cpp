/*
 * Rounds the start up and the end down to huge-page bounds, and advises the kernel only if
 * something remains between.
 */
#include "huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace qxc {

void advise_huge_pages(void* start, size_t bytes) {
    uintptr_t first = (reinterpret_cast<uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1);
    uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(kHugePage - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace qxc
