// Large buffers on huge pages. On the machines qxc runs on, the first touch
// of each small page of fresh memory can cost more than the work done on
// it; a long program's syntax tree and assembly take hundreds of
// megabytes, so they ask for huge pages (where the system offers them:
// otherwise nothing changes).
#ifndef QXC_HUGE_PAGES_H
#define QXC_HUGE_PAGES_H

#include <cstddef>

namespace qxc {

constexpr size_t kHugePage = 2 * 1024 * 1024;

// The whole huge pages inside [start, start + bytes).
void advise_huge_pages(void* start, size_t bytes);

}  // namespace qxc

#endif
