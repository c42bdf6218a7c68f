// Opening a named file never waits: a FIFO (as in "mkfifo zedcrypt.bas")
// once held file_load and stream_open in open for ever. Loads and streams
// that read take only regular files; a write-only stream may still feed a
// FIFO that has a reader, with writes that wait as usual.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "support/child_process.h"
#include "unit/system/stream_test_dir.h"

namespace {

using stream_test::prepared_string;

constexpr auto kHangGuard = std::chrono::seconds(5);

class OpenNeverWaits : public stream_test::TestDir {
protected:
    void SetUp() override {
        TestDir::SetUp();
        ASSERT_EQ(mkfifo(fifo().c_str(), 0600), 0);
    }
    std::string fifo() const { return path("fifo"); }
};

TEST_F(OpenNeverWaits, ALoadOfAnythingButARegularFileGivesTheEmptyText) {
    for (const std::string& target : {fifo(), dir_, std::string("/dev/zero")}) {
        SCOPED_TRACE(target);
        auto result = rt_test::run_in_child(
            [&] {
                DynString s = prepared_string();
                string_assign("old", &s, 3);
                file_load(&s, target.c_str());
                return s.length == 0 && s.capacity == 0 && s.data[0] == '\0' ? 0 : 1;
            },
            -1, kHangGuard);
        ASSERT_EQ(result.signal, 0) << "file_load waited in open";
        EXPECT_EQ(result.exit_status, 0);
    }
}

TEST_F(OpenNeverWaits, AStreamThatReadsRefusesAnythingButARegularFile) {
    for (const std::string& target : {fifo(), dir_}) {
        for (int32_t mode : {OPEN_READ_ONLY, OPEN_READ_WRITE, OPEN_CREATE}) {
            SCOPED_TRACE(target + " mode " + std::to_string(mode));
            auto result = rt_test::run_in_child(
                [&] {
                    DynString f = prepared_string();
                    current_stream = &f;
                    int32_t fd = stream_open(target.c_str(), mode);
                    // EINVAL, or the kernel's own EISDIR for a directory
                    // opened for writing.
                    return fd < 0 && f.handle == 0 ? 0 : 1;
                },
                -1, kHangGuard);
            ASSERT_EQ(result.signal, 0) << "stream_open waited in open";
            EXPECT_EQ(result.exit_status, 0);
        }
    }
}

TEST_F(OpenNeverWaits, AWriteOnlyStreamOnAFifoWithoutAReaderFails) {
    auto result = rt_test::run_in_child(
        [&] {
            DynString f = prepared_string();
            current_stream = &f;
            return stream_open(fifo().c_str(), OPEN_WRITE_ONLY) == -6 ? 0 : 1;  // ENXIO
        },
        -1, kHangGuard);
    ASSERT_EQ(result.signal, 0) << "stream_open waited for a reader";
    EXPECT_EQ(result.exit_status, 0);
}

TEST_F(OpenNeverWaits, AWriteOnlyStreamFeedsAFifoThatHasAReaderWithWaitingWrites) {
    int reader = open(fifo().c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    DynString f = prepared_string();
    current_stream = &f;
    int32_t fd = stream_open(fifo().c_str(), OPEN_WRITE_ONLY);
    ASSERT_GT(fd, 2);
    EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    char line[] = "piped";
    EXPECT_EQ(stream_transfer(&f, line, 5, 1), 5);
    char got[8] = {};
    EXPECT_EQ(read(reader, got, sizeof got), 5);
    EXPECT_STREQ(got, "piped");
    close(fd);
    close(reader);
    current_stream = nullptr;
}

}  // namespace
