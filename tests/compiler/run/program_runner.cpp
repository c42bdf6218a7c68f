/*
 * Turns program text into an executable, runs it and captures the result. The steps go through
 * run_compiled in order: compile to assembly, find the runtime archives, assemble and link into a
 * numbered scratch file, then fork a child with pipes as its standard input and output. The two
 * public functions differ only in the file name and environment they pass. A failure before the
 * run returns early with compiled still false and the reason in diagnostics.
 */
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
    // The lambda runs on the first call only, so later programs share the directory. mkdtemp fills
    // in the X's in place, which is why pattern is a writable array.
    static std::string dir = [] {
        char pattern[] = "/tmp/qxc-test-XXXXXX";
        std::string made = mkdtemp(pattern) ? pattern : "/tmp";
        return made;
    }();
    return dir;
}

void write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    // write may take fewer bytes than asked for, so each round continues from done.
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

RunResult run_compiled(const std::string& file_name, const std::string& source, const std::string& input,
                       const std::vector<std::string>* environment) {
    RunResult result;
    qxc::CompileResult compiled = qxc::compile_source(file_name, source);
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
        // The child must drop its copy of the write end too, or its own standard input would never
        // reach the end.
        close(in_pipe[1]);
        close(out_pipe[0]);
        close(out_pipe[1]);
        signal(SIGPIPE, SIG_DFL);
        if (environment) {
            // The copy owns the bytes that envp points into, so it has to live until execle.
            std::vector<std::string> entries = *environment;
            if (const char* path = getenv("PATH")) entries.push_back(std::string("PATH=") + path);
            std::vector<char*> envp;
            for (std::string& entry : entries) envp.push_back(entry.data());
            envp.push_back(nullptr);
            execle(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr), envp.data());
        }
        execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        // Reached only if exec failed; _exit skips the exit handlers and stream flushing inherited
        // from the test process.
        _exit(127);
    }
    close(in_pipe[0]);
    // While the parent held this end open, the read loop below would never get 0.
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
    // Exit status 3 stays 3; death by signal 11 becomes 139.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    unlink(exe.c_str());
    return result;
}

}  // namespace

RunResult compile_and_run(const std::string& source, const std::string& input) {
    return run_compiled("test.bas", source, input, nullptr);
}

RunResult compile_and_run_in(const std::string& file_name, const std::string& source, const std::string& input,
                             const std::vector<std::string>& environment) {
    return run_compiled(file_name, source, input, &environment);
}

}  // namespace qxc_test
