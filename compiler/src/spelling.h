// "Did you mean": the known name closest to a misspelled one.
#ifndef QXC_SPELLING_H
#define QXC_SPELLING_H

#include <string>
#include <vector>

namespace qxc {

// The candidate nearest to name by edit distance (case ignored), if it is
// close enough to be a likely slip; otherwise the empty string.
std::string closest_name(const std::string& name, const std::vector<std::string>& candidates);

}  // namespace qxc

#endif
