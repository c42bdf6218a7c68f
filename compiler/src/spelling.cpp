#include "spelling.h"

#include <algorithm>

#include "names.h"

namespace qxc {
namespace {

// Edits to turn a into b, a swap of two neighbouring letters counting as
// one (FRO for FOR is one slip, not two).
size_t edit_distance(const std::string& a, const std::string& b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::string closest_name(const std::string& name, const std::vector<std::string>& candidates) {
    std::string folded = fold_case(name);
    std::string best;
    size_t best_distance = SIZE_MAX;
    // Names this long are pasted, not typed: no guess (and no quadratic work).
    if (folded.size() > 64) return std::string();
    for (const std::string& c : candidates) {
        if (c.size() > folded.size() + 2 || folded.size() > c.size() + 2) continue;
        size_t d = edit_distance(folded, fold_case(c));
        if (d < best_distance || (d == best_distance && c < best)) {
            best = c;
            best_distance = d;
        }
    }
    // One slip in a short name, two in a longer one.
    size_t allowed = folded.size() <= 4 ? 1 : 2;
    return best_distance <= allowed && best_distance > 0 ? best : std::string();
}

}  // namespace qxc
