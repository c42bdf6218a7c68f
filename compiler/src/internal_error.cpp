/*
 * Puts the fault, its place with the path cut to the file name, and a request for a report into
 * one thrown message.
 */
#include "internal_error.h"

namespace qxc {

void internal_error_at(const std::string& what, const char* path, int line, const char* function) {
    std::string file = path;
    if (size_t slash = file.rfind('/'); slash != std::string::npos) file = file.substr(slash + 1);
    throw InternalError("internal error in " + file + ":" + std::to_string(line) + " (" + function + "): " + what +
                        "; please report this with the program that shows it");
}

}  // namespace qxc
