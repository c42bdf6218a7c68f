// KILL, NAME, MKDIR, RMDIR and CHDIR: one kernel call each, and a refused
// call ends the program naming the path.
#include "core/syscall.h"
#include "rtlib/core.h"
#include "rtlib/file_system.h"
#include "system/stream_buffer.h"

namespace {

constexpr int kDirectoryPermissions = 0777;

long path_call(rt::sys::Number call, const char* path, long arg) {
    // A stream may be writing the file the call removes or renames.
    rt::streams::flush_all_pending();
    return rt::sys::syscall2(call, reinterpret_cast<long>(path), arg);
}

void check(long result, const char* path) {
    if (result < 0) runtime_error(RT_FILE_ACCESS, path);
}

}  // namespace

void kill_file(const char* path) { check(path_call(rt::sys::kUnlink, path, 0), path); }

void make_dir(const char* path) { check(path_call(rt::sys::kMkdir, path, kDirectoryPermissions), path); }

void remove_dir(const char* path) { check(path_call(rt::sys::kRmdir, path, 0), path); }

void change_dir(const char* path) { check(path_call(rt::sys::kChdir, path, 0), path); }

void rename_path(const char* old_path, const char* new_path) {
    long result = path_call(rt::sys::kRename, old_path, reinterpret_cast<long>(new_path));
    if (result >= 0) return;
    DynString* detail = temp_string();
    string_alloc(detail, 59);
    string_append(old_path, detail, static_cast<int32_t>(nul_length(old_path)));
    string_append(" AS ", detail, 4);
    string_append(new_path, detail, static_cast<int32_t>(nul_length(new_path)));
    runtime_error(RT_FILE_ACCESS, detail->data);
}
