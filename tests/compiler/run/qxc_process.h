// qxc run as a user runs it, as a process of its own: its arguments, its
// working directory, environment and memory limit in; its output, standard
// error and the way it ended out. A scratch directory holds each test's files.
#ifndef QXC_TESTS_QXC_PROCESS_H
#define QXC_TESTS_QXC_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qxc_test {

struct QxcCommand {
    std::vector<std::string> arguments;  // after the program name
    std::string directory;               // where it runs
    std::vector<std::pair<std::string, std::string>> environment;  // set on top of this process's
    uint64_t memory_limit = 0;                                      // bytes of address space; 0: none
};

struct QxcProcess {
    pid_t pid = -1;
    int output = -1;  // its standard output, read end
    int errors = -1;  // its standard error, read end
};

struct QxcOutcome {
    int status = -1;  // exit status, -1 when a signal ended it
    int signal = 0;   // the signal that ended it
    bool timed_out = false;  // killed after the time allowed (or its output stayed open)
    std::string output;
    std::string errors;
};

// Starts qxc with the ending signals at their defaults.
QxcProcess start_qxc(const QxcCommand& command);
// Reads its output and standard error to their ends, then waits for it.
QxcOutcome finish_qxc(QxcProcess& process, std::chrono::seconds allowed = std::chrono::seconds(60));
QxcOutcome run_qxc(const QxcCommand& command);

// A fresh directory under /tmp, removed with everything in it on destruction.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file in the directory; its full path.
    std::string write(const std::string& name, const std::string& bytes, bool executable = false) const;
    std::string read(const std::string& name) const;
    // The names of every file and directory below it, sorted.
    std::vector<std::string> contents() const;

private:
    std::string path_;
};

}  // namespace qxc_test

#endif
