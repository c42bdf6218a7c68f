// Files that get a name only once they are complete (O_TMPFILE), so that a
// save killed part-way leaves nothing behind in the directory.
#ifndef RTLIB_SYSTEM_UNNAMED_FILE_H
#define RTLIB_SYSTEM_UNNAMED_FILE_H

namespace rt::streams {

// What the two calls below give where the kernel or the file system has no
// unnamed files, or cannot name one: the caller takes a named file instead.
constexpr long kNoUnnamedFiles = -95;  // EOPNOTSUPP

// A new unnamed file in the directory dir, open for writing, with
// permissions 0777 less the umask; its descriptor or a negative error.
long open_unnamed_file(const char* dir);

// Gives the unnamed file open on fd the name path, replacing a leftover of
// that name; 0 or a negative error.
long name_unnamed_file(int fd, const char* path);

}  // namespace rt::streams

#endif
