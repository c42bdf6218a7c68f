// The orderings that compiled conditions are built from.
#include "rtlib/text.h"

int32_t compare_text(StrView a, StrView b) {
    int32_t shorter = a.length < b.length ? a.length : b.length;
    for (int32_t i = 0; i < shorter; ++i) {
        auto x = static_cast<unsigned char>(a.data[i]);
        auto y = static_cast<unsigned char>(b.data[i]);
        if (x != y) return x > y ? 1 : -1;
    }
    if (a.length == b.length) return 0;
    return a.length > b.length ? 1 : -1;
}

int32_t compare_numbers(long double l, long double r) {
    // A NaN on either side makes both tests false: unordered counts as equal.
    if (r > l) return 1;
    if (r < l) return -1;
    return 0;
}
