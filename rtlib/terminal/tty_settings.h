// The terminal settings records of the mode switch, applied from outside it:
// the signal handlers that give the terminal back use these. Both are single
// ioctl calls on standard input, safe inside a signal handler.
#ifndef RTLIB_TERMINAL_TTY_SETTINGS_H
#define RTLIB_TERMINAL_TTY_SETTINGS_H

namespace rt::term {

// The settings saved at the first switch.
void apply_saved_settings();

// The settings of the mode in force: raw when TtyMode is 0, else the saved.
void apply_mode_in_force();

}  // namespace rt::term

#endif
