// KILL, NAME, MKDIR, RMDIR and CHDIR: what each does, and that every refusal
// ends the program with "File access error" and the path.
#include <unistd.h>

#include <functional>
#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "rtlib/file_system.h"
#include "support/child_process.h"
#include "unit/system/stream_test_dir.h"

namespace {

// Path calls are made on names inside the fixture's directory, and the result is judged by what
// the directory then holds. Calls that succeed run in the test process itself. The change of
// current directory and the calls expected to end the program run in a child, so the test process
// keeps its own directory and lives on to compare the child's exit status and output. The last
// test ties renaming to the stream buffers through current_stream.
class PathOperations : public stream_test::TestDir {};

TEST_F(PathOperations, EachDoesItsOneChange) {
    make_dir(path("d").c_str());
    EXPECT_TRUE(std::filesystem::is_directory(path("d")));
    remove_dir(path("d").c_str());
    EXPECT_FALSE(exists("d"));

    write_file("a", "content");
    write_file("b", "replaced");
    rename_path(path("a").c_str(), path("b").c_str());
    EXPECT_FALSE(exists("a"));
    EXPECT_EQ(read_file("b"), "content");  // an existing file is replaced
    kill_file(path("b").c_str());
    EXPECT_EQ(names(), std::vector<std::string>{});
}

TEST_F(PathOperations, ChdirMovesTheCurrentDirectory) {
    make_dir(path("here").c_str());
    // The comparison below is of plain text, so symbolic links are resolved first; otherwise two
    // names of the same directory could differ.
    std::string expected = std::filesystem::canonical(path("here"));
    auto result = rt_test::run_in_child([&] {
        change_dir(expected.c_str());
        StrView now = current_dir();
        return std::string(now.data, now.length) == expected ? 0 : 1;
    });
    EXPECT_EQ(result.exit_status, 0);
}

TEST_F(PathOperations, ARefusalEndsTheProgramNamingThePath) {
    write_file("file", "x");
    make_dir(path("full").c_str());
    // The inner file keeps "full" from being empty, which is what makes RMDIR refuse it below.
    write_file("full/inner", "x");
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string detail;
    };
    // The lambdas in the table hold these strings by reference, so the strings must outlive the
    // table; detail has a copy of its own.
    std::string missing = path("missing"), file = path("file"), full = path("full");
    const Case cases[] = {
        {"KILL of a missing file", [&] { kill_file(missing.c_str()); }, missing},
        {"KILL of a directory", [&] { kill_file(full.c_str()); }, full},
        {"NAME of a missing file", [&] { rename_path(missing.c_str(), file.c_str()); }, missing + " AS " + file},
        {"NAME onto a directory", [&] { rename_path(file.c_str(), full.c_str()); }, file + " AS " + full},
        {"MKDIR of an existing name", [&] { make_dir(file.c_str()); }, file},
        {"MKDIR in a missing directory", [&] { make_dir((missing + "/d").c_str()); }, missing + "/d"},
        {"RMDIR of a directory not empty", [&] { remove_dir(full.c_str()); }, full},
        {"RMDIR of a file", [&] { remove_dir(file.c_str()); }, file},
        {"CHDIR to a missing directory", [&] { change_dir(missing.c_str()); }, missing},
        {"CHDIR to a file", [&] { change_dir(file.c_str()); }, file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto result = rt_test::run_in_child([&] {
            c.call();
            // Reached when the call comes back, so a refusal that fails to end the program shows
            // as status 0 instead of 11.
            return 0;
        });
        EXPECT_EQ(result.exit_status, 11);
        EXPECT_EQ(result.output, "File access error  " + c.detail + "\r\n");
    }
    // Nothing was changed by the refusals.
    EXPECT_EQ(names(), (std::vector<std::string>{"file", "full"}));
    EXPECT_EQ(read_file("file"), "x");
}

TEST_F(PathOperations, AStreamsBufferIsWrittenOutBeforeItsFileIsRenamed) {
    DynString s{};
    current_stream = &s;
    ASSERT_GE(stream_open(path("log").c_str(), OPEN_CREATE), 0);
    stream_transfer(&s, const_cast<char*>("pending"), 7, 1);
    rename_path(path("log").c_str(), path("kept").c_str());
    // Read before stream_close, so the close cannot be what brought the seven bytes into the file.
    EXPECT_EQ(read_file("kept"), "pending");
    stream_close(&s);
    current_stream = nullptr;
}

}  // namespace
