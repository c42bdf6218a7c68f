#include "spelling.h"

#include <algorithm>

#include "names.h"

namespace qxc {
namespace {

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Edits to turn a into b (b's case ignored, a already folded), a swap of
// two neighbouring letters counting as one (FRO for FOR is one slip, not
// two); limit + 1 as soon as it is sure to exceed limit, so a far name
// costs a row or two.
size_t bounded_distance(const std::string& a, std::string_view b, size_t limit) {
    size_t n = a.size(), m = b.size();
    if ((n > m ? n - m : m - n) > limit) return limit + 1;
    std::vector<size_t> before(m + 1), previous(m + 1), current(m + 1);
    for (size_t j = 0; j <= m; ++j) previous[j] = j;
    for (size_t i = 1; i <= n; ++i) {
        current[0] = i;
        size_t row_min = i;
        for (size_t j = 1; j <= m; ++j) {
            char bj = fold(b[j - 1]);
            size_t d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == bj ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == fold(b[j - 2]) && a[i - 2] == bj) d = std::min(d, before[j - 2] + 1);
            current[j] = d;
            row_min = std::min(row_min, d);
        }
        if (row_min > limit) return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m];
}

}  // namespace

std::string closest_name(const std::string& name, const std::vector<std::string>& candidates) {
    std::string folded = fold_case(name);
    // Names this long are pasted, not typed: no guess.
    if (folded.size() > 64) return std::string();
    // One slip in a name of up to five letters, two in a longer one: two
    // slips in a short name reach unrelated words ('count' is not 'CINT').
    size_t allowed = folded.size() <= 5 ? 1 : 2;
    const std::string* best = nullptr;
    size_t best_distance = allowed + 1;
    for (const std::string& c : candidates) {
        size_t d = bounded_distance(folded, c, std::min(best_distance, allowed));
        if (d == 0) return std::string();  // the name is known: nothing to guess
        if (d > allowed) continue;
        if (d < best_distance || (d == best_distance && c < *best)) {
            best = &c;
            best_distance = d;
        }
    }
    return best ? *best : std::string();
}

}  // namespace qxc
