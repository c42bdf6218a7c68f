// Substring search, case-sensitive, by 1-based positions.
#include "rtlib/data_list.h"

int32_t text_find(StrView needle, StrView haystack, int32_t start) {
    // An empty needle would make every position a match and a field loop
    // endless; it counts as never found.
    if (needle.length <= 0) return 0;
    if (start < 1 || start > haystack.length) return 0;
    // The last position a match can begin at; 64 bits, so that a search
    // reaching the end of a text near 2^31 bytes cannot wrap round.
    int64_t last = int64_t{haystack.length} - needle.length + 1;
    for (int64_t position = start; position <= last; ++position) {
        const char* here = haystack.data + position - 1;
        if (here[0] != needle.data[0]) continue;
        int32_t matched = 1;
        while (matched < needle.length && here[matched] == needle.data[matched]) ++matched;
        if (matched == needle.length) return static_cast<int32_t>(position);
    }
    return 0;
}
