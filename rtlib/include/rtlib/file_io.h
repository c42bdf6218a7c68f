// Whole-file and stream input and output. One record, the DynString, is a
// string, a memory-backed stream (block set: the MEMORY object, a loaded
// file) or a file-backed stream (block null, handle the open descriptor).
// Results are byte counts or negated kernel error numbers; nothing prints
// and nothing ends the program except the heap running out and the
// operations of OPEN, SEEK and the file numbers that say so.
//
// Writes to a regular file are gathered in a buffer of the stream (8 KiB)
// and reach the file when it is full, before any read, SEEK, size or
// end-of-file query of the stream, before any open (stream_open, file_load,
// file_save: they could see the same file), at stream_flush and
// stream_close, and when the program ends by exit_process (END, the end of
// the main body, a runtime error). A process killed by a signal loses what
// is still buffered. Writes to pipes, terminals and devices go out at once.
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
// of the line end's write (2, or a negative error). A write to the file that
// failed since the last report (now, or an earlier buffer's write) ends the
// program with runtime error 10 ("File access error"); a record never opened
// writes nothing and is no error.
RTLIB_API int32_t stream_write_line(const char* buffer, int32_t count);

// LINE INPUT #: stream's next line, without its line end (a line feed,
// and a carriage return before it), in a temporary string. Reads byte by
// byte through stream_transfer up to the line feed or the stream's end
// (its cursor at its capacity, or a read that brings nothing).
RTLIB_API StrView stream_read_line(DynString* stream);

// 1 when current_input_stream's cursor has reached its capacity, else 0.
RTLIB_API int32_t stream_eof(void);

// Writes out what obj's buffer holds. Returns 0 or the failing write's
// negative error; a record that is not an open file returns 0.
RTLIB_API int32_t stream_flush(DynString* obj);

// CLOSE of one stream: its buffer written out, its descriptor closed, a
// loaded image given back; obj is left as a record never opened (cursor,
// length and capacity 0, no handle). Returns stream_flush's result.
RTLIB_API int32_t stream_close(DynString* obj);

// OPEN FOR OUTPUT's cut, called after the open: current_stream's file is
// cut to zero length, its length and capacity 0. Returns 0 or the
// negative error (-22 for what cannot be cut, a pipe or a device, which
// keeps its length; -9 for a record never opened).
RTLIB_API int32_t stream_truncate(void);

// ---- File numbers ------------------------------------------------------------
// The runtime's table of the streams a program knows by number: #1 to
// #FILE_NUMBERS, each a record of its own, never opened at start-up.
enum { FILE_NUMBERS = 16 };

// The record of file number n. A number outside 1..FILE_NUMBERS ends the
// program with runtime error 9 ("Bad file number").
RTLIB_API DynString* file_stream(int32_t n);

// CLOSE #n: stream_close of number n's record, which makes the number free
// again; a number that is not open is left as it is. A bad number ends the
// program like file_stream; a write to the file that failed and was not
// reported yet (the last buffer's, or an earlier one) ends it with runtime
// error 10 ("File access error") once the number is closed.
RTLIB_API void file_close(int32_t n);

// CLOSE without numbers: file_close of every number.
RTLIB_API void file_close_all(void);

// FREEFILE: the lowest number whose record holds no open descriptor, or 0
// when all FILE_NUMBERS are open.
RTLIB_API int32_t free_file(void);

// ---- INPUT # and WRITE # -------------------------------------------------------
// INPUT #n's next field of obj, read from its cursor, in a temporary
// string. Blanks (spaces and tabs) before a field are skipped. A field
// that starts with '"' is everything up to the next lone '"' (line ends
// and commas included; two quotes in a row stand for one), and what
// follows up to the next comma or line end is skipped. Any other field
// ends at a comma or a line end and loses its trailing blanks. The comma
// or line end (a line feed, and a carriage return before it) that ends a
// field is consumed. At the end of the stream the field is empty.
RTLIB_API StrView stream_input_field(DynString* obj);

// WRITE #'s form of a text: the text between double quotes, each '"' in it
// doubled, in a temporary string, so that stream_input_field reads the
// original back.
RTLIB_API StrView quoted_text(StrView text);

// WRITE #'s items: writes count bytes to current_stream, then a comma, or
// the line end ("\r\n") when last is non-zero. Returns the result of the
// second write. A failed write ends the program as in stream_write_line.
RTLIB_API int32_t stream_write_field(const char* buffer, int32_t count, int32_t last);

#endif
