// A write to a file that fails (a full device, the file-size limit) ends
// the program with the file access error at the end of the PRINT # or
// WRITE # statement that meets it, at CLOSE, or at a normal end; never a
// failure reported as success.
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "rtlib/text.h"
#include "support/child_process.h"
#include "unit/system/stream_test_dir.h"

namespace {

const std::string kAccessError = "File access error  \r\n";

// File number 1 open on path, as OPEN makes it.
void open_number_one(const char* path, int32_t mode) {
    current_stream = file_stream(1);
    ASSERT_GE(stream_open(path, mode), 0);
}

void say(const char* text) { print_text(StrView{text, static_cast<int32_t>(__builtin_strlen(text))}); }

struct FailureCase {
    const char* name;
    void (*statements)();  // on #1, open on /dev/full
    std::string output;
    int status;
};

class WriteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailure, EndsTheProgramWhereItIsReported) {
    auto result = rt_test::run_in_child([] {
        open_number_one("/dev/full", OPEN_WRITE_ONLY);
        GetParam().statements();
        say("after;");
        exit_process(0);
        return 99;
    });
    EXPECT_EQ(result.output, GetParam().output);
    EXPECT_EQ(result.exit_status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    FullDevice, WriteFailure,
    ::testing::Values(
        FailureCase{"PrintLine", [] { stream_write_line("lost", 4); }, kAccessError, 11},
        FailureCase{"WriteField", [] { stream_write_field("\"a\"", 3, 0); }, kAccessError, 11},
        FailureCase{"LineLeftOpenThenClose",
                    [] {
                        stream_transfer(current_stream, const_cast<char*>("lost"), 4, 1);
                        say("open;");
                        file_close(1);
                    },
                    "open;" + kAccessError, 11},
        FailureCase{"LineLeftOpenAtTheEnd",
                    [] { stream_transfer(current_stream, const_cast<char*>("lost"), 4, 1); },
                    "after;" + kAccessError, 11},
        FailureCase{"ReportedOnce",
                    [] {
                        stream_transfer(current_stream, const_cast<char*>("lost"), 4, 1);
                        current_stream = nullptr;
                        exit_process(4);  // ending by another error: its status stays
                    },
                    "", 4}),
    [](const auto& info) { return std::string(info.param.name); });

class BufferedWriteFailure : public stream_test::TestDir {};

// A regular file's bytes wait in the buffer: the write that fails is the
// buffer's, met by a later statement, which reports it.
TEST_F(BufferedWriteFailure, IsReportedByTheStatementWhoseWriteMeetsIt) {
    std::string file = path("f");
    auto result = rt_test::run_in_child([&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        open_number_one(file.c_str(), OPEN_CREATE);
        const std::string line(98, 'x');
        for (int i = 1; i <= 200; ++i) {
            stream_write_line(line.data(), static_cast<int32_t>(line.size()));
            // 81 lines fill 8,100 bytes of the buffer; the 82nd sends them out.
            say(i == 81 ? "81;" : "");
        }
        return 0;
    });
    EXPECT_EQ(result.output, "81;" + kAccessError);
    EXPECT_EQ(result.exit_status, 11);
}

TEST_F(BufferedWriteFailure, WritesThatSucceedAndNumbersNeverOpenedAreNoError) {
    std::string file = path("f");
    auto result = rt_test::run_in_child([&] {
        open_number_one(file.c_str(), OPEN_CREATE);
        for (int i = 0; i < 1000; ++i) stream_write_line("line", 4);
        stream_write_field("1", 1, 1);
        file_close(1);
        current_stream = file_stream(2);  // never opened: nothing is written
        stream_write_line("none", 4);
        stream_write_field("1", 1, 1);
        file_close(2);
        say("done");
        exit_process(0);
        return 99;
    });
    EXPECT_EQ(result.output, "done");
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(read_file("f").size(), 1000u * 6 + 3);
}

}  // namespace
