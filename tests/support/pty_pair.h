// A pseudo-terminal pair with an ordinary terminal's settings, for unit
// tests that need standard input to be a terminal.
#ifndef RTLIB_TESTS_PTY_PAIR_H
#define RTLIB_TESTS_PTY_PAIR_H

#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace rt_test {

inline termios normal_terminal_settings() {
    termios t{};
    t.c_iflag = ICRNL | IXON | IUTF8;
    t.c_oflag = OPOST | ONLCR;
    t.c_cflag = CS8 | CREAD | B38400;
    t.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE | IEXTEN;
    t.c_cc[VINTR] = 3;
    t.c_cc[VQUIT] = 28;
    t.c_cc[VERASE] = 127;
    t.c_cc[VKILL] = 21;
    t.c_cc[VEOF] = 4;
    t.c_cc[VMIN] = 1;
    t.c_cc[VSUSP] = 26;
    return t;
}

struct PtyPair {
    int master = -1;
    int slave = -1;

    explicit PtyPair(unsigned short rows = 24, unsigned short cols = 80) {
        termios t = normal_terminal_settings();
        winsize size{rows, cols, 0, 0};
        openpty(&master, &slave, nullptr, &t, &size);
    }
    ~PtyPair() {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    termios settings() const {
        termios t{};
        tcgetattr(master, &t);
        return t;
    }
    void type(const std::string& keys) const {
        (void)!write(master, keys.data(), keys.size());
    }
};

// Waits until the bytes typed on the master can be read on the slave.
inline void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

}  // namespace rt_test

#endif
