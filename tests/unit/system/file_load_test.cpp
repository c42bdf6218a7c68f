// file_load: a whole file into a string, its end-of-file limit, the empty
// results of files that cannot be read, files the heap cannot hold, and the
// loaded buffer given back whole when the string grows or is released.
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "core/block_heap.h"
#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "support/child_process.h"
#include "unit/system/stream_test_dir.h"

namespace {

using stream_test::prepared_string;
using stream_test::text_of;

class FileLoad : public stream_test::TestDir {};

std::string pattern_of(size_t size) {
    std::string content(size, '\0');
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 7 + 3);
    return content;
}

TEST_F(FileLoad, TakesTheWholeFileWithCapacityAsItsEnd) {
    for (size_t size : {1u, 5u, 255u, 256u, 1000u, 70000u}) {
        SCOPED_TRACE(size);
        write_file("f", pattern_of(size));
        DynString s = prepared_string();
        string_assign("old text", &s, 8);
        s.handle = 7;
        file_load(&s, path("f").c_str());
        EXPECT_EQ(text_of(s), pattern_of(size));
        EXPECT_EQ(s.capacity, static_cast<int32_t>(size));
        EXPECT_EQ(s.cursor, 0);
        EXPECT_EQ(s.handle, 0);
        EXPECT_EQ(s.block, s.data);
        EXPECT_EQ(s.data[size], '\0');
        string_release(&s);
    }
}

TEST_F(FileLoad, EndOfFileComesWhenTheCursorReachesTheLoadedLength) {
    write_file("f", "abcdef");
    DynString s = prepared_string();
    file_load(&s, path("f").c_str());
    current_input_stream = &s;
    char byte;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(stream_eof(), 0) << "at " << s.cursor;
        EXPECT_EQ(stream_transfer(&s, &byte, 1, 0), 1);
        EXPECT_EQ(byte, "abcdef"[i]);
    }
    EXPECT_EQ(stream_eof(), 1);
    string_release(&s);
}

TEST_F(FileLoad, MissingOrEmptyFileGivesAnEmptyStringAndCreatesNothing) {
    write_file("empty", "");
    for (const char* name : {"missing", "empty"}) {
        SCOPED_TRACE(name);
        DynString s = prepared_string();
        string_assign("left over", &s, 9);
        file_load(&s, path(name).c_str());
        EXPECT_EQ(s.length, 0);
        EXPECT_EQ(s.capacity, 0);
        EXPECT_EQ(s.data[0], '\0');
        current_input_stream = &s;
        EXPECT_EQ(stream_eof(), 1);
        string_release(&s);
    }
    EXPECT_FALSE(exists("missing"));
}

// The kernel's own files report a size of 0 and have content all the same.
TEST_F(FileLoad, AFileOfSizeZeroIsReadUntilItsEnd) {
    DynString s = prepared_string();
    file_load(&s, "/proc/sys/kernel/ostype");
    EXPECT_EQ(text_of(s), "Linux\n");
    EXPECT_EQ(s.capacity, 6);
    // Longer than one read brings: the whole of it, in order.
    file_load(&s, "/proc/self/smaps");
    std::string smaps = text_of(s);
    EXPECT_GT(smaps.size(), 20000u);
    EXPECT_EQ(smaps.back(), '\n');
    EXPECT_EQ(s.capacity, static_cast<int32_t>(smaps.size()));
    EXPECT_NE(smaps.find("[stack]"), std::string::npos);
    string_release(&s);

    DynString f{};
    current_stream = &f;
    ASSERT_GE(stream_open("/proc/sys/kernel/ostype", OPEN_READ_ONLY), 0);
    stream_load(&f);
    EXPECT_EQ(text_of(f), "Linux\n");
    EXPECT_EQ(f.capacity, 6);
    close(f.handle);
    string_release(&f);
    current_stream = nullptr;
}

TEST_F(FileLoad, AStringWithoutABufferGetsOneEvenForAMissingFile) {
    DynString s{};
    file_load(&s, path("missing").c_str());
    ASSERT_NE(s.data, nullptr);
    EXPECT_EQ(s.length, 0);
    EXPECT_EQ(s.data[0], '\0');
    string_release(&s);
}

TEST_F(FileLoad, ADirectoryReadsAsNothing) {
    DynString s = prepared_string();
    file_load(&s, dir_.c_str());
    EXPECT_EQ(s.length, 0);
    EXPECT_EQ(s.data[0], '\0');
    string_release(&s);
}

// Files beyond what the heap (8 MiB of blocks) can hold, and one beyond what
// a 32-bit count can describe; both sparse, so they cost no disk space.
TEST_F(FileLoad, AFileLargerThanTheHeapEndsWithInsufficientMemory) {
    for (off_t size : {off_t{9} << 20, off_t{3} << 30}) {
        SCOPED_TRACE(size);
        int fd = open(path("big").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, size), 0);
        close(fd);
        std::string big = path("big");
        auto result = rt_test::run_in_child([&] {
            DynString s = prepared_string();
            file_load(&s, big.c_str());
            return 0;
        });
        EXPECT_EQ(result.exit_status, 3);
        EXPECT_EQ(result.output, "Insufficient memory\r\n");
    }
}

// After a load, capacity holds the byte count, not the size of the buffer's
// run. The heap's bitmap shows whether growing, re-preparing or releasing the
// string gives back every block of that run: afterwards exactly the blocks
// the string owns are in use.
uint32_t blocks_in_use() {
    const auto* words = reinterpret_cast<const uint32_t*>(rt::heap::layout().base);
    uint32_t used = 0;
    for (int i = 0; i < 1024; ++i) used += static_cast<uint32_t>(__builtin_popcount(words[i]));
    return used;
}

struct GiveBackCase {
    const char* name;
    void (*after_load)(DynString* s);
};

const GiveBackCase kGiveBackCases[] = {
    {"release", [](DynString* s) { string_release(s); }},
    {"prepare small", [](DynString* s) { string_alloc(s, 59); }},
    {"prepare large", [](DynString* s) { string_alloc(s, 2000); }},
    {"grow by appending",
     [](DynString* s) {
         s->cursor = s->length;
         std::string more(600, 'x');
         string_append(more.data(), s, 600);
     }},
    {"load a missing file, then release",
     [](DynString* s) {
         file_load(s, "/nonexistent/file");
         string_release(s);
     }},
    {"open as a file object",
     [](DynString* s) {
         current_stream = s;
         stream_open("/nonexistent/file", OPEN_READ_ONLY);
     }},
};

TEST_F(FileLoad, TheLoadedBufferIsGivenBackWhole) {
    // 300 bytes: the run holds 512, but capacity says 300, which alone
    // would release one block and lose the other.
    write_file("f", pattern_of(300));
    std::string file = path("f");
    for (const GiveBackCase& c : kGiveBackCases) {
        SCOPED_TRACE(c.name);
        auto result = rt_test::run_in_child([&] {
            DynString earlier{};
            file_load(&earlier, file.c_str());  // the heap and its bookkeeping exist
            uint32_t before = blocks_in_use();
            DynString s{};
            file_load(&s, file.c_str());
            if (s.capacity != 300 || blocks_in_use() - before != 2) return 1;
            c.after_load(&s);
            uint32_t owned = s.block == nullptr ? 0 : static_cast<uint32_t>(s.capacity) / 256;
            return blocks_in_use() - before == owned ? 0 : 2;
        });
        EXPECT_EQ(result.exit_status, 0);
    }
}

TEST_F(FileLoad, LoadingOverAndOverReusesTheSameBlocks) {
    write_file("f", pattern_of(5000));
    std::string file = path("f");
    auto result = rt_test::run_in_child([&] {
        DynString s = prepared_string();
        file_load(&s, file.c_str());
        char* first = s.data;
        char* end = rt::heap::layout().end;
        for (int i = 0; i < 200; ++i) {
            string_assign("short", &s, 5);
            file_load(&s, file.c_str());
        }
        if (rt::heap::layout().end != end) return 1;
        return s.data == first && s.length == 5000 ? 0 : 2;
    });
    EXPECT_EQ(result.exit_status, 0);
}

}  // namespace
