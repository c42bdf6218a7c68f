/*
 * Builds the fixed settings a terminal starts with, compares two sets of settings and prints one
 * as text. The comparison and the text cover the same fields, so a difference found by the one
 * shows in the other.
 */
#include "harness/terminal_settings.h"

#include <cstdio>
#include <cstring>

namespace e2e {

termios cooked_terminal_settings() {
    termios t;
    // Control characters not set below stay zero, so the byte comparison of c_cc never meets
    // undefined values.
    std::memset(&t, 0, sizeof t);
    t.c_iflag = BRKINT | ICRNL | IXON | IMAXBEL | IUTF8;
    t.c_oflag = OPOST | ONLCR;
    t.c_cflag = CREAD | CS8 | HUPCL;
    t.c_lflag = ISIG | ICANON | IEXTEN | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE;
    t.c_cc[VINTR] = 3;      // Ctrl-C
    t.c_cc[VQUIT] = 28;     // Ctrl-backslash
    t.c_cc[VERASE] = 127;   // DEL
    t.c_cc[VKILL] = 21;     // Ctrl-U
    t.c_cc[VEOF] = 4;       // Ctrl-D
    // VTIME 0 and VMIN 1 matter once line editing is off: a read then blocks until at least one
    // byte is there.
    t.c_cc[VTIME] = 0;
    t.c_cc[VMIN] = 1;
    t.c_cc[VSTART] = 17;    // Ctrl-Q
    t.c_cc[VSTOP] = 19;     // Ctrl-S
    t.c_cc[VSUSP] = 26;     // Ctrl-Z
    t.c_cc[VREPRINT] = 18;  // Ctrl-R
    t.c_cc[VDISCARD] = 15;  // Ctrl-O
    t.c_cc[VWERASE] = 23;   // Ctrl-W
    t.c_cc[VLNEXT] = 22;    // Ctrl-V
    cfsetispeed(&t, B38400);
    cfsetospeed(&t, B38400);
    return t;
}

bool same_terminal_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

std::string describe(const termios& t) {
    // The labels take 31 characters and four 32-bit octal words at most 12 each, 79 in all, so 96
    // bytes are enough.
    char text[96];
    std::snprintf(text, sizeof text, "iflag=%#o oflag=%#o cflag=%#o lflag=%#o cc=",
                  t.c_iflag, t.c_oflag, t.c_cflag, t.c_lflag);
    std::string result = text;
    for (int i = 0; i < NCCS; ++i) {
        result += std::to_string(t.c_cc[i]);
        result += i + 1 < NCCS ? "," : "";
    }
    return result;
}

}  // namespace e2e
