// Buffered output of file streams: what is written stays in the stream's
// buffer until a flush point, every flush point writes it out in order, and
// what must not wait (pipes, output too big for the buffer) does not.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "support/child_process.h"
#include "unit/system/stream_test_dir.h"

namespace {

// Checks when bytes handed to a stream reach the file itself. The fixture owns one record, f; its
// helpers point current_stream at a record, open it with OPEN_CREATE and send bytes through
// stream_transfer. The tests then read the file by name, apart from the stream, to tell held bytes
// from written ones. Tests of a program's end do the writing in a child and the reading in the
// parent. TearDown closes f and clears both global stream pointers first, since f dies with the
// fixture and a pointer to it must not outlive it.
class StreamBuffer : public stream_test::TestDir {
protected:
    void TearDown() override {
        stream_close(&f);
        current_stream = current_input_stream = nullptr;
        TestDir::TearDown();
    }

    void open_output(DynString& s, const std::string& name) {
        current_stream = &s;
        ASSERT_GE(stream_open(path(name).c_str(), OPEN_CREATE), 0);
    }

    int32_t write(DynString& s, const std::string& bytes) {
        // stream_transfer has one buffer parameter for both directions, hence the cast; a last
        // argument of 1 sends the bytes out, 0 reads into the buffer.
        return stream_transfer(&s, const_cast<char*>(bytes.data()), static_cast<int32_t>(bytes.size()), 1);
    }

    DynString f{};
};

TEST_F(StreamBuffer, WritesWaitForEachFlushPoint) {
    struct Case {
        const char* point;
        std::function<void()> flush;
    };
    DynString other{};
    DynString loaded = stream_test::prepared_string();
    // The seek and size calls name no record: they act on current_stream, which is f when they
    // run. The eof call looks at current_input_stream instead, so its case sets that first.
    const Case cases[] = {
        {"read", [&] { char c; stream_transfer(&f, &c, 1, 0); }},
        {"seek", [&] { stream_seek64(0); }},
        {"size", [&] { stream_sync_length(); }},
        {"eof", [&] { current_input_stream = &f; stream_eof(); }},
        {"flush", [&] { stream_flush(&f); }},
        {"open of another stream", [&] { current_stream = &other; stream_open(path("g").c_str(), OPEN_CREATE); }},
        {"load of a file", [&] { file_load(&loaded, path("f").c_str()); }},
        {"save of a file", [&] { file_save(&loaded, path("h").c_str()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        open_output(f, "f");
        ASSERT_EQ(write(f, "held"), 4);
        EXPECT_EQ(f.cursor, 4);
        EXPECT_EQ(f.length, 4);  // the record counts what the file will hold
        EXPECT_EQ(read_file("f"), "");
        current_stream = &f;
        c.flush();
        EXPECT_EQ(read_file("f"), "held");
        stream_close(&f);
        // OPEN_CREATE keeps what a file already contains, so without the removal the next case
        // would find "held" where it expects an empty file.
        std::filesystem::remove(path("f"));
    }
    stream_close(&other);
}

TEST_F(StreamBuffer, CloseWritesOutAndLeavesARecordNeverOpened) {
    open_output(f, "f");
    // Saved now because the close sets handle back to 0; the number is needed afterwards to ask
    // the kernel whether the descriptor is gone.
    int fd = f.handle;
    write(f, "abc");
    EXPECT_EQ(stream_close(&f), 0);
    EXPECT_EQ(read_file("f"), "abc");
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
    EXPECT_EQ(f.handle, 0);
    EXPECT_EQ(f.cursor, 0);
    EXPECT_EQ(f.length, 0);
    EXPECT_EQ(f.capacity, 0);
    EXPECT_EQ(stream_close(&f), 0);  // again: nothing to do
}

TEST_F(StreamBuffer, TheEndOfTheProgramWritesEveryStreamOut) {
    std::string a = path("a"), b = path("b");
    struct Case {
        const char* end;
        std::function<void()> finish;
        int status;
    };
    const Case cases[] = {
        {"exit", [] { exit_process(3); }, 3},
        {"runtime error", [] { runtime_error(RT_ARRAY_INDEX, nullptr); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        auto result = rt_test::run_in_child([&] {
            // Static storage keeps both records valid until the child is gone, however it ends.
            static DynString one{}, two{};
            current_stream = &one;
            stream_open(a.c_str(), OPEN_CREATE);
            current_stream = &two;
            stream_open(b.c_str(), OPEN_CREATE);
            stream_transfer(&one, const_cast<char*>("first"), 5, 1);
            stream_transfer(&two, const_cast<char*>("second"), 6, 1);
            c.finish();
            // Neither case expects status 0, so a finish that returned would show.
            return 0;
        });
        EXPECT_EQ(result.exit_status, c.status);
        EXPECT_EQ(read_file("a"), "first");
        EXPECT_EQ(read_file("b"), "second");
    }
}

// A program written against the runtime with a C library's main ends by
// the library's exit, not exit_process.
TEST_F(StreamBuffer, TheLibrarysExitWritesEveryStreamOutToo) {
    std::string name = path("c");
    // A plain fork lets the child leave through exit, which runs the handlers registered with
    // atexit; _exit would skip them.
    pid_t pid = fork();
    if (pid == 0) {
        static DynString s{};
        current_stream = &s;
        stream_open(name.c_str(), OPEN_CREATE);
        stream_transfer(&s, const_cast<char*>("from main"), 9, 1);
        exit(0);
    }
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // This is the raw value from waitpid: 0 means a normal exit with code 0, and a death by signal
    // would make it nonzero.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read_file("c"), "from main");
}

TEST_F(StreamBuffer, BytesKeepTheirOrderAcrossAFullBufferAndBigWrites) {
    open_output(f, "f");
    std::string expected;
    for (size_t size : {100u, 8000u, 200u, 20000u, 1u, 8192u, 3u}) {
        // The letter depends on the bytes written so far: 0 gives 'a', 100 gives 'w' (100 modulo
        // 26 is 22), 8100 gives 'o'. Neighbouring chunks thus differ, and a small chunk overtaken
        // by a big one would show. The sizes add up to 36496.
        std::string chunk(size, static_cast<char>('a' + expected.size() % 26));
        ASSERT_EQ(write(f, chunk), static_cast<int32_t>(size));
        expected += chunk;
    }
    EXPECT_EQ(f.length, static_cast<int32_t>(expected.size()));
    stream_close(&f);
    EXPECT_EQ(read_file("f"), expected);
}

TEST_F(StreamBuffer, SeekWritesOutBeforeMoving) {
    open_output(f, "f");
    write(f, "0123456789");
    current_stream = &f;
    // Were the ten digits still pending when the offset moved, they would land from position 2 on.
    // Written first, they leave "ab" to replace just "23".
    EXPECT_EQ(stream_seek64(2), 2);
    write(f, "ab");
    stream_close(&f);
    EXPECT_EQ(read_file("f"), "01ab456789");
}

TEST_F(StreamBuffer, APipeGetsEachWriteAtOnce) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // stream_open takes a name, and this one opens the pipe's write end again under a new
    // descriptor.
    std::string name = "/proc/self/fd/" + std::to_string(ends[1]);
    current_stream = &f;
    ASSERT_GE(stream_open(name.c_str(), OPEN_WRITE_ONLY), 0);
    write(f, "now");
    char got[4] = {};
    // With a non-blocking read end, a write still held in the buffer makes the read below fail at
    // once instead of hanging the test.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    EXPECT_EQ(read(ends[0], got, 3), 3);
    EXPECT_STREQ(got, "now");
    close(ends[0]);
    close(ends[1]);
}

TEST_F(StreamBuffer, MoreStreamsThanBuffersStillWriteEverything) {
    constexpr int kStreams = 40;
    static DynString streams[kStreams]{};
    for (int i = 0; i < kStreams; ++i) open_output(streams[i], "s" + std::to_string(i));
    for (int round = 0; round < 3; ++round) {
        // Going round all the streams makes every one of them resume after 39 others have written.
        // Stream 17, for example, must end up with "17;17;17;" and no bytes of its neighbours.
        for (int i = 0; i < kStreams; ++i) write(streams[i], std::to_string(i) + ";");
    }
    for (int i = 0; i < kStreams; ++i) {
        stream_close(&streams[i]);
        std::string one = std::to_string(i) + ";";
        EXPECT_EQ(read_file("s" + std::to_string(i)), one + one + one);
    }
}

}  // namespace
