// The CONSOLE event reader: the key decoder on a queue of bytes (every row
// of the key tables, sequences longer than listed, modifier translation),
// and the runtime operation on a real pseudo-terminal and on pipes.
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "rtlib/console_event.h"
#include "rtlib/terminal.h"
#include "support/child_process.h"
#include "support/pty_pair.h"
#include "terminal/console_event_decoder.h"

namespace {

using rt::console::KeyEvent;

// A byte source over a fixed run of bytes, with a shift state that the
// test chooses (or a failing shift-state request).
struct QueueSource {
    std::string bytes;
    size_t taken = 0;
    bool shift_request_works = false;
    uint8_t shift_bits = 0;

    bool next_byte(uint8_t& byte) {
        if (taken >= bytes.size()) return false;
        byte = static_cast<uint8_t>(bytes[taken++]);
        return true;
    }
    bool shift_state(uint8_t& bits) {
        if (!shift_request_works) return false;
        bits = shift_bits;
        return true;
    }
};

struct KeyRow {
    const char* name;
    std::string bytes;
    uint16_t key_code;
    uint16_t character;
    size_t consumed;  // bytes the call takes; the rest are left for the next
};

std::string esc(const std::string& rest) { return "\x1b" + rest; }

class KeyTable : public testing::TestWithParam<KeyRow> {};

TEST_P(KeyTable, DecodesOneKeyFromItsBytes) {
    const KeyRow& row = GetParam();
    QueueSource source{row.bytes};
    KeyEvent event = rt::console::read_key_event(source);
    EXPECT_EQ(event.pressed, 1u);
    EXPECT_EQ(event.key_code, row.key_code);
    EXPECT_EQ(event.character, row.character);
    EXPECT_EQ(event.modifiers, 0u);
    EXPECT_EQ(source.taken, row.consumed);
}

// First bytes other than ESC, with the edges of every range.
INSTANTIATE_TEST_SUITE_P(PlainBytes, KeyTable, testing::Values(
    KeyRow{"Del", "\x7f", 8, 0, 1},
    KeyRow{"Nul", std::string(1, '\0'), 0, 0, 1},
    KeyRow{"CtrlC", "\x03", 3, 3, 1},
    KeyRow{"Backspace", "\x08", 8, 8, 1},
    KeyRow{"Tab", "\t", 9, 9, 1},
    KeyRow{"Enter", "\r", 13, 13, 1},
    KeyRow{"Ctrl_Z", "\x1a", 26, 26, 1},
    KeyRow{"Byte28", "\x1c", 0, 28, 1},
    KeyRow{"Byte31", "\x1f", 0, 31, 1},
    KeyRow{"Space", " ", 32, 32, 1},
    KeyRow{"Bang", "!", 0, 33, 1},
    KeyRow{"Slash", "/", 0, 47, 1},
    KeyRow{"Digit0", "0", 48, 48, 1},
    KeyRow{"Digit1", "1", 49, 49, 1},
    KeyRow{"Digit9", "9", 57, 57, 1},
    KeyRow{"Colon", ":", 0, 58, 1},
    KeyRow{"At", "@", 0, 64, 1},
    KeyRow{"UpperA", "A", 65, 65, 1},
    KeyRow{"UpperZ", "Z", 90, 90, 1},
    KeyRow{"Bracket", "[", 0, 91, 1},
    KeyRow{"Backquote", "`", 0, 96, 1},
    KeyRow{"LowerA", "a", 65, 97, 1},
    KeyRow{"LowerZ", "z", 90, 122, 1},
    KeyRow{"Brace", "{", 0, 123, 1},
    KeyRow{"Tilde", "~", 0, 126, 1},
    KeyRow{"Byte128", "\x80", 128, 128, 1},
    KeyRow{"Byte255", "\xff", 255, 255, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ESC and the sequences of the Linux console and VT100 terminals.
INSTANTIATE_TEST_SUITE_P(EscapeSequences, KeyTable, testing::Values(
    KeyRow{"EscAlone", esc(""), 27, 27, 1},
    KeyRow{"EscLetter", esc("x"), 88, 120, 2},
    KeyRow{"EscPunctuation", esc("!"), 0, 33, 2},
    KeyRow{"EscEscAlone", esc("\x1b"), 27, 27, 2},
    KeyRow{"EscEscArrow", esc("\x1b[A"), 38, 0, 4},
    KeyRow{"SS3_P", esc("OP"), 112, 0, 3},
    KeyRow{"SS3_S", esc("OS"), 115, 0, 3},
    KeyRow{"SS3Missing", esc("O"), 111, 0, 2},
    KeyRow{"SS3Wraps8Bits", esc("O\xf0"), 16, 0, 3},
    KeyRow{"Up", esc("[A"), 38, 0, 3},
    KeyRow{"Down", esc("[B"), 40, 0, 3},
    KeyRow{"Right", esc("[C"), 39, 0, 3},
    KeyRow{"Left", esc("[D"), 37, 0, 3},
    KeyRow{"Home", esc("[1~"), 36, 0, 4},
    KeyRow{"F5", esc("[15~"), 116, 0, 5},
    KeyRow{"F6", esc("[17~"), 117, 0, 5},
    KeyRow{"F7", esc("[18~"), 118, 0, 5},
    KeyRow{"F8", esc("[19~"), 119, 0, 5},
    KeyRow{"OneMissing", esc("[1"), 111, 0, 3},
    KeyRow{"F5Unterminated", esc("[15"), 116, 0, 4},
    KeyRow{"Insert", esc("[2~"), 45, 0, 4},
    KeyRow{"F9", esc("[20~"), 120, 0, 5},
    KeyRow{"F10", esc("[21~"), 121, 0, 5},
    KeyRow{"F11", esc("[23~"), 123, 0, 5},
    KeyRow{"F12", esc("[24~"), 124, 0, 5},
    KeyRow{"TwoMissing", esc("[2"), 122, 0, 3},
    KeyRow{"Delete", esc("[3~"), 46, 0, 4},
    KeyRow{"DeleteUnterminated", esc("[3"), 46, 0, 3},
    KeyRow{"End", esc("[4~"), 35, 0, 4},
    KeyRow{"PageUp", esc("[5~"), 33, 0, 4},
    KeyRow{"PageDown", esc("[6~"), 34, 0, 4},
    KeyRow{"ConsoleF1", esc("[[A"), 112, 0, 4},
    KeyRow{"ConsoleF5", esc("[[E"), 116, 0, 4},
    KeyRow{"BracketMissing", esc("["), 27, 27, 2},
    KeyRow{"DoubleBracketMissing", esc("[["), 27, 27, 3},
    KeyRow{"BracketOther", esc("[H"), 27, 27, 3},
    KeyRow{"BracketDigit7", esc("[7~"), 27, 27, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct Key {
    uint16_t key_code;
    uint16_t character;
    bool operator==(const Key&) const = default;
};

void PrintTo(const Key& key, std::ostream* out) {
    *out << "(" << key.key_code << ", " << key.character << ")";
}

// Calls the reader until the bytes are used up.
std::vector<Key> decode_stream(const std::string& bytes) {
    QueueSource source{bytes};
    std::vector<Key> keys;
    while (source.taken < bytes.size()) {
        KeyEvent event = rt::console::read_key_event(source);
        keys.push_back({event.key_code, event.character});
    }
    return keys;
}

TEST(KeyStream, BytesBeyondTheListedSequenceAreNewKeys) {
    // Ctrl-Up of a terminal emulator: ESC [ 1 ; 5 A. The sequence ends after
    // the byte behind ";", and the "A" comes as a key of its own.
    EXPECT_EQ(decode_stream(esc("[1;5A")), (std::vector<Key>{{59 + 62, 0}, {65, 65}}));
    EXPECT_EQ(decode_stream(esc("[3~x")), (std::vector<Key>{{46, 0}, {88, 120}}));
    EXPECT_EQ(decode_stream(esc("[Z")), (std::vector<Key>{{27, 27}}));
}

TEST(KeyStream, TwoByteUtf8CharacterGivesTwoEvents) {
    EXPECT_EQ(decode_stream("\xc3\xa9"), (std::vector<Key>{{0xc3, 0xc3}, {0xa9, 0xa9}}));
}

TEST(KeyStream, NothingPendingAndNoModifierIsNoEvent) {
    QueueSource source{""};
    KeyEvent event = rt::console::read_key_event(source);
    EXPECT_EQ(event.pressed, 0u);
    EXPECT_EQ(event.key_code, 0u);
    EXPECT_EQ(event.character, 0u);
    EXPECT_EQ(event.modifiers, 0u);
}

struct ModifierRow {
    uint8_t kernel_bits;
    uint32_t ctrl_keys;
    uint16_t key_code;
};

class ModifierTable : public testing::TestWithParam<ModifierRow> {};

TEST_P(ModifierTable, TranslatesKernelShiftBits) {
    const ModifierRow& row = GetParam();
    auto t = rt::console::translate_modifiers(row.kernel_bits);
    EXPECT_EQ(t.ctrl_keys, row.ctrl_keys);
    EXPECT_EQ(t.key_code, row.key_code);
}

INSTANTIATE_TEST_SUITE_P(Bits, ModifierTable, testing::Values(
    ModifierRow{0x00, 0x00, 0},
    ModifierRow{0x01, 0x10, 16},   // Shift
    ModifierRow{0x04, 0x0C, 17},   // Ctrl
    ModifierRow{0x08, 0x02, 18},   // Alt
    ModifierRow{0x02, 0x01, 18},   // AltGr
    ModifierRow{0x0C, 0x0E, 18},   // Ctrl and Alt: Alt is tested later
    ModifierRow{0x05, 0x1C, 17},   // Shift and Ctrl
    ModifierRow{0x03, 0x11, 18},   // Shift and AltGr
    ModifierRow{0x10, 0x00, 0},    // left Shift alone is not translated
    ModifierRow{0xF1, 0x10, 16}));

struct HeldRow {
    const char* name;
    std::string bytes;
    uint8_t kernel_bits;
    uint16_t key_code;
    uint16_t character;
    uint32_t modifiers;
};

class HeldModifiers : public testing::TestWithParam<HeldRow> {};

TEST_P(HeldModifiers, CombineWithTheKeyOfTheCall) {
    const HeldRow& row = GetParam();
    QueueSource source{row.bytes, 0, true, row.kernel_bits};
    KeyEvent event = rt::console::read_key_event(source);
    EXPECT_EQ(event.pressed, 1u);
    EXPECT_EQ(event.key_code, row.key_code);
    EXPECT_EQ(event.character, row.character);
    EXPECT_EQ(event.modifiers, row.modifiers);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldModifiers, testing::Values(
    HeldRow{"ShiftAlone", "", 0x01, 16, 0, 0x10},
    HeldRow{"CtrlAndAltAlone", "", 0x0C, 18, 0, 0x0E},
    HeldRow{"ShiftWithLetter", "A", 0x01, 65, 65, 0x10},
    HeldRow{"ShiftWithBang", "!", 0x01, 16, 33, 0x10},
    HeldRow{"CtrlWithCtrlC", "\x03", 0x04, 3, 3, 0x0C},
    HeldRow{"UntranslatedBitsAlone", "", 0x40, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeldModifiers, FailedShiftRequestReportsNoModifiers) {
    QueueSource source{"a", 0, false, 0x0F};
    KeyEvent event = rt::console::read_key_event(source);
    EXPECT_EQ(event.modifiers, 0u);
    EXPECT_EQ(event.key_code, 65u);
}

// ---- The runtime operation on standard input --------------------------------

// One line per call: result, pressed, RepeatCount, KeyCode, ScanCode, Char,
// CtrlKeys.
std::string call_and_describe() {
    uint8_t result = console_event();
    const ConsoleKeyRecord& r = console_key_record;
    char line[96];
    std::snprintf(line, sizeof line, "%u %u %u %u %u %u %u\n", result, r.pressed, r.RepeatCount,
                  r.KeyCode, r.ScanCode, r.Char, r.CtrlKeys);
    return line;
}

void put(const std::string& text) {
    ssize_t ignored = write(1, text.data(), text.size());
    (void)ignored;
}

// A forked test child starts from the process's initial terminal mode, so
// that its first console_event call switches the terminal to raw mode.
void start_in_initial_mode() { TtyMode = 7; }

// Waits until standard input has at least n bytes pending.
bool wait_pending(int n) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        int pending = 0;
        if (ioctl(0, FIONREAD, &pending) == 0 && pending >= n) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

class PseudoTerminal : public testing::Test {
protected:
    void SetUp() override { ASSERT_GE(pty_.slave, 0); }

    // In the child: types bytes at the keyboard and waits until they are
    // pending on standard input.
    void type(const std::string& bytes) const {
        pty_.type(bytes);
        wait_pending(static_cast<int>(bytes.size()));
    }

    rt_test::PtyPair pty_;
};

TEST_F(PseudoTerminal, ReportsKeysAndLeavesTheTerminalRaw) {
    auto result = rt_test::run_in_child([&] {
        start_in_initial_mode();
        put(call_and_describe());  // nothing pending; switches to raw mode
        type("a");
        put(call_and_describe());
        put(call_and_describe());  // the record is cleared again
        type("\x1b[A");
        put(call_and_describe());
        type("\r\x03");
        put(call_and_describe());
        put(call_and_describe());
        termios settings{};
        tcgetattr(0, &settings);
        put("mode " + std::to_string(TtyMode) + " lflag " + std::to_string(settings.c_lflag) +
            " ended " + std::to_string(console_input_ended()) + "\n");
        const ConsoleMouseRecord& m = console_mouse_record;
        put("mouse " + std::to_string(m.MouseX + m.MouseY + m.Buttons + m.CtrlMouse + m.event_flags) + "\n");
        return 0;
    }, pty_.slave);
    EXPECT_EQ(result.exit_status, 0);
    // A pseudo-terminal is no Linux console: the shift-state request fails
    // and CtrlKeys stays 0.
    EXPECT_EQ(result.output,
              "0 0 0 0 0 0 0\n"
              "1 1 1 65 0 97 0\n"
              "0 0 0 0 0 0 0\n"
              "1 1 1 38 0 0 0\n"
              "1 1 1 13 0 13 0\n"
              "1 1 1 3 0 3 0\n"
              "mode 0 lflag 0 ended 0\n"
              "mouse 0\n");
}

TEST_F(PseudoTerminal, SequenceSplitAcrossArrivalsIsDecodedAsItStands) {
    auto result = rt_test::run_in_child([&] {
        start_in_initial_mode();
        put(call_and_describe());
        type("\x1b");  // the rest of the sequence has not arrived yet
        put(call_and_describe());
        type("[A");
        put(call_and_describe());
        put(call_and_describe());
        type("\x1b[1;5A");  // longer than any listed sequence
        put(call_and_describe());
        put(call_and_describe());
        put(call_and_describe());
        return 0;
    }, pty_.slave);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output,
              "0 0 0 0 0 0 0\n"
              "1 1 1 27 0 27 0\n"
              "1 1 1 0 0 91 0\n"
              "1 1 1 65 0 65 0\n"
              "1 1 1 121 0 0 0\n"
              "1 1 1 65 0 65 0\n"
              "0 0 0 0 0 0 0\n");
}

TEST_F(PseudoTerminal, KeysStillArriveWhenNoPollCanBeMade) {
    // Under a descriptor limit of 0 every poll fails; the terminal, in raw
    // mode, is read directly instead.
    auto result = rt_test::run_in_child([&] {
        start_in_initial_mode();
        rlimit none{0, 0};
        setrlimit(RLIMIT_NOFILE, &none);
        put(call_and_describe());
        type("a");
        put(call_and_describe());
        put("ended " + std::to_string(console_input_ended()) + "\n");
        return 0;
    }, pty_.slave, std::chrono::seconds(5));
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "0 0 0 0 0 0 0\n1 1 1 65 0 97 0\nended 0\n");
}

TEST(PipeInput, KeysThenEndOfInput) {
    auto result = rt_test::run_with_input("a\r\x1b[A\x03", [] {
        for (int call = 0; call < 6; ++call) {
            std::string line = call_and_describe();
            line.pop_back();
            put(line + " ended " + std::to_string(console_input_ended()) + "\n");
        }
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output,
              "1 1 1 65 0 97 0 ended 0\n"
              "1 1 1 13 0 13 0 ended 0\n"
              "1 1 1 38 0 0 0 ended 0\n"
              "1 1 1 3 0 3 0 ended 0\n"
              "0 0 0 0 0 0 0 ended 1\n"
              "0 0 0 0 0 0 0 ended 1\n");
}

TEST(PipeInput, OpenPipeWithNothingPendingDoesNotWait) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "\x1b[", 2), 2);  // a sequence cut short
    auto result = rt_test::run_in_child([] {
        put(call_and_describe());
        put(call_and_describe());
        put("ended " + std::to_string(console_input_ended()) + "\n");
        return 0;
    }, fds[0], std::chrono::seconds(5));
    close(fds[0]);
    close(fds[1]);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "1 1 1 27 0 27 0\n0 0 0 0 0 0 0\nended 0\n");
}

}  // namespace
