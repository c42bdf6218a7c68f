/*
 * Starts a program on the slave side of a pseudo-terminal and plays both the user and the terminal
 * on the master side. Nothing is read in the background: the waiting calls loop over pump(), which
 * reads the master, hands the bytes to take_output() for the transcript, the screen model and the
 * cursor answers, and then checks for an exit. notice_exit() sets exit_status_, the flag that ends
 * those loops, and afterwards saves the settings, closes the slave and drains the remaining
 * output. From then on the session only gives out what it has collected.
 */
#include "harness/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "harness/program_start.h"

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// How long one wait for output lasts before the session looks for an exit.
constexpr Millis kPollSlice{10};
// Time allowed for output still in the terminal after the program ended.
constexpr Millis kDrainTime{2000};
// Limit for one whole call of type() or write_to_terminal() while the terminal's input is full.
constexpr Millis kTypingTime{5000};

// The callers ignore the result: the master is non-blocking, so this is just a bounded sleep
// before the next read or write.
int poll_one(int fd, short events, Millis timeout) {
    pollfd p{fd, events, 0};
    return ::poll(&p, 1, static_cast<int>(timeout.count()));
}

// Follows the shell's convention: exit 3 gives 3, and death by SIGKILL (9) gives 128 + 9 = 137.
int decode_status(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Runs in the child between fork and exec: async-signal-safe calls only.
[[noreturn]] void become_program(int slave_fd, const char* directory, const char* stdout_path,
                                 char* const argv[], char* const envp[]) {
    ::setsid();
    ::ioctl(slave_fd, TIOCSCTTY, 0);
    ::dup2(slave_fd, 0);
    ::dup2(slave_fd, 1);
    ::dup2(slave_fd, 2);
    // The child can report trouble only through its exit status: 126 for the directory or the
    // output file, 127 when execve returns.
    if (::chdir(directory) != 0) ::_exit(126);
    // Opened after chdir, so a relative path counts from the working directory. Only descriptor 1
    // is replaced; 0 and 2 stay on the terminal.
    if (stdout_path[0] != '\0') {
        int out = ::open(stdout_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0) ::_exit(126);
        ::dup2(out, 1);
    }
    clear_inherited_state();
    ::execve(argv[0], argv, envp);
    ::_exit(127);
}

}  // namespace

std::vector<std::string> default_environment() {
    return {"TERM=xterm", "USER=quelbrix", "HOME=/tmp", "PATH=/usr/bin:/bin", "LANG=C"};
}

// The screen model gets the same size as the window in start(), so its line wraps and cursor
// answers match what the program is told.
PtySession::PtySession(Options options)
    : answer_queries_(options.answer_cursor_queries), screen_(options.rows, options.columns) {
    start(options);
}

PtySession::~PtySession() {
    // Once exit_status_ is set the process has been reaped and its number may belong to another
    // one, so it must not be signalled. Otherwise the kill is followed by a blocking waitpid, so
    // no zombie stays behind.
    if (pid_ > 0 && !exit_status_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (slave_fd_ >= 0) ::close(slave_fd_);
    if (master_fd_ >= 0) ::close(master_fd_);
}

void PtySession::start(const Options& options) {
    namespace fs = std::filesystem;
    const fs::path program = fs::absolute(options.program);
    // Checked before the fork, because afterwards a failed exec would show only as exit status
    // 127.
    if (::access(program.c_str(), X_OK) != 0) {
        throw std::runtime_error("no executable program at " + program.string());
    }
    fs::path directory = program.parent_path();
    if (!options.working_directory.empty()) {
        directory = fs::absolute(options.working_directory);
        // Compares the directories themselves, not their spelling, so the executable is not copied
        // onto itself when two paths lead to the same place.
        if (!fs::equivalent(directory, program.parent_path())) {
            fs::copy_file(program, directory / program.filename(),
                          fs::copy_options::overwrite_existing);
        }
    }

    initial_settings_ = cooked_terminal_settings();
    winsize window{};
    window.ws_row = static_cast<unsigned short>(options.rows);
    window.ws_col = static_cast<unsigned short>(options.columns);
    // Both descriptors are then made close-on-exec, so the program keeps only the duplicates on 0,
    // 1 and 2. The master becomes non-blocking, which lets the read loops stop when no output is
    // left.
    if (::openpty(&master_fd_, &slave_fd_, nullptr, &initial_settings_, &window) != 0) {
        throw std::runtime_error(std::string("openpty failed: ") + std::strerror(errno));
    }
    ::fcntl(master_fd_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_fd_, F_SETFD, FD_CLOEXEC);
    ::fcntl(master_fd_, F_SETFL, ::fcntl(master_fd_, F_GETFL) | O_NONBLOCK);

    // Everything the child needs is prepared before the fork.
    std::vector<std::string> argv_texts{"./" + program.filename().string()};
    // A modifiable copy, since execve takes char* arrays. It is a local of start(), so it lives
    // until the child has called execve.
    std::vector<std::string> env_texts = options.environment;
    std::vector<char*> argv = pointers_to(argv_texts);
    std::vector<char*> envp = pointers_to(env_texts);
    const std::string directory_text = directory.string();

    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    // become_program() does not return, so only the parent leaves the constructor.
    if (pid_ == 0) {
        become_program(slave_fd_, directory_text.c_str(), options.stdout_path.c_str(),
                       argv.data(), envp.data());
    }
}

void PtySession::take_output(const char* bytes, std::size_t count) {
    transcript_.append(bytes, count);
    // Bytes go through the screen one at a time so that each answer gives the cursor at the point
    // of its query. If "ab", a query and "cd" arrive in one read, the answer is column 3, not 5.
    for (std::size_t i = 0; i < count; ++i) {
        if (!screen_.put(bytes[i])) continue;
        ++queries_seen_;
        // Queries found while draining after the exit are counted but not answered, as nobody is
        // left to read the answer.
        if (answer_queries_ && !exit_status_) {
            write_to_terminal(screen_.cursor_report());
            ++queries_answered_;
        }
    }
}

// Unlike type(), this does not pump while it waits: it runs inside take_output(), and reading here
// would put later bytes on the screen before the rest of the current chunk.
void PtySession::write_to_terminal(std::string_view bytes) {
    const auto deadline = Clock::now() + kTypingTime;
    while (!bytes.empty()) {
        const ssize_t n = ::write(master_fd_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR) && Clock::now() < deadline) {
            poll_one(master_fd_, POLLOUT, kPollSlice);
        } else {
            ADD_FAILURE() << "could not write " << bytes.size() << " bytes to the terminal";
            return;
        }
    }
}

void PtySession::pump(Millis max_wait) {
    if (exit_status_) return;
    // max_wait limits only the wait for the first byte, and is itself cut to one slice so that an
    // exit is noticed soon.
    poll_one(master_fd_, POLLIN, std::min(max_wait, kPollSlice));
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(master_fd_, buffer, sizeof buffer)) > 0) {
        take_output(buffer, static_cast<std::size_t>(n));
    }
    notice_exit();
}

void PtySession::notice_exit() {
    int status = 0;
    // With WNOHANG the result is 0 while the program still runs.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return;
    exit_status_ = decode_status(status);
    ::tcgetattr(slave_fd_, &settings_at_exit_);
    // With the last slave descriptor closed, the master reports the end of
    // the output (EIO) once every byte the program wrote has been read.
    ::close(slave_fd_);
    slave_fd_ = -1;
    collect_remaining_output();
}

void PtySession::collect_remaining_output() {
    const auto deadline = Clock::now() + kDrainTime;
    char buffer[4096];
    // A background process that still holds the slave open keeps the end of output from showing,
    // so the drain needs its own deadline.
    while (Clock::now() < deadline) {
        poll_one(master_fd_, POLLIN, kPollSlice * 10);
        const ssize_t n = ::read(master_fd_, buffer, sizeof buffer);
        if (n > 0) {
            take_output(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            return;
        }
    }
}

void PtySession::type(std::string_view keys) {
    pump(Millis{0});  // queries already asked are answered before the keys
    if (exit_status_) {
        ADD_FAILURE() << "typed into a program that has already ended";
        return;
    }
    const auto deadline = Clock::now() + kTypingTime;
    while (!keys.empty()) {
        const ssize_t n = ::write(master_fd_, keys.data(), keys.size());
        if (n > 0) {
            keys.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR) && Clock::now() < deadline) {
            // A plain wait could deadlock: a program blocked on writing output does not read its
            // input until the master is drained.
            pump(kPollSlice);  // the program may be waiting for its output to be read
        } else {
            ADD_FAILURE() << "could not type " << keys.size() << " more bytes";
            return;
        }
    }
}

std::optional<std::size_t> PtySession::wait_for_text(std::string_view text, Millis timeout,
                                                     std::size_t from) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // The search comes before the exit and time checks, so text that arrived with the last
        // output is still found. It starts again at from each time, which also finds text split
        // between two reads.
        if (from <= transcript_.size()) {
            const std::size_t at = transcript_.find(text, from);
            if (at != std::string::npos) return at + text.size();
        }
        if (exit_status_ || Clock::now() >= deadline) return std::nullopt;
        pump(kPollSlice);
    }
}

std::optional<int> PtySession::wait_exit(Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!exit_status_ && Clock::now() < deadline) pump(kPollSlice);
    // Pumping drains the output in the same call that sets the status, so with a value here the
    // transcript has been collected too.
    return exit_status_;
}

void PtySession::pump_for(Millis duration) {
    const auto deadline = Clock::now() + duration;
    while (!exit_status_ && Clock::now() < deadline) pump(kPollSlice);
}

bool PtySession::wait_for_raw_mode(Millis timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!exit_status_ && Clock::now() < deadline) {
        // The slave descriptor shows the settings the program has changed, since both refer to the
        // same terminal.
        if ((current_settings().c_lflag & ICANON) == 0) {
            // This settling time comes on top of the time-out, and the result is true even if the
            // program ends during it.
            pump_for(Millis{200});
            return true;
        }
        pump_for(Millis{10});
    }
    return false;
}

termios PtySession::current_settings() const {
    // After the exit the slave is closed, so the copy saved by notice_exit() is returned.
    if (slave_fd_ < 0) return settings_at_exit_;
    termios now{};
    ::tcgetattr(slave_fd_, &now);
    return now;
}

}  // namespace e2e
