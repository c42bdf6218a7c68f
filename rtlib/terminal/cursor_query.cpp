// The cursor row and column queries: ask the terminal for a cursor position
// report and read the digits of its answer.
#include "rtlib/core.h"
#include "rtlib/terminal.h"
#include "rtlib/text.h"

#include "core/syscall.h"

namespace {

// Room for any report a real screen size gives; a reply that fills it ends
// the wait even without its final "R".
constexpr int kReplySize = 32;
// A terminal that stays silent this long after the query, or between two
// bytes of its answer, is not going to answer.
constexpr int kReplyTimeoutMs = 300;
// Once a query has gone unanswered, the next ones give the terminal only
// this long to start its answer, so that a program on a terminal that never
// answers is not held up by every query; any reply byte lifts it again.
constexpr int kSilentTerminalWaitMs = 2;

struct Reply {
    char bytes[kReplySize];
    int length;
};

constinit Reply reply{};
constinit bool terminal_silent = false;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Collects the reply; false when none came.
bool read_reply() {
    reply.length = 0;
    if (!rt::sys::is_terminal(stdin_handle)) return false;
    while (reply.length < kReplySize) {
        rt::sys::PollFd fd{stdin_handle, rt::sys::kPollIn, 0};
        bool first_byte = reply.length == 0;
        int wait_ms = first_byte && terminal_silent ? kSilentTerminalWaitMs : kReplyTimeoutMs;
        long ready = rt::sys::poll(&fd, 1, wait_ms);
        if (ready == 0) {
            if (first_byte) terminal_silent = true;
            return false;
        }
        if (ready == rt::sys::kInterrupted) continue;
        // A poll that cannot be made (a descriptor limit of 0) never will be.
        if (ready < 0) return false;
        long got = rt::sys::read(stdin_handle, reply.bytes + reply.length, kReplySize - reply.length);
        if (got < 0) {
            if (got == rt::sys::kInterrupted || got == rt::sys::kTryAgain) continue;
            return false;
        }
        if (got == 0) {
            if ((fd.revents & rt::sys::kPollHangUpOrError) != 0) return false;
            continue;
        }
        terminal_silent = false;
        reply.length += static_cast<int>(got);
        if (reply.bytes[reply.length - 1] == 'R') return true;
    }
    return true;
}

// One or two digits starting at position i; 0 when there is no digit.
int32_t number_at(int i) {
    if (i >= reply.length || !is_digit(reply.bytes[i])) return 0;
    int32_t d1 = reply.bytes[i] - '0';
    if (i + 1 >= reply.length || !is_digit(reply.bytes[i + 1])) return d1;
    return 10 * d1 + (reply.bytes[i + 1] - '0');
}

int32_t parse_row() {
    for (int i = 1; i < reply.length; ++i) {
        if (is_digit(reply.bytes[i])) return number_at(i);
    }
    return 0;
}

int32_t parse_column() {
    for (int i = 1; i < reply.length; ++i) {
        if (reply.bytes[i] == ';') return number_at(i + 1);
    }
    return 0;
}

bool query_cursor() {
    static constexpr char kStatusRequest[] = "\x1b[6n";
    set_tty_mode(0);
    print_text(StrView{kStatusRequest, 4});
    bool answered = read_reply();
    set_tty_mode(7);
    return answered;
}

}  // namespace

int32_t cursor_row(void) {
    return query_cursor() ? parse_row() : 0;
}

int32_t cursor_column(void) {
    return query_cursor() ? parse_column() : 0;
}
