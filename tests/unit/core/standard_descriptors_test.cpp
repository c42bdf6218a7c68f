// A standard descriptor that is closed at start-up is taken by /dev/null, so
// a file the program opens later never lands on a console handle.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "rtlib/core.h"
#include "support/child_process.h"

namespace {

bool is_dev_null(int fd) {
    struct stat seen, null_device;
    return fstat(fd, &seen) == 0 && stat("/dev/null", &null_device) == 0 &&
           S_ISCHR(seen.st_mode) && seen.st_rdev == null_device.st_rdev;
}

class ClosedAtStart : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(ClosedAtStart, TakenByDevNullBeforeAnyFileIsOpened) {
    const std::vector<int> closed = GetParam();
    auto result = rt_test::run_in_child([&] {
        for (int fd : closed) close(fd);
        char* argv[] = {nullptr};
        runtime_init(0, argv, argv);
        for (int fd : closed) {
            if (!is_dev_null(fd)) return 10 + fd;
        }
        int file = open("/proc/self/exe", O_RDONLY);
        return file > 2 ? 0 : 20 + file;
    });
    EXPECT_EQ(result.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ClosedAtStart,
                         ::testing::Values(std::vector<int>{0}, std::vector<int>{1},
                                           std::vector<int>{2}, std::vector<int>{0, 1, 2}));

TEST(OpenAtStart, StandardDescriptorsAreLeftAsTheyAre) {
    auto result = rt_test::run_in_child([] {
        char* argv[] = {nullptr};
        runtime_init(0, argv, argv);
        return is_dev_null(0) && !is_dev_null(1) ? 0 : 1;  // the harness's /dev/null and pipe
    });
    EXPECT_EQ(result.exit_status, 0);
}

}  // namespace
