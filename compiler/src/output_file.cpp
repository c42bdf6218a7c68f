/*
 * Checks an output path using file metadata alone, creating and opening nothing, and returns the
 * first problem as message text.
 */
#include "output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qxc {

std::string output_problem(const std::string& input, const std::string& output) {
    struct stat in, out;
    bool exists = stat(output.c_str(), &out) == 0;
    if (exists) {
        // A source that cannot be examined is not reported here; the checks go on.
        if (stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
            return "input file '" + input + "' is the same as output file '" + output +
                   "'; name another output with -o";
        if (S_ISDIR(out.st_mode)) return "cannot write " + output + ": it is a directory";
    }
    size_t slash = output.rfind('/');
    // "prog" gives ".", "/prog" gives "/", and "out/prog" gives "out".
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : output.substr(0, slash);
    struct stat d;
    if (stat(dir.c_str(), &d) != 0) {
        if (errno == ENOENT) return "cannot write " + output + ": no such directory";
        if (errno == ENOTDIR) return "cannot write " + output + ": " + dir + " is not a directory";
        return "cannot write " + output + ": cannot reach " + dir;
    }
    if (!S_ISDIR(d.st_mode)) return "cannot write " + output + ": " + dir + " is not a directory";
    // Adding a file needs write permission on the directory; overwriting an existing one does not.
    if (!exists && access(dir.c_str(), W_OK | X_OK) != 0) return "cannot write " + output + ": no permission to write in " + dir;
    return "";
}

}  // namespace qxc
