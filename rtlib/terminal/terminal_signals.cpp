// Giving the terminal back when a signal ends or stops a program that holds
// it in raw mode, as full-screen terminal programs do: a signal that ends
// the program restores the saved settings and then ends it by the same
// signal, so the shell sees the usual status; a stop signal restores them
// before stopping, and continuing re-enters the mode the program was in.
// Outside raw mode every signal keeps the action it had.
#include "rtlib/core.h"

#include "core/signal_syscalls.h"
#include "terminal/terminal_signals.h"
#include "terminal/tty_settings.h"

namespace {

using rt::sys::SignalAction;

constexpr int kEndingSignals[] = {rt::sys::kSigHangUp, rt::sys::kSigInterrupt, rt::sys::kSigQuit,
                                  rt::sys::kSigTerminate};
constexpr int kStopSignals[] = {rt::sys::kSigTerminalStop, rt::sys::kSigTerminalInput,
                                rt::sys::kSigTerminalOutput};
constexpr int kHandledSignals[] = {rt::sys::kSigHangUp,        rt::sys::kSigInterrupt,
                                   rt::sys::kSigQuit,          rt::sys::kSigTerminate,
                                   rt::sys::kSigTerminalStop,  rt::sys::kSigTerminalInput,
                                   rt::sys::kSigTerminalOutput, rt::sys::kSigContinue};
constexpr int kHandledCount = sizeof(kHandledSignals) / sizeof(kHandledSignals[0]);

// The action each handled signal had before hold_terminal, and whether the
// runtime took it (a signal the program was started with ignored is left).
constinit SignalAction previous[kHandledCount]{};
constinit bool taken[kHandledCount]{};
constinit bool holding = false;

constexpr uint64_t handled_mask() {
    uint64_t mask = 0;
    for (int signal : kHandledSignals) mask |= rt::sys::signal_bit(signal);
    return mask;
}

int slot_of(int signal) {
    for (int i = 0; i < kHandledCount; ++i) {
        if (kHandledSignals[i] == signal) return i;
    }
    return 0;
}

// The terminal may be touched unless another process group has it in the
// foreground: after "bg", settings written from here would land on the
// shell. A terminal that is not the controlling one has no foreground group.
bool terminal_is_ours() {
    int32_t group = 0;
    if (rt::sys::ioctl(stdin_handle, rt::sys::kTIOCGPGRP, &group) != 0) return true;
    return group == rt::sys::getpgrp();
}

// The handlers never interrupt one another; calls they interrupt go on.
SignalAction action_of(void (*handler)(int)) {
    return SignalAction{handler, rt::sys::kActionRestorer | rt::sys::kActionRestart, rtlib_signal_return,
                        handled_mask()};
}

void set_action(int signal, void (*handler)(int)) {
    SignalAction action = action_of(handler);
    rt::sys::signal_action(signal, &action, nullptr);
}

// Raises signal with its default action: pending while the handler blocks
// it, delivered as soon as it is unblocked.
void raise_by_default(int signal) {
    set_action(signal, rt::sys::kDefaultAction);
    rt::sys::kill(rt::sys::getpid(), signal);
    rt::sys::unblock_signals(rt::sys::signal_bit(signal));
}

void end_by(int signal) {
    if (terminal_is_ours()) rt::term::apply_saved_settings();
    raise_by_default(signal);
    exit_process(128 + signal);  // not reached: the signal has ended the process
}

void continue_in_mode(int) {
    if (terminal_is_ours()) rt::term::apply_mode_in_force();
}

void stop_by(int signal) {
    if (terminal_is_ours()) rt::term::apply_saved_settings();
    raise_by_default(signal);  // the process stops here until continued
    // A stop signal in an orphaned process group is discarded rather than
    // stopping, and then no SIGCONT comes: re-enter the mode here as well.
    if (holding) {
        set_action(signal, stop_by);
    } else {
        rt::sys::signal_action(signal, &previous[slot_of(signal)], nullptr);
    }
    continue_in_mode(0);
}

void (*handler_for(int signal))(int) {
    for (int ending : kEndingSignals) {
        if (signal == ending) return end_by;
    }
    for (int stopping : kStopSignals) {
        if (signal == stopping) return stop_by;
    }
    return continue_in_mode;
}

}  // namespace

namespace rt::term {

void hold_terminal() {
    if (holding) return;
    holding = true;
    for (int i = 0; i < kHandledCount; ++i) {
        int signal = kHandledSignals[i];
        SignalAction action = action_of(handler_for(signal));
        rt::sys::signal_action(signal, &action, &previous[i]);
        taken[i] = !rt::sys::is_ignored(previous[i]);
        if (!taken[i]) rt::sys::signal_action(signal, &previous[i], nullptr);
    }
}

void release_terminal() {
    if (!holding) return;
    holding = false;
    for (int i = 0; i < kHandledCount; ++i) {
        if (taken[i]) rt::sys::signal_action(kHandledSignals[i], &previous[i], nullptr);
        taken[i] = false;
    }
}

}  // namespace rt::term
