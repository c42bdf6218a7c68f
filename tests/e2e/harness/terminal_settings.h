// The terminal settings a session starts with, and how tests compare them.
#ifndef E2E_HARNESS_TERMINAL_SETTINGS_H
#define E2E_HARNESS_TERMINAL_SETTINGS_H

#include <termios.h>

#include <string>

namespace e2e {

// A normal interactive terminal, spelled out so that results do not depend on
// the machine: line editing, echo, signal keys, CR to NL on input and NL to
// CR NL on output, the usual control keys.
termios cooked_terminal_settings();

// True when flags and control characters are all the same.
bool same_terminal_settings(const termios& a, const termios& b);

// The four flag words and the control characters, for failure messages.
std::string describe(const termios& settings);

}  // namespace e2e

#endif
