// Where the block heap lies; for the runtime's own checks and for tests.
#ifndef RTLIB_CORE_BLOCK_HEAP_H
#define RTLIB_CORE_BLOCK_HEAP_H

namespace rt::heap {

struct HeapLayout {
    char* base;    // the bitmap page; null before the first allocation
    char* blocks;  // block 0
    char* end;     // just past the mapped part
};

HeapLayout layout();

}  // namespace rt::heap

#endif
