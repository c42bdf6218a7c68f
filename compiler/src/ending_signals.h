// SIGINT, SIGTERM and SIGHUP end qxc as they end any program, but the
// temporaries it made go first, and a tool or program it is waiting for
// gets the signal too.
#ifndef QXC_ENDING_SIGNALS_H
#define QXC_ENDING_SIGNALS_H

#include <sys/types.h>

#include <string>

namespace qxc {

// Installs the handlers (a signal ignored when qxc starts stays ignored).
void catch_ending_signals();

// A file or directory to remove should qxc end early; directories go
// after the files in them.
void remove_if_ended(const std::string& path, bool directory);
// The path is kept after all, or removed already (its latest listing).
void forget_temporary(const std::string& path);
// Removes the path now and forgets it.
void remove_temporary(const std::string& path, bool directory);
// Removes every temporary still listed.
void remove_temporaries();

// Starts a child with the signals as a new program has them; until
// child_finished, an ending signal is passed on to it instead of ending
// qxc. It gets the environment given, or qxc's own. 0 on success,
// otherwise the error number.
int spawn_child(pid_t& pid, char* const argv[], char* const environment[] = nullptr);
void child_finished();

// The ending signal that came while a child ran, or 0.
int ending_signal();
// Removes the temporaries and ends qxc by that signal.
[[noreturn]] void end_by_signal(int signal);

}  // namespace qxc

#endif
