// The named work files of saves that were killed between naming their new
// file and renaming it: each carries the id of the process that made it.
#ifndef RTLIB_SYSTEM_SAVE_LEFTOVERS_H
#define RTLIB_SYSTEM_SAVE_LEFTOVERS_H

namespace rt::streams {

// The name every save's work file starts with; 8 hex digits of the
// process id follow.
inline constexpr char kSavePrefix[] = ".qbx-save-";

// Removes from the directory dir every work file whose process no longer
// exists. Work files of living processes, and every other name, stay.
void remove_save_leftovers(const char* dir);

}  // namespace rt::streams

#endif
