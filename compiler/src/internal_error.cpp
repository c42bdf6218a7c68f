#include "internal_error.h"

namespace qxc {

void internal_error(const std::string& what, std::source_location where) {
    std::string file = where.file_name();
    if (size_t slash = file.rfind('/'); slash != std::string::npos) file = file.substr(slash + 1);
    throw InternalError("internal error in " + file + ":" + std::to_string(where.line()) + " (" +
                        where.function_name() + "): " + what +
                        "; please report this with the program that shows it");
}

}  // namespace qxc
