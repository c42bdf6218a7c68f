/*
 * Cleans up temporary files and passes signals on when SIGINT, SIGTERM or SIGHUP arrives. A fixed
 * table of paths and the running child's pid are shared with the handler, so the ordinary
 * functions block these signals around each change. With a child running the handler only forwards
 * the signal; otherwise it removes the listed paths and dies of that signal. A caller pairs
 * spawn_child with child_finished, then can ask ending_signal whether one came meanwhile.
 */
#include "ending_signals.h"

#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace qxc {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Read by the handler: changed only with the signals blocked.
struct Temporary {
    bool used;
    bool directory;
    // A fixed array, so the handler can use the path without allocating.
    char path[PATH_MAX];
};
Temporary temporaries[8];
volatile sig_atomic_t running_child = 0;
volatile sig_atomic_t received = 0;

void block_ending_signals(sigset_t& previous) {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEndingSignals) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, &previous);
}

void restore_mask(const sigset_t& previous) { sigprocmask(SIG_SETMASK, &previous, nullptr); }

// Must run with the ending signals blocked, as they are inside the handler. Files go first because
// rmdir takes only empty directories, and directories go from the last slot down.
void remove_listed() {
    for (Temporary& t : temporaries) {
        if (t.used && !t.directory) unlink(t.path);
    }
    for (int i = static_cast<int>(sizeof temporaries / sizeof temporaries[0]) - 1; i >= 0; --i) {
        if (temporaries[i].used && temporaries[i].directory) rmdir(temporaries[i].path);
    }
    for (Temporary& t : temporaries) t.used = false;
}

[[noreturn]] void die_of(int signal) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    // Inside the handler the signal is still blocked, so without this raise would leave it pending
    // and _exit would end the process with a plain status, 143 for SIGTERM (15).
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    _exit(128 + signal);
}

// Only async-signal-safe calls here.
void on_ending_signal(int signal) {
    // The interrupted code may be about to read errno, which kill can change.
    int saved_errno = errno;
    received = signal;
    if (running_child > 0) {
        // The child ends (or not) in its own way; qxc goes on when it has.
        kill(static_cast<pid_t>(running_child), signal);
        errno = saved_errno;
        return;
    }
    remove_listed();
    die_of(signal);
}

}  // namespace

void catch_ending_signals() {
    for (int s : kEndingSignals) {
        struct sigaction old {};
        // A signal ignored from the start, as SIGHUP is under nohup, stays ignored.
        if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = on_ending_signal;
        sigemptyset(&action.sa_mask);
        // Holds back the other ending signals, so one cleanup can't interrupt another.
        for (int other : kEndingSignals) sigaddset(&action.sa_mask, other);
        sigaction(s, &action, nullptr);
    }
}

void remove_if_ended(const std::string& path, bool directory) {
    // The path and its closing null must fit the slot; a longer path is not listed, nor is one
    // that finds all slots taken.
    if (path.size() >= PATH_MAX) return;
    sigset_t previous;
    block_ending_signals(previous);
    for (Temporary& t : temporaries) {
        if (t.used) continue;
        std::memcpy(t.path, path.c_str(), path.size() + 1);
        t.directory = directory;
        t.used = true;
        break;
    }
    restore_mask(previous);
}

void forget_temporary(const std::string& path) {
    sigset_t previous;
    block_ending_signals(previous);
    for (int i = static_cast<int>(sizeof temporaries / sizeof temporaries[0]) - 1; i >= 0; --i) {
        if (temporaries[i].used && path == temporaries[i].path) {
            temporaries[i].used = false;
            break;
        }
    }
    restore_mask(previous);
}

void remove_temporary(const std::string& path, bool directory) {
    if (directory) rmdir(path.c_str());
    else unlink(path.c_str());
    // Forgotten only after removal: a signal between the two just tries the removal again,
    // harmlessly.
    forget_temporary(path);
}

void remove_temporaries() {
    sigset_t previous;
    block_ending_signals(previous);
    remove_listed();
    restore_mask(previous);
}

int spawn_child(pid_t& pid, char* const argv[], char* const environment[]) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // The child starts with nothing blocked and the default action for each signal, except those
    // ignored here, which it goes on ignoring.
    for (int s : kEndingSignals) {
        struct sigaction current {};
        if (sigaction(s, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) sigaddset(&defaults, s);
    }
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Blocked from the start until the child is known, so a signal between
    // the two is passed on rather than leaving the child running alone.
    sigset_t previous;
    block_ending_signals(previous);
    // Gives 0 or an error number directly, not through errno; a null environment means this
    // process's own.
    int error = posix_spawnp(&pid, argv[0], nullptr, &attributes, argv, environment ? environment : environ);
    if (error == 0) running_child = pid;
    restore_mask(previous);
    posix_spawnattr_destroy(&attributes);
    return error;
}

void child_finished() {
    sigset_t previous;
    block_ending_signals(previous);
    // Belongs after the child has been waited for; until then signals go to its pid instead of
    // ending this process.
    running_child = 0;
    restore_mask(previous);
}

// The latest signal caught, or 0 if none.
int ending_signal() { return received; }

void end_by_signal(int signal) {
    sigset_t previous;
    block_ending_signals(previous);
    remove_listed();
    die_of(signal);
}

}  // namespace qxc
