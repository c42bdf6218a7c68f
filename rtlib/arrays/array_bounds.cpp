// LBOUND and UBOUND: the bounds of one dimension, read from the descriptor.
#include "rtlib/arrays.h"

// n is not compared with the number of dimensions, only kept inside the
// descriptor's five slots.
int32_t array_lower_bound(const ArrayDesc* desc, int32_t n) {
    if (n < 1 || n > ARRAY_MAX_DIMENSIONS) return 0;
    return desc->lower[n - 1];
}

int32_t array_upper_bound(const ArrayDesc* desc, int32_t n) {
    if (n < 1 || n > ARRAY_MAX_DIMENSIONS) return 0;
    return desc->upper[n - 1];
}
