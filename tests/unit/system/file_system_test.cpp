// File-system queries and directory listing on a temporary directory tree.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "rtlib/core.h"
#include "rtlib/file_system.h"
#include "support/child_process.h"

namespace fs = std::filesystem;

namespace {

// Checks path queries, directory listing and the current directory against a real tree built
// afresh for each test. A listing is a conversation with state held behind dir_next: a call with a
// path starts it and returns the first name, calls with kContinue return the following ones, and
// an empty view marks the end. Only one listing is in progress at a time, so the order of calls
// matters and a new start drops the old one. The current-directory tests run in a child process,
// which leaves the test's own directory unchanged.
std::string text_of(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

constexpr StrView kContinue{nullptr, 0};

// root/
//   plain.txt  .hidden  fifo  socket (0xC000: both the file and the directory bit)
//   sub/  .config/  sub/inner.txt
class FileTree : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(RTLIB_TEST_TMPDIR) + "/fstree.XXXXXX";
        // mkdtemp writes the final name over the X characters, so pattern has to be a writable
        // string and holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        touch(root_ + "/plain.txt");
        touch(root_ + "/.hidden");
        fs::create_directory(root_ + "/sub");
        fs::create_directory(root_ + "/.config");
        touch(root_ + "/sub/inner.txt");
        ASSERT_EQ(mkfifo((root_ + "/fifo").c_str(), 0600), 0);
        make_socket(root_ + "/socket");
    }
    void TearDown() override {
        // Closing the descriptor does not remove the socket's name from the directory; remove_all
        // does that. The value -1 means no socket was made.
        if (socket_fd_ >= 0) close(socket_fd_);
        fs::remove_all(root_);
    }

    static void touch(const std::string& path) {
        int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        close(fd);
    }
    // It is bind that creates the entry in the file system. The length must be strictly below the
    // size of sun_path, so that the zeroed structure leaves a null byte after the copied name.
    void make_socket(const std::string& path) {
        socket_fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.size(), sizeof address.sun_path);
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(bind(socket_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    // Every name the listing returns until its end, sorted.
    static std::vector<std::string> list(const std::string& path, uint32_t mask) {
        std::vector<std::string> names;
        StrView name = dir_next(StrView{path.data(), static_cast<int32_t>(path.size())}, mask);
        while (name.length > 0) {
            names.push_back(text_of(name));
            // The mask counts only at the start: 0 is passed here even for a filtered listing, and
            // the filter still has to hold.
            name = dir_next(kContinue, 0);
        }
        // Directory entries come in no promised order, so the result is sorted, and the expected
        // lists must be written in sorted order too.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root_;
    int socket_fd_ = -1;
};

TEST_F(FileTree, ModeBitsOfEachKindOfPath) {
    struct Case {
        std::string path;
        int32_t is_file, is_dir;
    };
    const Case cases[] = {
        {root_ + "/plain.txt", 1, 0},
        {root_ + "/.hidden", 1, 0},
        {root_ + "/sub", 0, 1},
        {root_ + "/sub/", 0, 1},
        {root_ + "/fifo", 0, 0},
        {root_ + "/socket", 1, 1},  // the bits are tested singly, not as types
        {root_ + "/missing", 0, 0},
        {root_ + "/plain.txt/child", 0, 0},  // a path through a file
        {"", 0, 0},
        {"/dev", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(file_exists(c.path.c_str()), c.is_file);
        EXPECT_EQ(dir_exists(c.path.c_str()), c.is_dir);
    }
    struct stat st {};
    ASSERT_EQ(stat((root_ + "/fifo").c_str(), &st), 0);
    // The whole mode is compared, permission bits included, not just the type. A path that cannot
    // be found gives 0.
    EXPECT_EQ(file_mode((root_ + "/fifo").c_str()), st.st_mode);
    EXPECT_EQ(file_mode((root_ + "/missing").c_str()), 0u);
}

TEST_F(FileTree, ListingKeepsTheEntriesWhoseModeSharesABitWithTheMask) {
    using Names = std::vector<std::string>;
    const Names all = {".", "..", ".config", ".hidden", "fifo", "plain.txt", "socket", "sub"};
    // The socket is in this list and in the next, as 0xC000 shares a bit with either mask. The
    // fifo is in neither and shows up only under mask 0, which filters nothing.
    const Names dirs = {".", "..", ".config", "socket", "sub"};
    const Names files = {".hidden", "plain.txt", "socket"};
    struct Case {
        std::string path;
        uint32_t mask;
        Names expected;
    };
    const Case cases[] = {
        {root_ + "/", 0, all},
        {root_ + "/", MODE_DIRECTORY, dirs},
        {root_ + "/", MODE_FILE, files},
        {root_ + "/", MODE_FILE | MODE_DIRECTORY,
         {".", "..", ".config", ".hidden", "plain.txt", "socket", "sub"}},
        // Without the final "/" the entries are still tested on their own names.
        {root_, MODE_DIRECTORY, dirs},
        {root_, MODE_FILE, files},
        {root_ + "/sub", MODE_FILE, {"inner.txt"}},
        {root_ + "/sub", 0x1000, {}},  // no fifo here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " mask " + std::to_string(c.mask));
        EXPECT_EQ(list(c.path, c.mask), c.expected);
    }
}

TEST_F(FileTree, PathsThatAreNoDirectoryEndAtOnceAndStayEnded) {
    // A plain open of a fifo for reading waits for a writer, so the fifo entry also proves that
    // starting a listing does not block.
    const std::string paths[] = {root_ + "/missing", root_ + "/plain.txt", root_ + "/fifo", ""};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(dir_next(StrView{path.data(), static_cast<int32_t>(path.size())}, 0).length, 0);
        EXPECT_EQ(dir_next(kContinue, 0).length, 0);
    }
    std::string sub = root_ + "/sub/";
    // The three names are ".", ".." and "inner.txt". Continuing after the end stays empty, and a
    // mask given then does not restart anything.
    EXPECT_EQ(list(sub, 0).size(), 3u);
    EXPECT_EQ(dir_next(kContinue, 0).length, 0);
    EXPECT_EQ(dir_next(kContinue, MODE_FILE).length, 0);
}

size_t open_descriptors() {
    size_t n = 0;
    // The iterator's own descriptor is counted as well. It adds one to each count, so comparing
    // two counts is still exact.
    for ([[maybe_unused]] auto& e : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST_F(FileTree, ANewListingAbandonsTheCurrentOneAndClosesItsDirectory) {
    size_t before = open_descriptors();
    std::string first = root_ + "/";
    std::string second = root_ + "/sub/";
    // Each round abandons a listing after its first name. If the directory stayed open each time,
    // the descriptor count at the end would be 20 or so too high.
    for (int i = 0; i < 20; ++i) {
        ASSERT_GT(dir_next(StrView{first.data(), static_cast<int32_t>(first.size())}, 0).length, 0);
    }
    std::vector<std::string> names;
    StrView name = dir_next(StrView{second.data(), static_cast<int32_t>(second.size())}, MODE_FILE);
    for (; name.length > 0; name = dir_next(kContinue, 0)) names.push_back(text_of(name));
    EXPECT_EQ(names, std::vector<std::string>{"inner.txt"});
    // A failed start also abandons the listing in progress.
    dir_next(StrView{first.data(), static_cast<int32_t>(first.size())}, 0);
    std::string missing = root_ + "/missing/";
    dir_next(StrView{missing.data(), static_cast<int32_t>(missing.size())}, 0);
    EXPECT_EQ(dir_next(kContinue, 0).length, 0);
    EXPECT_EQ(open_descriptors(), before);
}

TEST_F(FileTree, LargeDirectoryIsListedOverManyBlocksWithoutLossOrRepetition) {
    // Names of about 40 bytes make records of 64 bytes: 16 to a 1024-byte
    // block, so 600 entries take some 38 blocks.
    std::string big = root_ + "/big";
    fs::create_directory(big);
    std::vector<std::string> all = {".", ".."}, dirs = {".", ".."};
    // Starting at 1000 keeps all suffixes at four digits and the names equally long. Every third
    // entry is a directory: 200 of them and 400 files, so the filtered listing has 202 names with
    // the two dot entries.
    for (int i = 0; i < 600; ++i) {
        std::string name = "entry_with_a_fairly_long_name_" + std::to_string(1000 + i);
        if (i % 3 == 0) {
            fs::create_directory(big + "/" + name);
            dirs.push_back(name);
        } else {
            touch(big + "/" + name);
        }
        all.push_back(name);
    }
    std::sort(all.begin(), all.end());
    std::sort(dirs.begin(), dirs.end());
    EXPECT_EQ(list(big + "/", 0), all);
    EXPECT_EQ(list(big, MODE_DIRECTORY), dirs);
}

// Runs body in a child; its output is the current directory it saw.
std::string current_dir_in_child(const std::function<bool()>& prepare) {
    // The exit status tells the failures apart: 2 for a preparation that failed, 3 for a missing
    // null byte after the text, 1 for an incomplete write. An empty text writes 0 bytes, which
    // equals its length and passes.
    auto result = rt_test::run_in_child([&] {
        if (!prepare()) return 2;
        StrView dir = current_dir();
        if (dir.data[dir.length] != '\0') return 3;
        return write(1, dir.data, static_cast<size_t>(dir.length)) == dir.length ? 0 : 1;
    });
    EXPECT_EQ(result.exit_status, 0);
    return result.output;
}

TEST_F(FileTree, CurrentDirectoryWholeAlsoBeyond255Bytes) {
    // The kernel reports the current directory with symbolic links resolved, so the expected path
    // has to be canonical. Each added component is at most 34 bytes, well within the limit for one
    // name, and the whole ends between 700 and 733 bytes.
    std::string deep = fs::canonical(root_).string();
    while (deep.size() < 700) deep += "/directory_name_of_some_length_" + std::to_string(deep.size());
    fs::create_directories(deep);
    const std::string paths[] = {fs::canonical(root_).string(), deep};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path.size());
        EXPECT_EQ(current_dir_in_child([&] { return chdir(path.c_str()) == 0; }), path);
    }
}

TEST_F(FileTree, CurrentDirectoryThatNoLongerExistsGivesTheEmptyText) {
    std::string gone = root_ + "/gone";
    fs::create_directory(gone);
    // The order matters: the child first enters the directory and then removes it, which Linux
    // permits for an empty directory that is in use.
    EXPECT_EQ(current_dir_in_child([&] { return chdir(gone.c_str()) == 0 && rmdir(gone.c_str()) == 0; }),
              "");
}

}  // namespace
