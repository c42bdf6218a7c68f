// Names are case-insensitive: every lookup goes through their folded form.
#ifndef QXC_NAMES_H
#define QXC_NAMES_H

#include <string>
#include <string_view>

namespace qxc {

inline std::string fold_case(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

inline std::string upper_case(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

}  // namespace qxc

#endif
