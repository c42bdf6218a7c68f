// While the runtime holds the terminal in raw mode, signals that end or stop
// the program give the terminal back first, and continuing takes it again.
#ifndef RTLIB_TERMINAL_TERMINAL_SIGNALS_H
#define RTLIB_TERMINAL_TERMINAL_SIGNALS_H

namespace rt::term {

// Called once raw settings are in force: takes SIGHUP, SIGINT, SIGQUIT,
// SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU and SIGCONT, except those the program
// was started with ignored. Does nothing when already holding.
void hold_terminal();

// Called once the saved settings are back: every signal gets the action it
// had before hold_terminal.
void release_terminal();

}  // namespace rt::term

#endif
