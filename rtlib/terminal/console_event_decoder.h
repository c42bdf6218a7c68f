// The CONSOLE event reader's core: turning the bytes a terminal sends for
// one key into a key code and a character, and the Linux console's shift
// state into control-key bits.
//
// The core reads from a byte source rather than from standard input itself,
// so that tests and the fuzz target can drive it with a queue of bytes. A
// source offers two operations, neither of which may wait:
//   bool next_byte(uint8_t& byte)  - one pending byte, or false when none is
//                                    pending (or the read failed);
//   bool shift_state(uint8_t& bits) - the kernel's shift-state bits, or false
//                                    when the request fails (any terminal
//                                    other than the Linux console).
#ifndef RTLIB_TERMINAL_CONSOLE_EVENT_DECODER_H
#define RTLIB_TERMINAL_CONSOLE_EVENT_DECODER_H

#include <stdint.h>

namespace rt::console {

constexpr uint8_t kEscape = 27;

// The key code and character of one key.
struct KeyCodes {
    uint16_t key_code;
    uint16_t character;
};

// Everything one call of the reader produces.
struct KeyEvent {
    uint32_t pressed;
    uint16_t key_code;
    uint16_t character;
    uint32_t modifiers;  // control-key bits, low 16 bits only
};

// Control-key bits and the key code of the modifier keys that are held.
struct ModifierTranslation {
    uint32_t ctrl_keys;
    uint16_t key_code;  // 0 when no translated modifier is held
};

// A byte that does not start an escape sequence (anything but ESC).
constexpr KeyCodes decode_plain_byte(uint8_t b) {
    if (b == 127) return {8, 0};  // DEL, sent by the Backspace key
    if (b <= 26 || b >= 128) return {b, b};
    if (b >= 'a' && b <= 'z') return {static_cast<uint16_t>(b - 32), b};
    if (b == ' ' || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z')) return {b, b};
    return {0, b};  // 28 to 31 and punctuation: a character without a key code
}

// Kernel shift-state bits, tested in this order; the key code of the last
// bit that is set wins. Bits 4 to 7 (left/right Shift and Ctrl) are not
// translated.
constexpr ModifierTranslation translate_modifiers(uint8_t kernel_bits) {
    ModifierTranslation t{0, 0};
    if (kernel_bits & 1) t = {t.ctrl_keys | 0x10, 16};  // Shift
    if (kernel_bits & 4) t = {t.ctrl_keys | 0x0C, 17};  // Ctrl: both Ctrl bits
    if (kernel_bits & 8) t = {t.ctrl_keys | 0x02, 18};  // Alt: left Alt
    if (kernel_bits & 2) t = {t.ctrl_keys | 0x01, 18};  // AltGr: right Alt
    return t;
}

// Reads the bytes of one key. Every byte that arrives lands in last; a read
// that delivers nothing leaves last as it was, so inside a sequence the byte
// before stands in for a missing one.
template <class Source>
class KeyDecoder {
public:
    explicit KeyDecoder(Source& source) : source_(source) {}

    // False when no byte was pending at all.
    bool decode(KeyCodes& out) {
        if (!read()) return false;
        // ESC followed by another byte drops the ESC; a further ESC starts
        // a new sequence. Every pass takes one byte, so the loop ends.
        while (last_ == kEscape) {
            if (!read()) {
                out = {kEscape, kEscape};  // ESC alone
                return true;
            }
            if (last_ == '[') {
                out = decode_bracket();
                return true;
            }
            if (last_ == 'O') {
                read();  // a missing byte leaves 'O' in last
                out = {static_cast<uint8_t>(last_ + 32), 0};  // 8-bit sum
                return true;
            }
        }
        out = decode_plain_byte(last_);
        return true;
    }

private:
    bool read() {
        uint8_t byte;
        if (!source_.next_byte(byte)) return false;
        last_ = byte;
        return true;
    }

    static constexpr KeyCodes key(int code) { return {static_cast<uint16_t>(code), 0}; }

    // After ESC [ : the keys of the Linux console and VT100 terminals.
    KeyCodes decode_bracket() {
        if (!read()) return {kEscape, kEscape};
        switch (last_) {
            case 'A': return key(38);  // up
            case 'B': return key(40);  // down
            case 'C': return key(39);  // right
            case 'D': return key(37);  // left
            case '1': return decode_after_digit_one();
            case '2': return decode_after_digit_two();
            case '3': return key_then_extra_byte(46);  // Delete
            case '4': return key_then_extra_byte(35);  // End
            case '5': return key_then_extra_byte(33);  // Page Up
            case '6': return key_then_extra_byte(34);  // Page Down
            case '[':
                // ESC [ [ x: the Linux console's F1 to F5.
                if (!read()) return {kEscape, kEscape};
                return key(last_ + 47);
            default: return {kEscape, kEscape};
        }
    }

    // ESC [ 1 ~ is Home, ESC [ 1 5 ~ is F5, ESC [ 1 d ~ are F6 to F8.
    KeyCodes decode_after_digit_one() {
        read();
        if (last_ == '~') return key(36);
        if (last_ == '5') return key_then_extra_byte(116);
        return key_then_extra_byte(last_ + 62);
    }

    // ESC [ 2 ~ is Insert, ESC [ 2 d ~ are F9 to F12.
    KeyCodes decode_after_digit_two() {
        read();
        if (last_ == '~') return key(45);
        return key_then_extra_byte(last_ + 72);
    }

    // The sequence's last byte (normally "~") is taken without looking at it.
    KeyCodes key_then_extra_byte(int code) {
        read();
        return key(code);
    }

    Source& source_;
    uint8_t last_ = 0;
};

// One whole call of the reader on a source: decode a key if a byte is
// pending, then add the modifier state at the moment of the call.
template <class Source>
KeyEvent read_key_event(Source& source) {
    KeyEvent event{0, 0, 0, 0};
    KeyCodes codes{0, 0};
    KeyDecoder<Source> decoder(source);
    if (decoder.decode(codes)) {
        event.pressed = 1;
        event.key_code = codes.key_code;
        event.character = codes.character;
    }
    uint8_t kernel_bits = 0;
    if (!source.shift_state(kernel_bits)) kernel_bits = 0;
    if (kernel_bits != 0) {
        // A held modifier is an event of its own, even with no key byte.
        ModifierTranslation t = translate_modifiers(kernel_bits);
        event.pressed = 1;
        event.modifiers = t.ctrl_keys;
        if (event.key_code == 0) event.key_code = t.key_code;
    }
    return event;
}

}  // namespace rt::console

#endif
