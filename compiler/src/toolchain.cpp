/*
 * Turns assembly text into an executable by writing it to a private temporary directory and
 * running as and then ld on it as child processes. find_runtime supplies the archives that the
 * link step needs. Each tool goes through run_tool, which adds the environment and the signal
 * check to run_program's plain start and wait. Temporaries are registered for removal before they
 * are written, so a signal that ends qxc midway does not leave them behind.
 */
#include "toolchain.h"

#include <fcntl.h>
#include <limits.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ending_signals.h"

namespace qxc {
namespace {

bool is_file(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string executable_dir() {
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so one byte of the buffer is kept back for it.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    buffer[n] = '\0';
    std::string path(buffer);
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool archives_in(const std::string& dir, RuntimeArchives& archives) {
    RuntimeArchives found{dir + "/librtlib_start.a", dir + "/librtlib.a", dir + "/librtlib_freestanding.a"};
    // The caller's archives are assigned only when all three files exist; a directory with some of
    // them counts as a miss and changes nothing.
    if (!is_file(found.start) || !is_file(found.runtime) || !is_file(found.freestanding)) return false;
    archives = found;
    return true;
}

// qxc's environment with the C library told to put the heap in huge
// pages: as and ld allocate a small piece for each instruction, symbol and
// relocation, and on a long program the faults on fresh pages are a third
// of their time. A tunables setting of the user's own is kept.
std::vector<std::string> tool_environment() {
    std::vector<std::string> variables;
    std::string tunables = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1";
    for (char** e = environ; *e; ++e) {
        // 15 is the length of "GLIBC_TUNABLES=". Tunables are separated by colons, so a user's
        // "GLIBC_TUNABLES=a=1" becomes "GLIBC_TUNABLES=a=1:glibc.malloc.hugetlb=1".
        if (std::strncmp(*e, "GLIBC_TUNABLES=", 15) != 0) variables.emplace_back(*e);
        else if (std::strstr(*e, "glibc.malloc.hugetlb=")) tunables = *e;
        else tunables = std::string(*e) + ":glibc.malloc.hugetlb=1";
    }
    variables.push_back(tunables);
    return variables;
}

// Runs as or ld; a signal that came meanwhile ends qxc once the tool has
// ended, with its temporaries removed.
bool run_tool(const std::vector<std::string>& argv, std::string& error) {
    static const std::vector<std::string> variables = tool_environment();
    // These pointers lead into the strings of variables, which must therefore be built first and
    // stay unchanged. Both are static, so the environment is put together once and serves as and
    // ld alike.
    static const std::vector<char*> environment = [] {
        std::vector<char*> pointers;
        for (const std::string& v : variables) pointers.push_back(const_cast<char*>(v.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }();
    int status = run_program(argv, environment.data());
    // Saved at once, since the calls that follow may overwrite errno before the message is made.
    int spawn_error = errno;
    if (int signal = ending_signal()) end_by_signal(signal);
    // A tool that ran and failed leaves error untouched; assemble_and_link takes an empty error as
    // the sign to supply its own message.
    if (status >= 0) return status == 0;
    error = "cannot run '" + argv[0] + "': " +
            (spawn_error == ENOENT ? std::string("not found; install binutils") : std::strerror(spawn_error));
    return false;
}

bool write_file(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose writes out what is still buffered, so a full disk may show only here. It comes before
    // ok in the test so that the file is closed after a short write too.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool find_runtime(RuntimeArchives& archives, std::string& searched) {
    // The installed place is tried first, and it is relative to the executable, so an installed
    // tree can be moved as a whole.
    std::vector<std::string> places = {executable_dir() + "/../" QXC_INSTALL_LIBDIR};
#ifdef QXC_BUILD_RUNTIME_DIR
    places.push_back(QXC_BUILD_RUNTIME_DIR);
#endif
    for (const std::string& dir : places) {
        if (archives_in(dir, archives)) return true;
        searched += (searched.empty() ? "" : ", ") + dir;
    }
    return false;
}

int run_program(const std::vector<std::string>& argv, char* const environment[]) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end in a null pointer. Its other entries point into argv's strings,
    // which outlive the call.
    args.push_back(nullptr);
    pid_t pid;
    if (int error = spawn_child(pid, args.data(), environment)) {
        errno = error;
        return -1;
    }
    int status = 0;
    int waited;
    // A signal handler can interrupt the wait while the child still runs; waiting again keeps its
    // status from being lost.
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    child_finished();
    if (waited < 0) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // The shell's convention: a tool killed by signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

bool assemble_and_link(const std::string& assembly, const std::string& output, const RuntimeArchives& archives,
                       bool debug, std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir_template = std::string(tmp && *tmp ? tmp : "/tmp") + "/qxc-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, zero-terminated copy.
    std::vector<char> dir_name(dir_template.begin(), dir_template.end());
    dir_name.push_back('\0');
    if (!mkdtemp(dir_name.data())) {
        // 11 is the length of "/qxc-XXXXXX"; cutting it off leaves just the parent directory, such
        // as "/tmp".
        error = "cannot create a temporary directory in " + dir_template.substr(0, dir_template.size() - 11);
        return false;
    }
    std::string dir(dir_name.data());
    std::string source = dir + "/program.s";
    std::string object = dir + "/program.o";
    remove_if_ended(dir, true);
    remove_if_ended(source, false);
    remove_if_ended(object, false);
    bool ok = false;
    if (!write_file(source, assembly)) {
        error = "cannot write " + source;
    } else {
        std::vector<std::string> as = {"as", "--64", "-o", object, source};
        // The line table comes from the .loc directives in the code itself.
        (void)debug;
        if (!run_tool(as, error)) {
            if (error.empty())
                error = "the assembler failed on the generated code (a compiler fault; please report it)";
        } else {
            // No page of padding between code and data: the programs are
            // small, and the separation buys them nothing.
            std::vector<std::string> ld = {"ld", "-static", "-nostdlib", "-z", "noseparate-code", "-e", "start",
                                           "--gc-sections",
                                           "-o", output, object, "--start-group", archives.start,
                                           archives.runtime, archives.freestanding, "--end-group"};
            // A half-written executable goes too.
            remove_if_ended(output, false);
            ok = run_tool(ld, error);
            // ld has finished, so the output is no longer a temporary: a signal from here on must
            // not remove a finished executable.
            forget_temporary(output);
            if (!ok && error.empty()) error = "ld could not link " + output + " (its reason is above)";
        }
    }
    // Reached on success and failure alike. The files go before the directory, which can be
    // removed only when empty.
    remove_temporary(source, false);
    remove_temporary(object, false);
    remove_temporary(dir, true);
    return ok;
}

}  // namespace qxc
