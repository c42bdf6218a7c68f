/*
 * Runs the qxc executable as a child process and collects both of its output streams and the way
 * it ended. start_qxc forks and returns the pid with two pipe read ends; finish_qxc drains them
 * against a deadline, closes them and reaps the child, so it is called once for each process
 * started. Calling the two separately lets a test act on the child while it runs; run_qxc joins
 * them. ScratchDir is independent of this and owns a temporary directory for the files involved.
 */
#include "qxc_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qxc_test {

QxcProcess start_qxc(const QxcCommand& command) {
    QxcProcess process;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return process;
    process.pid = fork();
    if (process.pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
        int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        // Ignored signals and the blocked mask both survive exec, so whatever the test process had
        // set is undone here.
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) signal(s, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const auto& [name, value] : command.environment) setenv(name.c_str(), value.c_str(), 1);
        if (command.memory_limit) {
            rlimit limit{command.memory_limit, command.memory_limit};
            setrlimit(RLIMIT_AS, &limit);
        }
        // 126 tells a failed change of directory from 127, a failed exec. The directory changes
        // before exec, so a relative executable path would be looked up from there.
        if (!command.directory.empty() && chdir(command.directory.c_str()) != 0) _exit(126);
        std::vector<char*> argv = {const_cast<char*>(QXC_EXECUTABLE)};
        for (const std::string& a : command.arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(QXC_EXECUTABLE, argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    process.output = out[0];
    process.errors = err[0];
    return process;
}

QxcOutcome finish_qxc(QxcProcess& process, std::chrono::seconds allowed) {
    QxcOutcome outcome;
    auto deadline = std::chrono::steady_clock::now() + allowed;
    // Both pipes are polled together: if one were read to its end first, a child blocked on the
    // other, full pipe would never finish.
    pollfd fds[2] = {{process.output, POLLIN, 0}, {process.errors, POLLIN, 0}};
    std::string* into[2] = {&outcome.output, &outcome.errors};
    int open_pipes = 2;
    char buffer[65536];
    while (open_pipes > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            outcome.timed_out = true;
            kill(process.pid, SIGKILL);
            break;
        }
        // A timeout or an interrupted poll goes back to the deadline check, which alone decides
        // when to give up.
        if (poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                // poll skips negative descriptors, so a finished stream no longer wakes the loop.
                fds[i].fd = -1;
                --open_pipes;
            }
        }
    }
    // Only the timeout path leaves descriptors open here.
    for (pollfd& f : fds) {
        if (f.fd >= 0) close(f.fd);
    }
    int status = 0;
    // Reaps the child on both paths; after a timeout, signal reports SIGKILL.
    waitpid(process.pid, &status, 0);
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    return outcome;
}

QxcOutcome run_qxc(const QxcCommand& command) {
    QxcProcess process = start_qxc(command);
    return finish_qxc(process);
}

ScratchDir::ScratchDir() {
    char pattern[] = "/tmp/qxc-driver-XXXXXX";
    path_ = mkdtemp(pattern) ? pattern : "";
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::write(const std::string& name, const std::string& bytes, bool executable) const {
    std::string full = path_ + "/" + name;
    std::ofstream(full, std::ios::binary) << bytes;
    if (executable) chmod(full.c_str(), 0755);
    return full;
}

std::string ScratchDir::read(const std::string& name) const {
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ScratchDir::contents() const {
    std::vector<std::string> names;
    std::error_code ignored;
    // Passing the error code to the constructor and to increment makes a failure end the walk
    // instead of throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Drops the directory and its slash, so a nested file is listed as sub/name. Sorting
        // follows because the walk's order is unspecified.
        names.push_back(it->path().string().substr(path_.size() + 1));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qxc_test
