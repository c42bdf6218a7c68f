// Whole-file and stream input and output. One record, the DynString, is a
// string, a memory-backed stream (block set: the MEMORY object, a loaded
// file) or a file-backed stream (block null, handle the open descriptor).
// Results are byte counts or negated kernel error numbers; nothing prints
// and nothing ends the program except the heap running out and the two
// operations of OPEN and SEEK that say so.
#ifndef RTLIB_FILE_IO_H
#define RTLIB_FILE_IO_H

#include "rtlib/types.h"

// How stream_open opens its file. Any value not listed opens read-write.
enum OpenMode {
    OPEN_READ_ONLY = 0,
    OPEN_WRITE_ONLY = 1,
    OPEN_READ_WRITE = 2,
    OPEN_CREATE = 0xFFFF,  // read-write, created when missing
    OPEN_APPEND = 0xFFFE   // OPEN_CREATE, positioned at the file's end
};

// The object of the next method call, and of the next typed read or
// end-of-file test. Compiled code stores the object's address here first.
RTLIB_API DynString* current_stream;        // of stream_open, _seek, _write_line
RTLIB_API DynString* current_input_stream;  // of stream_eof and the typed reads

// Reads the whole file at path into s (one read; a file whose size is given
// as 0, like those of /proc, is read until a read brings nothing). A file that cannot be
// opened or read, and anything that is not a regular file (a FIFO, a
// device, a directory), leaves s empty without waiting. Afterwards cursor is 0 and capacity holds
// the loaded byte count, which is the end-of-file limit.
RTLIB_API void file_load(DynString* s, const char* path);

// Replaces the file at path by s's text: written to a new file beside it
// (permissions 0777 less the umask) that has no name until the whole text is
// written and flushed, and then takes path's name; so a failed or killed save
// leaves the old file as it was and nothing else, and other hard links keep
// the old content. Returns the bytes written or the first failing call's
// negative error (EFBIG for a write past the file-size limit).
RTLIB_API int32_t file_save(DynString* s, const char* path);

// Opens path for current_stream, which becomes file-backed; an existing
// file is never truncated. The open never waits: a stream that reads
// refuses what is not a regular file (-22, EINVAL), and a write-only one
// on a FIFO without a reader fails with -6 (ENXIO). Returns the descriptor
// or a negative error. The descriptor the record held before is closed
// first, so a number opened again never keeps its old file open.
// OPEN_APPEND puts the cursor and the file offset at the file's end.
RTLIB_API int32_t stream_open(const char* path, int32_t mode);

// OPEN's operation: stream_open, and an open for writing (any mode but
// OPEN_READ_ONLY) that fails ends the program with runtime error 8
// ("File open error", the path as detail), since what the program then
// writes would be lost. A failed OPEN_READ_ONLY returns its error.
RTLIB_API int32_t stream_open_checked(const char* path, int32_t mode);

// Moves count bytes between buffer and obj at obj's cursor: direction
// non-zero writes, 0 reads. Returns the bytes moved or a negative error;
// a failed call leaves the cursor where it was.
RTLIB_API int32_t stream_transfer(DynString* obj, void* buffer, int32_t count, int32_t direction);

// Reads an open file object's content into a buffer of its own, making it
// memory-backed; the descriptor stays open. The size from the last refresh
// is read with one call; a size of 0 means reading until the end. Returns
// obj's data.
RTLIB_API char* stream_load(DynString* obj);

// Sets current_stream's cursor to pos and moves the file offset along.
// Returns the new offset or a negative error.
RTLIB_API int32_t stream_seek(int32_t pos);

// stream_seek for any 64-bit position. The record's cursor holds the largest
// 32-bit count for a position beyond it; the file offset is exact. A string,
// MEMORY object or loaded file only moves its cursor (-22 for a negative
// position); a record never opened gives -9 and moves nothing.
RTLIB_API int64_t stream_seek64(int64_t pos);

// SEEK's operation: stream_seek64, and a position the stream refuses (a
// negative one, or one beyond what the file system allows) ends the program
// with runtime error 7 ("File position error") before anything is written
// at a wrong place. A number never opened is left alone.
RTLIB_API void stream_seek_checked(int64_t pos);

// Takes current_stream's length and capacity from the file's present size.
RTLIB_API void stream_sync_length(void);

// Writes count bytes and then "\r\n" to current_stream; returns the result
// of the line end's write (2, or a negative error).
RTLIB_API int32_t stream_write_line(const char* buffer, int32_t count);

// 1 when current_input_stream's cursor has reached its capacity, else 0.
RTLIB_API int32_t stream_eof(void);

#endif
