// File-system queries and directory listing.
#ifndef RTLIB_FILE_SYSTEM_H
#define RTLIB_FILE_SYSTEM_H

#include "rtlib/types.h"

// Mode bits the programs test. They are single bits of the type field, not
// type comparisons: 0x8000 is also set for sockets, 0x4000 also for block
// devices and sockets.
enum FileModeBit {
    MODE_FILE = 0x8000,
    MODE_DIRECTORY = 0x4000
};

// st_mode of the NUL-terminated path, or 0 when stat fails.
RTLIB_API uint32_t file_mode(const char* path);
// 1 when file_mode(path) has MODE_FILE set, else 0.
RTLIB_API int32_t file_exists(const char* path);
// 1 when file_mode(path) has MODE_DIRECTORY set, else 0.
RTLIB_API int32_t dir_exists(const char* path);

// DIR$: with a path (data not null) starts a new listing of that directory,
// keeping only entries whose mode shares a bit with mask (0 keeps all);
// with path.data null continues the current listing with its mask. Returns
// the next entry name, valid until the next call, or the empty text once the
// listing has ended. Entries come in the kernel's order, "." and ".."
// included; each is tested on the path joined to its name by a "/".
RTLIB_API StrView dir_next(StrView path, uint32_t mask);

// CURDIR$: the whole current directory in scratch_string, or the empty text
// when the kernel cannot give it.
RTLIB_API StrView current_dir(void);

// ---- KILL, NAME, MKDIR, RMDIR and CHDIR ------------------------------------
// Each does one kernel call on NUL-terminated paths. One that the kernel
// refuses (a missing file or directory, no permission, a directory that is
// not empty, a name already taken by a directory) ends the program with
// runtime error 10 ("File access error", the path as detail; NAME's detail
// is "old AS new"), so that no program goes on as if the file were gone,
// moved or made. All file streams' buffers are written out first.

// KILL path: removes the file (not a directory).
RTLIB_API void kill_file(const char* path);
// NAME old AS new: renames old to new, replacing a file named new.
RTLIB_API void rename_path(const char* old_path, const char* new_path);
// MKDIR path: makes a directory (permissions 0777 less the umask).
RTLIB_API void make_dir(const char* path);
// RMDIR path: removes an empty directory.
RTLIB_API void remove_dir(const char* path);
// CHDIR path: makes path the current directory.
RTLIB_API void change_dir(const char* path);

#endif
