#include "program_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "compile.h"
#include "toolchain.h"

namespace qxc_test {
namespace {

// A scratch directory for the executables, removed at exit.
std::string scratch_dir() {
    static std::string dir = [] {
        char pattern[] = "/tmp/qxc-test-XXXXXX";
        std::string made = mkdtemp(pattern) ? pattern : "/tmp";
        return made;
    }();
    return dir;
}

void write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

RunResult compile_and_run(const std::string& source, const std::string& input) {
    RunResult result;
    qxc::CompileResult compiled = qxc::compile_source("test.bas", source);
    if (!compiled.ok) {
        result.diagnostics = compiled.diagnostics;
        return result;
    }
    qxc::RuntimeArchives archives;
    std::string searched;
    if (!qxc::find_runtime(archives, searched)) {
        result.diagnostics = "runtime archives not found in " + searched;
        return result;
    }
    static int counter = 0;
    std::string exe = scratch_dir() + "/program" + std::to_string(++counter);
    std::string error;
    if (!qxc::assemble_and_link(compiled.assembly, exe, archives, false, error)) {
        result.diagnostics = error;
        return result;
    }
    result.compiled = true;

    int in_pipe[2], out_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        close(in_pipe[0]);
        close(in_pipe[1]);
        close(out_pipe[0]);
        close(out_pipe[1]);
        signal(SIGPIPE, SIG_DFL);
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in_pipe[0]);
    close(out_pipe[1]);
    // Small inputs fit the pipe; the program sees end of input after them.
    write_all(in_pipe[1], input);
    close(in_pipe[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(out_pipe[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, static_cast<size_t>(n));
    close(out_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    unlink(exe.c_str());
    return result;
}

}  // namespace qxc_test
