// File objects: stream_open and its modes, transfers at the file's cursor,
// seek, length refresh, write line and load; and records never opened,
// which must leave standard input alone.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "support/child_process.h"
#include "unit/system/stream_test_dir.h"

namespace {

using stream_test::prepared_string;
using stream_test::text_of;

// Follows one record, f, through opening, transfers, seeks, loading and closing, and compares its
// cursor, length, capacity, block and handle with the real file. open_file points current_stream
// at f, which matters because seek, length refresh, write line and truncate take no record and act
// on that global. Since writes are buffered, a test flushes or closes before it reads the file by
// name. Errors come back as negated errno values; calls that end the program run in a child, where
// exit status and output are checked. TearDown closes f and clears the global pointers before f
// goes away.
class FileObject : public stream_test::TestDir {
protected:
    void TearDown() override {
        stream_close(&f);
        current_stream = current_input_stream = nullptr;
        TestDir::TearDown();
    }

    int32_t open_file(const std::string& name, int32_t mode) {
        // The record begins as a string, so the open has to turn it into a file record and not
        // merely fill in an empty one.
        f = prepared_string();
        current_stream = &f;
        return stream_open(path(name).c_str(), mode);
    }

    int32_t write(const std::string& bytes) {
        return stream_transfer(&f, const_cast<char*>(bytes.data()), static_cast<int32_t>(bytes.size()), 1);
    }

    std::string read(int32_t count) {
        std::string bytes(static_cast<size_t>(count), '\0');
        int32_t got = stream_transfer(&f, bytes.data(), count, 0);
        // A short read is cut to the bytes received, and an error code, being negative, gives the
        // empty string. Tests that care which error it was call stream_transfer themselves.
        bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return bytes;
    }

    DynString f{};
};

TEST_F(FileObject, OpenTakesTheFileSizeAndBecomesFileBacked) {
    write_file("f", "0123456789");
    int32_t fd = open_file("f", OPEN_READ_ONLY);
    // Above 2 means clear of the three standard descriptors; 0 in particular is the handle of a
    // record that is not open.
    ASSERT_GT(fd, 2);
    EXPECT_EQ(f.handle, fd);
    EXPECT_EQ(f.block, nullptr);
    EXPECT_EQ(f.mode, OPEN_READ_ONLY);
    EXPECT_EQ(f.cursor, 0);
    EXPECT_EQ(f.length, 10);
    EXPECT_EQ(f.capacity, 10);
}

TEST_F(FileObject, ModesGiveTheirAccessAndOnlyCreateMakesAFile) {
    struct Case {
        int32_t mode;
        bool readable;
        bool writable;
        bool creates;
    };
    const Case cases[] = {
        {OPEN_READ_ONLY, true, false, false},
        {OPEN_WRITE_ONLY, false, true, false},
        {OPEN_READ_WRITE, true, true, false},
        {7, true, true, false},  // any other value: read-write
        {OPEN_CREATE, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::filesystem::remove(path("new"));
        // "new" does not exist here, so the open can succeed only in a mode that creates the file.
        EXPECT_EQ(open_file("new", c.mode) >= 0, c.creates);
        EXPECT_EQ(exists("new"), c.creates);
        stream_close(&f);

        write_file("old", "abc");
        ASSERT_GE(open_file("old", c.mode), 0);
        EXPECT_EQ(read(3) == "abc", c.readable);
        // In the readable modes the read has moved both the cursor and the descriptor's offset to
        // 3. Both go back by hand so that the write starts from the same place in every mode.
        f.cursor = 0;
        lseek(f.handle, 0, SEEK_SET);
        EXPECT_EQ(write("X") == 1, c.writable);
        stream_close(&f);
    }
}

TEST_F(FileObject, FailedOpenReturnsTheErrorAndKeepsTheSizes) {
    f = prepared_string();
    // A value no open would produce here: it tells sizes that were kept from sizes reset to 0.
    f.length = f.capacity = 42;
    current_stream = &f;
    EXPECT_EQ(stream_open(path("missing").c_str(), OPEN_READ_ONLY), -2);  // ENOENT
    EXPECT_EQ(f.handle, 0);
    EXPECT_EQ(f.length, 42);
    EXPECT_EQ(f.capacity, 42);
    EXPECT_EQ(f.block, nullptr);
}

TEST_F(FileObject, OpeningNeverTruncates) {
    for (int32_t mode : {OPEN_WRITE_ONLY, OPEN_READ_WRITE, OPEN_CREATE}) {
        SCOPED_TRACE(mode);
        write_file("f", "0123456789");
        ASSERT_GE(open_file("f", mode), 0);
        EXPECT_EQ(write("abc"), 3);
        EXPECT_EQ(f.cursor, 3);
        EXPECT_EQ(f.length, 10);  // inside the file: the length stays
        stream_close(&f);
        // Three bytes written over ten leave the last seven. The close comes first because the
        // three may still be in the buffer.
        EXPECT_EQ(read_file("f"), "abc3456789");
    }
}

TEST_F(FileObject, WritesPastTheEndRaiseLengthAndCapacity) {
    write_file("f", "0123");
    ASSERT_GE(open_file("f", OPEN_READ_WRITE), 0);
    EXPECT_EQ(stream_seek(2), 2);
    EXPECT_EQ(write("abcdef"), 6);
    EXPECT_EQ(f.cursor, 8);
    // Six bytes from position 2 end at 8, past the old size of 4, so length and capacity rise to
    // 8. A write ending inside the file would leave them alone.
    EXPECT_EQ(f.length, 8);
    EXPECT_EQ(f.capacity, 8);
    stream_flush(&f);
    EXPECT_EQ(read_file("f"), "01abcdef");
}

TEST_F(FileObject, ReadsMoveTheCursorAndGiveNothingAtTheEnd) {
    write_file("f", "hello");
    ASSERT_GE(open_file("f", OPEN_READ_ONLY), 0);
    current_input_stream = &f;
    EXPECT_EQ(read(3), "hel");
    EXPECT_EQ(f.cursor, 3);
    EXPECT_EQ(stream_eof(), 0);
    EXPECT_EQ(read(10), "lo");  // a short read is what there is
    EXPECT_EQ(f.cursor, 5);
    // The end is reported as soon as the cursor reaches the length, 5, without a read having to
    // come back empty first.
    EXPECT_EQ(stream_eof(), 1);
    char byte;
    EXPECT_EQ(stream_transfer(&f, &byte, 1, 0), 0);
    EXPECT_EQ(f.cursor, 5);
}

TEST_F(FileObject, AFailedTransferLeavesTheCursor) {
    write_file("f", "hello");
    ASSERT_GE(open_file("f", OPEN_READ_ONLY), 0);
    // The refusal reaches the caller as the write's own result; nothing is put aside to fail at a
    // later flush.
    EXPECT_EQ(write("x"), -9);  // EBADF: not open for writing
    char buffer[4];
    EXPECT_EQ(stream_transfer(&f, buffer, -1, 0), -22);  // a negative count
    EXPECT_EQ(f.cursor, 0);
    EXPECT_EQ(f.length, 5);
}

TEST_F(FileObject, SeekMovesCursorAndFileOffsetTogether) {
    write_file("f", "0123456789");
    ASSERT_GE(open_file("f", OPEN_READ_ONLY), 0);
    EXPECT_EQ(stream_seek(7), 7);
    EXPECT_EQ(f.cursor, 7);
    // Shows that the descriptor moved as well as the cursor: from 7 in a file of ten bytes, a read
    // of five gets three.
    EXPECT_EQ(read(5), "789");
    // lseek refuses a negative offset; the cursor has moved all the same.
    EXPECT_EQ(stream_seek(-4), -22);
    EXPECT_EQ(f.cursor, -4);
}

TEST_F(FileObject, OpeningTheRecordAgainClosesTheDescriptorItHeld) {
    auto open_descriptors = [] {
        // Listing the directory takes a descriptor too, and it is counted in both totals, so it
        // cancels out when they are compared.
        auto entries = std::filesystem::directory_iterator("/proc/self/fd");
        return std::distance(std::filesystem::begin(entries), std::filesystem::end(entries));
    };
    write_file("f", "abc");
    ASSERT_GE(open_file("f", OPEN_READ_ONLY), 0);
    auto held = open_descriptors();
    for (int32_t mode : {OPEN_READ_ONLY, OPEN_CREATE, OPEN_APPEND, OPEN_WRITE_ONLY}) {
        stream_load(&f);  // a loaded record keeps its descriptor open too
        // stream_open is called directly because open_file would first replace the record, losing
        // the handle this open has to close.
        ASSERT_GE(stream_open(path("f").c_str(), mode), 0);
    }
    EXPECT_EQ(open_descriptors(), held);
    // A failed open closes the old one as well and leaves the record unopened.
    int32_t last = f.handle;
    EXPECT_LT(stream_open(path("missing").c_str(), OPEN_READ_ONLY), 0);
    EXPECT_EQ(fcntl(last, F_GETFD), -1);
    EXPECT_EQ(f.handle, 0);
}

TEST_F(FileObject, ReopeningNeverRunsOutOfDescriptors) {
    std::string name = path("f");
    auto result = rt_test::run_in_child([&] {
        // With at most 16 descriptors, a hundred opens that each left one behind would soon fail.
        // The limit applies to a whole process, so it is set in the child. The return values 1, 2
        // and 3 tell which step went wrong.
        rlimit few{16, 16};
        if (setrlimit(RLIMIT_NOFILE, &few) != 0) return 1;
        DynString record{};
        current_stream = &record;
        for (int i = 0; i < 100; ++i) {
            if (stream_open(name.c_str(), OPEN_CREATE) < 0) return 2;
            // An open in this mode starts at cursor 0 and keeps the content, so without the seek
            // all hundred writes would fall on the first byte.
            stream_seek(i);
            if (stream_transfer(&record, const_cast<char*>("x"), 1, 1) != 1) return 3;
        }
        stream_close(&record);
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(read_file("f"), std::string(100, 'x'));
}

TEST_F(FileObject, AppendStartsAtTheEnd) {
    write_file("f", "0123");
    ASSERT_GE(open_file("f", OPEN_APPEND), 0);
    EXPECT_EQ(f.cursor, 4);
    EXPECT_EQ(write("ab"), 2);
    stream_flush(&f);
    EXPECT_EQ(read_file("f"), "0123ab");
    std::filesystem::remove(path("new"));
    ASSERT_GE(open_file("new", OPEN_APPEND), 0);  // created when missing
    EXPECT_EQ(f.cursor, 0);
}

TEST_F(FileObject, CheckedOpenEndsTheProgramOnlyWhenAWriteWouldBeLost) {
    f = prepared_string();
    current_stream = &f;
    // A failed open for reading loses no output, so the error goes back to the caller and the
    // program carries on. This runs in the test process, which would end too if that changed.
    EXPECT_EQ(stream_open_checked(path("missing").c_str(), OPEN_READ_ONLY), -2);
    EXPECT_GE(stream_open_checked(path("made").c_str(), OPEN_CREATE), 0);
    for (int32_t mode : {OPEN_CREATE, OPEN_APPEND, OPEN_WRITE_ONLY}) {
        SCOPED_TRACE(mode);
        // The directory itself is missing, so even the modes that create a file cannot succeed.
        std::string bad = path("no-such-dir/log.txt");
        auto result = rt_test::run_in_child([&] {
            DynString record{};
            current_stream = &record;
            stream_open_checked(bad.c_str(), mode);
            return 0;
        });
        EXPECT_EQ(result.exit_status, 9);
        EXPECT_EQ(result.output, "File open error    " + bad + "\r\n");
    }
}

TEST_F(FileObject, SeekTakesPositionsBeyond32Bits) {
    write_file("f", "start");
    ASSERT_GE(open_file("f", OPEN_READ_WRITE), 0);
    // The position is 4294967298. Cut to 32 bits it would be 2, and the 'X' would turn "start"
    // into "stXrt", which the check of the first five bytes catches.
    const int64_t far = (int64_t{1} << 32) + 2;  // 2 modulo 2^32
    EXPECT_EQ(stream_seek64(far), far);
    EXPECT_EQ(f.cursor, INT32_MAX);  // the cursor holds at its largest count
    EXPECT_EQ(write("X"), 1);
    stream_flush(&f);
    // One past the requested position, although the cursor stood at INT32_MAX: the write followed
    // the descriptor's offset, not the cursor. The flush before it is needed because a buffered
    // byte has not moved the offset yet.
    EXPECT_EQ(lseek(f.handle, 0, SEEK_CUR), far + 1);
    stream_close(&f);
    std::ifstream in(path("f"), std::ios::binary);
    char head[5];
    in.read(head, 5);
    EXPECT_EQ(std::string(head, 5), "start");  // nothing written over the start
    in.seekg(far);
    EXPECT_EQ(in.get(), 'X');
    std::filesystem::remove(path("f"));  // sparse, but 4 GiB long
}

TEST_F(FileObject, CheckedSeekEndsTheProgramOnARefusedPosition) {
    write_file("f", "0123456789");
    std::string name = path("f");
    struct Case {
        int32_t mode;
        bool load;
        int64_t position;
        int status;
    };
    const Case cases[] = {
        {OPEN_CREATE, false, 5, 0},
        {OPEN_CREATE, false, int64_t{1} << 40, 0},  // a position the file can have
        {OPEN_CREATE, false, -1, 8},
        {OPEN_CREATE, false, INT64_MIN, 8},  // what a float too big for 64 bits becomes
        {OPEN_READ_ONLY, true, 100, 0},      // a loaded file: past its end is its end
        {OPEN_READ_ONLY, true, -3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        auto result = rt_test::run_in_child([&] {
            DynString record{};
            current_stream = &record;
            // Status 1 is in no case of the table, so a failed open cannot be taken for an
            // accepted or a refused seek.
            if (stream_open(name.c_str(), c.mode) < 0) return 1;
            if (c.load) stream_load(&record);
            stream_seek_checked(c.position);
            return 0;
        });
        EXPECT_EQ(result.exit_status, c.status);
        EXPECT_EQ(result.output, c.status == 0 ? "" : "File position error\r\n");
    }
    // A number never opened is left alone.
    DynString never{};
    current_stream = &never;
    // Made in the test process on purpose: if this call ended the program, the test run would end
    // with it.
    stream_seek_checked(-1);
    EXPECT_EQ(never.cursor, 0);
}

TEST_F(FileObject, SyncLengthTakesTheFilesPresentSize) {
    write_file("f", "abc");
    ASSERT_GE(open_file("f", OPEN_READ_ONLY), 0);
    write_file("f", "abcdefgh");  // grown by another writer
    // The file was changed by name, behind the record's back, so the record keeps the size from
    // its open until it is told to refresh.
    EXPECT_EQ(f.length, 3);
    stream_sync_length();
    EXPECT_EQ(f.length, 8);
    EXPECT_EQ(f.capacity, 8);
}

TEST_F(FileObject, WriteLineAddsExactlyCarriageReturnAndLineFeed) {
    ASSERT_GE(open_file("f", OPEN_CREATE), 0);
    // The result counts the line end alone, not the five bytes of text before it.
    EXPECT_EQ(stream_write_line("first", 5), 2);
    EXPECT_EQ(stream_write_line("", 0), 2);
    EXPECT_EQ(stream_write_line("third", 5), 2);
    // Three line ends and two texts of five bytes: 7 + 2 + 7 = 16.
    EXPECT_EQ(f.length, 16);
    stream_flush(&f);
    EXPECT_EQ(read_file("f"), "first\r\n\r\nthird\r\n");
}

TEST_F(FileObject, LoadMakesAMemoryImageAndKeepsTheDescriptor) {
    write_file("f", "line one\r\nline two\r\n");
    int32_t fd = open_file("f", OPEN_READ_ONLY);
    ASSERT_GE(fd, 0);
    char* data = stream_load(&f);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, f.data);
    EXPECT_NE(f.block, nullptr);
    EXPECT_EQ(text_of(f), "line one\r\nline two\r\n");
    // Two lines of eight characters, each with its two-byte line end.
    EXPECT_EQ(f.capacity, 20);
    EXPECT_EQ(f.cursor, 0);
    EXPECT_EQ(f.handle, fd);
    EXPECT_GE(fcntl(fd, F_GETFD), 0) << "descriptor closed";
    // Memory-backed now: a second load does nothing, reads are copies.
    EXPECT_EQ(stream_load(&f), data);
    EXPECT_EQ(read(4), "line");
    string_release(&f);
}

TEST_F(FileObject, LoadOfAnUnreadableFileLeavesAnEmptyImage) {
    write_file("f", "abc");
    ASSERT_GE(open_file("f", OPEN_WRITE_ONLY), 0);
    stream_load(&f);
    // The descriptor is open but cannot be read, and the load still gives the record a block, with
    // length 0. This differs from a record never opened, where stream_load returns null and no
    // block appears.
    EXPECT_NE(f.block, nullptr);
    EXPECT_EQ(f.length, 0);
    EXPECT_EQ(f.cursor, 0);
    string_release(&f);
}

TEST_F(FileObject, LoadOfAFileLargerThanTheHeapEndsWithInsufficientMemory) {
    int fd = open(path("big").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t{9} << 20), 0);  // sparse: no disk space used
    close(fd);
    std::string big = path("big");
    auto result = rt_test::run_in_child([&] {
        DynString s{};
        current_stream = &s;
        if (stream_open(big.c_str(), OPEN_READ_ONLY) < 0) return 1;
        stream_load(&s);
        // Reached if the load returns at all; the status expected below is 3, from the runtime's
        // own ending.
        return 0;
    });
    EXPECT_EQ(result.exit_status, 3);
    EXPECT_EQ(result.output, "Insufficient memory\r\n");
}

// A record never opened has handle 0, which is standard input. Every file
// operation on it is refused, and standard input keeps its offset: it is a
// file here, so that a read or seek on it would show.
TEST(NeverOpenedObject, IsRefusedAndStandardInputIsLeftAlone) {
    // Descriptor 0 is replaced in a child, so the test process keeps its own standard input.
    auto result = rt_test::run_in_child([] {
        FILE* input = tmpfile();
        fputs("standard input", input);
        // The text must be in the file before the offset is set back to 0, since flushing it later
        // would move the offset again. After dup2 both descriptors share that one offset.
        fflush(input);
        lseek(fileno(input), 0, SEEK_SET);
        dup2(fileno(input), 0);
        DynString never{};
        current_stream = current_input_stream = &never;
        char buffer[8];
        if (stream_transfer(&never, buffer, 4, 0) != -9) return 1;
        if (stream_transfer(&never, buffer, 4, 1) != -9) return 2;
        if (stream_seek(5) != -9 || never.cursor != 0) return 3;
        stream_sync_length();
        if (never.length != 0 || never.capacity != 0) return 4;
        if (stream_load(&never) != nullptr || never.block != nullptr) return 5;
        if (stream_write_line("x", 1) != -9) return 6;
        // A read of four bytes or a seek to 5 that got through to descriptor 0 would have left the
        // offset somewhere other than 0.
        if (lseek(0, 0, SEEK_CUR) != 0) return 7;
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
}

TEST(NoObject, EveryCallIsRefusedWithoutAFault) {
    current_stream = current_input_stream = nullptr;
    char buffer[4];
    EXPECT_EQ(stream_open("/dev/null", OPEN_READ_ONLY), -9);
    EXPECT_EQ(stream_transfer(nullptr, buffer, 4, 0), -9);
    EXPECT_EQ(stream_seek(0), -9);
    EXPECT_EQ(stream_load(nullptr), nullptr);
    EXPECT_EQ(stream_write_line("x", 1), -9);
    // No stream counts as being at its end, so a loop that reads until the end stops at once.
    EXPECT_EQ(stream_eof(), 1);
    // There is no result to compare; the call passes by returning.
    stream_sync_length();
}

}  // namespace

namespace {

// Takes over the record, the helpers and the TearDown of FileObject unchanged; it exists to group
// the tests of stream_truncate under a suite name.
class Truncate : public FileObject {};

TEST_F(Truncate, CutsAnOpenFileToZeroLength) {
    write_file("f", "0123456789");
    for (int32_t mode : {OPEN_CREATE, OPEN_WRITE_ONLY, OPEN_READ_WRITE}) {
        SCOPED_TRACE(mode);
        ASSERT_GE(open_file("f", mode), 0);
        EXPECT_EQ(stream_truncate(), 0);
        EXPECT_EQ(f.length, 0);
        EXPECT_EQ(f.capacity, 0);
        // Nothing has moved the cursor since the open, so the write starts at 0 and the file ends
        // up as "ab", with no gap and no old digits after it.
        EXPECT_EQ(write("ab"), 2);
        stream_close(&f);
        EXPECT_EQ(read_file("f"), "ab");
        // The pass has left two bytes, and the next mode needs a full file again for the cut to
        // show.
        write_file("f", "0123456789");
    }
}

TEST_F(Truncate, WhatCannotBeCutSaysWhy) {
    DynString never{};
    current_stream = &never;
    EXPECT_EQ(stream_truncate(), -9);
    f = prepared_string();  // a string, not a file
    current_stream = &f;
    EXPECT_EQ(stream_truncate(), -9);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::string name = "/proc/self/fd/" + std::to_string(ends[1]);
    ASSERT_GE(stream_open(name.c_str(), OPEN_WRITE_ONLY), 0);
    // A pipe has no length to cut. The code is EINVAL, unlike the -9 above for records that hold
    // no open file.
    EXPECT_EQ(stream_truncate(), -22);
    // These are the test's own two ends; the stream opened the pipe by name and holds a separate
    // descriptor, which TearDown closes.
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
