// A save that is killed or stopped part-way leaves the old file and nothing
// else: the new content has no name until it is complete. A write past the
// file-size limit is a failed save, not the end of the program.
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <string>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "support/child_process.h"
#include "unit/system/stream_test_dir.h"

namespace {

constexpr char kOldContent[] = "the old file, which must survive";

// From here on the process meets `action` at system call nr, when the call's
// second argument has all bits of flags set (any call for flags 0).
void on_system_call(int nr, uint32_t action, uint32_t flags = 0) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(nr), 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, flags),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, flags, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{sizeof filter / sizeof filter[0], filter};
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

class FileSaveInterrupted : public stream_test::TestDir {
protected:
    void SetUp() override {
        stream_test::TestDir::SetUp();
        write_file("out", kOldContent);
        out_ = path("out");
    }
    // Saves a long text in a child prepared by setup; the child's exit
    // status is 0 for a save that succeeded, else the error number.
    rt_test::ChildResult save_in_child(const std::function<void()>& setup) {
        return rt_test::run_in_child([&] {
            DynString s = stream_test::prepared_string();
            std::string text(5000, 'n');
            string_assign(text.data(), &s, static_cast<int32_t>(text.size()));
            setup();
            int32_t result = file_save(&s, out_.c_str());
            return result < 0 ? -result : 0;
        });
    }
    void expect_only_the_old_file() {
        EXPECT_EQ(read_file("out"), kOldContent);
        EXPECT_EQ(names(), std::vector<std::string>{"out"}) << "a work file was left behind";
    }
    std::string out_;
};

TEST_F(FileSaveInterrupted, KilledWhileWritingOrFlushingLeavesNothingBehind) {
    for (int nr : {SYS_write, SYS_fsync}) {
        SCOPED_TRACE(nr);
        auto result = save_in_child([nr] { on_system_call(nr, SECCOMP_RET_KILL_PROCESS); });
        EXPECT_EQ(result.signal, SIGSYS);
        expect_only_the_old_file();
    }
}

TEST_F(FileSaveInterrupted, PastTheFileSizeLimitTheSaveFailsWithEfbig) {
    auto result = save_in_child([] {
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(result.signal, 0) << "ended by SIGXFSZ";
    EXPECT_EQ(result.exit_status, 27);  // EFBIG
    expect_only_the_old_file();
}

TEST_F(FileSaveInterrupted, TheProgramsOwnFileSizeSignalHandlingComesBack) {
    auto result = rt_test::run_in_child([&] {
        signal(SIGXFSZ, SIG_IGN);
        DynString s = stream_test::prepared_string();
        file_save(&s, out_.c_str());
        bool ignored_after = signal(SIGXFSZ, SIG_DFL) == SIG_IGN;
        file_save(&s, out_.c_str());
        bool default_after = signal(SIGXFSZ, SIG_DFL) == SIG_DFL;
        return ignored_after && default_after ? 0 : 1;
    });
    EXPECT_EQ(result.exit_status, 0);
}

// Where the file system has no unnamed files (O_TMPFILE fails with
// EOPNOTSUPP), or the unnamed file cannot be named (no /proc and no
// privilege: linkat fails with ENOENT), the save goes through a named work
// file and still replaces the old file.
TEST_F(FileSaveInterrupted, WithoutUnnamedFilesANamedWorkFileIsUsed) {
    constexpr uint32_t kTmpFileFlag = 020000000;
    const std::function<void()> setups[] = {
        [] { on_system_call(SYS_open, SECCOMP_RET_ERRNO | EOPNOTSUPP, kTmpFileFlag); },
        [] { on_system_call(SYS_linkat, SECCOMP_RET_ERRNO | ENOENT); },
    };
    for (const auto& setup : setups) {
        write_file("out", kOldContent);
        auto result = save_in_child(setup);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(read_file("out"), std::string(5000, 'n'));
        EXPECT_EQ(names(), std::vector<std::string>{"out"});
    }
}

}  // namespace
