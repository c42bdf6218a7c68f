// file_save: the text replaces the file as a new file, and a save that fails
// part-way leaves the old file exactly as it was.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "support/child_process.h"
#include "unit/system/stream_test_dir.h"

namespace {

using stream_test::prepared_string;

class FileSave : public stream_test::TestDir {
protected:
    // A string holding content, as a program's variable would.
    DynString string_of(const std::string& content) {
        DynString s = prepared_string();
        string_assign(content.data(), &s, static_cast<int32_t>(content.size()));
        return s;
    }
};

TEST_F(FileSave, WritesTheTextAndReturnsItsLength) {
    struct Case {
        const char* old_content;  // nullptr: no file yet
        std::string text;
    };
    const Case cases[] = {
        {nullptr, "hello\r\n"},
        {nullptr, ""},
        {"x", std::string(3000, 'q')},
        {"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789",
         "short text"},  // 100 bytes replaced by 10: nothing of the old tail stays
        {"old", ""},      // an empty text leaves an empty file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        if (c.old_content) write_file("out", c.old_content);
        DynString s = string_of(c.text);
        EXPECT_EQ(file_save(&s, path("out").c_str()), static_cast<int32_t>(c.text.size()));
        EXPECT_EQ(read_file("out"), c.text);
        EXPECT_EQ(names(), std::vector<std::string>{"out"}) << "a work file was left behind";
        string_release(&s);
        std::filesystem::remove(path("out"));
    }
}

TEST_F(FileSave, CreatesAFreshFileWithAllPermissionsLessTheUmask) {
    for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
        SCOPED_TRACE(mask);
        write_file("out", "old");
        chmod(path("out").c_str(), 0600);
        mode_t before = umask(mask);
        DynString s = string_of("new");
        file_save(&s, path("out").c_str());
        umask(before);
        struct stat info {};
        ASSERT_EQ(stat(path("out").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0777 & ~mask);
        string_release(&s);
    }
}

TEST_F(FileSave, OtherHardLinksKeepTheOldContent) {
    write_file("out", "old content");
    ASSERT_EQ(link(path("out").c_str(), path("other").c_str()), 0);
    DynString s = string_of("new");
    EXPECT_EQ(file_save(&s, path("out").c_str()), 3);
    EXPECT_EQ(read_file("out"), "new");
    EXPECT_EQ(read_file("other"), "old content");
    string_release(&s);
}

TEST_F(FileSave, ARelativeNameIsSavedInTheWorkingDirectory) {
    std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    DynString s = string_of("here");
    int32_t result = file_save(&s, "plain.dat");
    std::filesystem::current_path(previous);
    EXPECT_EQ(result, 4);
    EXPECT_EQ(read_file("plain.dat"), "here");
    EXPECT_EQ(names(), std::vector<std::string>{"plain.dat"});
    string_release(&s);
}

// The file-size limit stops the write part-way: the first write stores what
// fits, the next one fails with EFBIG (the signal it would raise is
// ignored). The old file must come through untouched.
// A save killed between naming its work file and the rename leaves the
// work file; the next save into the directory removes it once its process
// is gone, and touches nothing else.
TEST_F(FileSave, RemovesWorkFilesLeftByProcessesThatNoLongerExist) {
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    char dead[32], living[32];
    snprintf(dead, sizeof dead, ".qbx-save-%08x", static_cast<unsigned>(gone));
    snprintf(living, sizeof living, ".qbx-save-%08x", static_cast<unsigned>(getppid()));
    const std::vector<std::string> kept = {living, ".qbx-save-7fffffff~", ".qbx-save-zz", "notes.txt"};
    write_file(dead, "left");
    write_file(".qbx-save-7ffffffe", "left");  // beyond any process id
    for (const std::string& name : kept) write_file(name, "kept");
    DynString s = string_of("saved");
    EXPECT_EQ(file_save(&s, path("out.txt").c_str()), 5);
    std::vector<std::string> expected = kept;
    expected.push_back("out.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(), expected);
    string_release(&s);
}

TEST_F(FileSave, AWriteThatFailsPartWayLeavesTheOldFile) {
    const std::string old_content = "the old file, which must survive";
    write_file("out", old_content);
    std::string out = path("out");
    auto result = rt_test::run_in_child([&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        DynString s = string_of(std::string(5000, 'n'));
        return -file_save(&s, out.c_str());
    });
    EXPECT_EQ(result.exit_status, 27);  // EFBIG
    EXPECT_EQ(read_file("out"), old_content);
    EXPECT_EQ(names(), std::vector<std::string>{"out"}) << "the partial work file was left behind";
}

TEST_F(FileSave, FailuresReturnTheKernelsErrorAndChangeNothing) {
    std::filesystem::create_directory(path("sub"));
    write_file("sub/keep", "inside");
    struct Case {
        std::string target;
        int32_t error;
    };
    const Case cases[] = {
        {path("no/such/dir/out"), -2},  // ENOENT
        {path("sub"), -21},             // EISDIR: a directory is not replaced
        {std::string(5000, 'a'), -36},  // ENAMETOOLONG
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.substr(0, 60));
        DynString s = string_of("data");
        EXPECT_EQ(file_save(&s, c.target.c_str()), c.error);
        string_release(&s);
    }
    EXPECT_EQ(read_file("sub/keep"), "inside");
    EXPECT_EQ(names(), std::vector<std::string>{"sub"});
}

}  // namespace
