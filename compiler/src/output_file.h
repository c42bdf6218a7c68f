// The output's name checked before any work, so a mistake in it is named
// plainly instead of as a tool's failure, and never costs the source.
#ifndef QXC_OUTPUT_FILE_H
#define QXC_OUTPUT_FILE_H

#include <string>

namespace qxc {

// What keeps qxc from writing output for input, or empty when nothing
// does: the output is the source itself (by device and inode, whatever the
// names), or its directory is missing or not writable, or it is a directory.
std::string output_problem(const std::string& input, const std::string& output);

}  // namespace qxc

#endif
