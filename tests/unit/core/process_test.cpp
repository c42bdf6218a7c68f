// Start-up state: the process record, the handles and the x87 unit.
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/x87.h"
#include "rtlib/core.h"
#include "support/child_process.h"

namespace {

TEST(RuntimeInit, RecordsArgumentsAndResetsTheX87Unit) {
    char arg0[] = "./prog", arg1[] = "one";
    char* argv[] = {arg0, arg1, nullptr};
    char env0[] = "USER=quelbrix";
    char* envp[] = {env0, nullptr};
    rt::x87::set_control_word(0x0F7F);  // truncating, as a caller might leave it
    runtime_init(2, argv, envp);
    EXPECT_EQ(rt::x87::control_word(), 0x037F);
    EXPECT_EQ(arg_count, 2);
    EXPECT_EQ(arg_vector, argv);
    EXPECT_EQ(env_vector, envp);
    EXPECT_EQ(process_id, getpid());
    EXPECT_EQ(stdin_handle, 0);
    EXPECT_EQ(stdout_handle, 1);
    EXPECT_EQ(stderr_handle, 2);
    // Integer results of float expressions round to nearest, ties to even.
    EXPECT_EQ(rt::x87::to_int32(2.5L), 2);
    EXPECT_EQ(rt::x87::to_int32(3.5L), 4);
    EXPECT_EQ(rt::x87::to_int32(-2.5L), -2);
}

TEST(ExitProcess, TheKernelKeepsTheLowEightBitsOfTheStatus) {
    for (auto [status, seen] : {std::pair{0, 0}, std::pair{7, 7}, std::pair{256, 0}, std::pair{258, 2}}) {
        auto result = rt_test::run_in_child([status = status]() -> int { exit_process(status); });
        EXPECT_EQ(result.exit_status, seen) << status;
    }
}

}  // namespace
