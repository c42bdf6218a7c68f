// Feeds arbitrary byte streams to the CONSOLE event reader's key decoder,
// call after call until the stream is used up, and checks every event
// against a second reading of the key tables: the key code and character,
// how many bytes the call took (sequences longer than listed leave the rest
// for the next call), that no call reads past the pending bytes or keeps
// asking for bytes that have not arrived, and the modifier translation.
//
// Input: the first byte is the kernel shift state every call sees (0 as on
// a terminal emulator, where the request fails); the rest are the keys.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "terminal/console_event_decoder.h"

namespace {

[[noreturn]] void fail(const char* what, size_t offset) {
    std::fprintf(stderr, "console_event decoder: %s (call at byte %zu)\n", what, offset);
    std::abort();
}

// The pending bytes; counts the reads that found nothing.
struct FuzzSource {
    const uint8_t* bytes;
    size_t size;
    size_t taken = 0;
    int empty_reads = 0;
    uint8_t shift_bits;

    bool next_byte(uint8_t& byte) {
        if (taken >= size) {
            ++empty_reads;
            return false;
        }
        byte = bytes[taken++];
        return true;
    }
    bool shift_state(uint8_t& bits) {
        bits = shift_bits;
        return shift_bits != 0;
    }
};

struct Expected {
    int key_code;
    int character;
    size_t length;  // bytes the call takes
};

size_t at_most(size_t wanted, size_t available) { return wanted < available ? wanted : available; }

// The table of first bytes other than ESC.
Expected plain(uint8_t b, size_t length) {
    if (b == 127) return {8, 0, length};
    if (b <= 26 || b >= 128) return {b, b, length};
    if (b >= 97 && b <= 122) return {b - 32, b, length};
    if (b == 32 || (b >= 48 && b <= 57) || (b >= 65 && b <= 90)) return {b, b, length};
    return {0, b, length};
}

// After ESC [ at position j of the n pending bytes p. A byte that has not
// arrived is stood in for by the byte before it.
Expected after_bracket(const uint8_t* p, size_t n, size_t j) {
    if (j >= n) return {27, 27, n};
    const uint8_t c = p[j];
    const uint8_t next = j + 1 < n ? p[j + 1] : c;
    switch (c) {
        case 'A': return {38, 0, j + 1};
        case 'B': return {40, 0, j + 1};
        case 'C': return {39, 0, j + 1};
        case 'D': return {37, 0, j + 1};
        case '1':
            if (next == '~') return {36, 0, j + 2};
            if (next == '5') return {116, 0, at_most(j + 3, n)};
            return {next + 62, 0, at_most(j + 3, n)};
        case '2':
            if (next == '~') return {45, 0, j + 2};
            return {next + 72, 0, at_most(j + 3, n)};
        case '3': return {46, 0, at_most(j + 2, n)};
        case '4': return {35, 0, at_most(j + 2, n)};
        case '5': return {33, 0, at_most(j + 2, n)};
        case '6': return {34, 0, at_most(j + 2, n)};
        case '[':
            if (j + 1 >= n) return {27, 27, n};
            return {p[j + 1] + 47, 0, j + 2};
        default: return {27, 27, j + 1};
    }
}

// The key that the n pending bytes at p start with (n >= 1).
Expected expected_key(const uint8_t* p, size_t n) {
    size_t i = 0;
    while (p[i] == 27) {
        if (i + 1 >= n) return {27, 27, n};  // ESC alone
        const uint8_t x = p[i + 1];
        if (x == 27) {  // a further ESC starts again
            ++i;
            continue;
        }
        if (x == 'O') {
            const uint8_t y = i + 2 < n ? p[i + 2] : x;
            return {(y + 32) & 0xFF, 0, at_most(i + 3, n)};
        }
        if (x == '[') return after_bracket(p, n, i + 2);
        return plain(x, i + 2);  // the ESC is dropped
    }
    return plain(p[0], 1);
}

struct Modifiers {
    uint32_t ctrl_keys;
    int key_code;
};

// Kernel bits 0 Shift, 2 Ctrl, 3 Alt, 1 AltGr, tested in that order.
Modifiers expected_modifiers(uint8_t bits) {
    Modifiers m{0, 0};
    if (bits & 1) m = {m.ctrl_keys | 0x10, 16};
    if (bits & 4) m = {m.ctrl_keys | 0x0C, 17};
    if (bits & 8) m = {m.ctrl_keys | 0x02, 18};
    if (bits & 2) m = {m.ctrl_keys | 0x01, 18};
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzSource source{data + 1, size - 1, 0, 0, data[0]};
    const Modifiers held = expected_modifiers(data[0]);

    // One call more than there are bytes: the last finds nothing pending.
    for (size_t call = 0; call <= source.size; ++call) {
        const size_t start = source.taken;
        const size_t pending = source.size - start;
        source.empty_reads = 0;
        const rt::console::KeyEvent event = rt::console::read_key_event(source);

        if (source.taken > source.size) fail("read past the pending bytes", start);
        // A missing byte is asked for at most twice (ESC [ 1 with nothing
        // after it: the digit's follower and the closing byte).
        if (source.empty_reads > 2) fail("kept reading after the bytes ran out", start);

        Expected want{0, 0, 0};
        if (pending > 0) want = expected_key(source.bytes + start, pending);
        const bool pressed = pending > 0 || data[0] != 0;
        if (data[0] != 0 && want.key_code == 0) want.key_code = held.key_code;

        if (source.taken - start != want.length) fail("took the wrong number of bytes", start);
        if (event.pressed != (pressed ? 1u : 0u)) fail("wrong pressed flag", start);
        if (event.key_code != want.key_code) fail("key code outside the tables", start);
        if (event.character != want.character) fail("character outside the tables", start);
        if (event.modifiers != held.ctrl_keys) fail("wrong control-key bits", start);
        if (pending == 0) break;
    }
    if (source.taken != source.size) fail("bytes left undecoded", source.taken);
    return 0;
}
