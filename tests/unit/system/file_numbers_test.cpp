// The file numbers: one record per number, CLOSE of one and of all, FREEFILE
// as the lowest number without an open file, and numbers outside the table.
#include <fcntl.h>

#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "support/child_process.h"
#include "unit/system/stream_test_dir.h"

namespace {

// Exercises the table of file numbers by opening, writing, loading and closing files in the test's
// directory. Opening takes two steps: current_stream is pointed at a number's record, then
// stream_open works on that record. A handle of 0 marks a number as closed, and the tests check
// this together with what free_file answers. The records outlive a single test, so the fixture
// closes every number both before and after each one.
class FileNumbers : public stream_test::TestDir {
protected:
    void SetUp() override {
        TestDir::SetUp();
        file_close_all();
    }
    void TearDown() override {
        file_close_all();
        current_stream = nullptr;
        TestDir::TearDown();
    }

    // A failed assertion returns only from this helper, so the test is marked as failed but its
    // body runs on.
    void open_number(int32_t n, const std::string& name, int32_t mode = OPEN_CREATE) {
        current_stream = file_stream(n);
        ASSERT_GE(stream_open(path(name).c_str(), mode), 0);
    }
};

TEST_F(FileNumbers, EachNumberHasARecordOfItsOwn) {
    for (int32_t n = 1; n <= FILE_NUMBERS; ++n) {
        EXPECT_EQ(file_stream(n), file_stream(n));
        if (n > 1) EXPECT_NE(file_stream(n), file_stream(n - 1));
        EXPECT_EQ(file_stream(n)->handle, 0);
    }
}

TEST_F(FileNumbers, ANumberOutsideTheTableEndsTheProgram) {
    for (int32_t n : {0, -1, FILE_NUMBERS + 1, int{INT32_MIN}}) {
        SCOPED_TRACE(n);
        // The unary plus turns each lambda into a plain function pointer; without it the two would
        // have different types and could not share one braced list.
        for (auto call : {+[](int32_t k) { file_stream(k); }, +[](int32_t k) { file_close(k); }}) {
            // The call is expected to end its process, so it runs in a child. Status 0 would mean
            // that it came back.
            auto result = rt_test::run_in_child([&] {
                call(n);
                return 0;
            });
            EXPECT_EQ(result.exit_status, 10);
            EXPECT_EQ(result.output, "Bad file number    \r\n");
        }
    }
}

TEST_F(FileNumbers, FreeFileIsTheLowestNumberWithoutAnOpenFile) {
    EXPECT_EQ(free_file(), 1);
    open_number(1, "a");
    open_number(2, "b");
    EXPECT_EQ(free_file(), 3);
    open_number(3, "c");
    file_close(2);
    EXPECT_EQ(free_file(), 2);
    current_stream = file_stream(2);
    // The failing open uses number 2, which was just reported free: had it left a handle behind,
    // the next answer would be 4, since 1 and 3 are open.
    EXPECT_LT(stream_open(path("missing").c_str(), OPEN_READ_ONLY), 0);
    EXPECT_EQ(free_file(), 2);  // a failed OPEN leaves the number free
    for (int32_t n = 2; n <= FILE_NUMBERS; ++n) open_number(n, "f" + std::to_string(n));
    EXPECT_EQ(free_file(), 0);  // all taken
    file_close(FILE_NUMBERS);
    EXPECT_EQ(free_file(), FILE_NUMBERS);
}

TEST_F(FileNumbers, CloseWritesOutClosesAndFreesTheNumber) {
    open_number(4, "out");
    DynString* s = file_stream(4);
    // The descriptor is saved first because closing resets the handle to 0. fcntl on the saved
    // value then shows that the kernel's descriptor is gone, not just the field.
    int fd = s->handle;
    stream_transfer(s, const_cast<char*>("kept"), 4, 1);
    file_close(4);
    EXPECT_EQ(read_file("out"), "kept");
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
    EXPECT_EQ(s->handle, 0);
    EXPECT_EQ(s->length, 0);
    file_close(4);  // closing a closed number does nothing
    file_close(5);  // nor one never opened
    EXPECT_EQ(free_file(), 1);
}

TEST_F(FileNumbers, CloseOfAFileReadInGivesItsImageBack) {
    write_file("in", "line one\r\nline two\r\n");
    open_number(6, "in", OPEN_READ_ONLY);
    DynString* s = file_stream(6);
    ASSERT_NE(stream_load(s), nullptr);
    ASSERT_NE(s->block, nullptr);
    file_close(6);
    EXPECT_EQ(s->block, nullptr);
    EXPECT_EQ(s->data, nullptr);
    EXPECT_EQ(s->capacity, 0);
    current_input_stream = s;
    EXPECT_EQ(stream_eof(), 1);  // a closed number reads as ended
}

TEST_F(FileNumbers, CloseAllClosesEveryNumberAndWritesEachOut) {
    // The first, a middle and the last number, with unopened ones between them that the close must
    // pass over. Each text names its number, so mixed-up files would show.
    for (int32_t n : {1, 7, int{FILE_NUMBERS}}) {
        open_number(n, "n" + std::to_string(n));
        std::string text = "number " + std::to_string(n);
        stream_transfer(file_stream(n), text.data(), static_cast<int32_t>(text.size()), 1);
    }
    file_close_all();
    for (int32_t n : {1, 7, int{FILE_NUMBERS}}) {
        EXPECT_EQ(read_file("n" + std::to_string(n)), "number " + std::to_string(n));
        EXPECT_EQ(file_stream(n)->handle, 0);
    }
    EXPECT_EQ(free_file(), 1);
}

}  // namespace
