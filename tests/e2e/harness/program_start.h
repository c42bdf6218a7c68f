// What the harness's two ways of starting a program (in a pseudo-terminal
// session and as a redirected command) share.
#ifndef E2E_HARNESS_PROGRAM_START_H
#define E2E_HARNESS_PROGRAM_START_H

#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace e2e {

// The texts as exec wants them: pointers into them, ended by a null.
inline std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the child just before exec (async-signal-safe calls only): the
// program inherits no descriptor beyond 0-2, no ignored or caught signal
// and no blocked one, whatever the test process has set up.
inline void clear_inherited_state() {
    ::close_range(3, ~0U, 0);
    for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace e2e

#endif
