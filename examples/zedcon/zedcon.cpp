// zedcon: the screen and console sizes, then a report of every keyboard
// event of the CONSOLE object until Ctrl-C.
#include "rtlib/rtlib.h"

namespace {

// Prints the size lines, then polls console_event in an endless loop and describes what came in.
// The event code goes into the variant v, and v_equals picks report_key for code 1 with a nonzero
// pressed field or report_mouse for code 2. Both reporters read the global console records, so
// console_event has to run first in each pass. The loop has no break; the program leaves through
// exit_process.
constexpr uint16_t kCtrlC = 3;

DynString a;
DynString b;
uint8_t b1;
uint8_t b2;
VariantCell v;

void print_size(StrView label, uint32_t size) {
    print_text(label);
    print_text(signed_text(static_cast<int32_t>(size)));
    print_newline();
}

// Reads v back as a long double, so variant_set must have stored the current event code; a
// compare_numbers result of 0 means equal.
bool v_equals(long double number) {
    long double value = 0;
    variant_get(&v, &value);
    return compare_numbers(value, number) == 0;
}

void report_key() {
    print_text(text_literal(".RepeatCount = "));
    print_text(signed_text(console_key_record.RepeatCount));
    print_text(text_literal(" .KeyCode  = "));
    print_text(signed_text(console_key_record.KeyCode));
    print_text(text_literal(" .ScanCode = "));
    print_text(signed_text(console_key_record.ScanCode));
    print_text(text_literal(" .Char = "));
    print_text(signed_text(console_key_record.Char));
    print_text(text_literal(" .CtrlKeys = "));
    // The mask drops the upper sixteen bits, so the value fits in four hex digits.
    print_text(right_text(4, hex_text(console_key_record.CtrlKeys & 0xFFFF)));
    print_newline();
    uint32_t keys = console_key_record.CtrlKeys;
    // The comma puts both calls under the one if without braces. Each bit is tested on its own, so
    // keys = 18 (16 + 2) prints Left Alt and then Shift.
    if (keys & 1) print_text(text_literal("Right Alt")), print_newline();
    if (keys & 2) print_text(text_literal("Left Alt")), print_newline();
    if (keys & 4) print_text(text_literal("Ctrl")), print_newline();
    if (keys & 16) print_text(text_literal("Shift")), print_newline();
}

void report_mouse() {
    if (console_mouse_record.Buttons != 0) {
        // Reusing b1 here is harmless to the dispatch, since the event code was already copied
        // into v.
        b1 = static_cast<uint8_t>(console_mouse_record.MouseX);
        b2 = static_cast<uint8_t>(console_mouse_record.MouseY);
        print_text(text_literal(".MouseX = "));
        print_text(unsigned_text(b1));
        print_text(text_literal("  .MouseY = "));
        print_text(unsigned_text(b2));
        print_text(text_literal("  .Buttons = "));
        print_text(signed_text(static_cast<int32_t>(console_mouse_record.Buttons)));
        print_text(text_literal("  .CtrlMouse = "));
        print_text(signed_text(static_cast<int32_t>(console_mouse_record.CtrlMouse)));
        print_newline();
    }
    // The tones do not depend on Buttons; with both bits set, the 1000 tone is requested before
    // the 3000 one.
    if (console_mouse_record.event_flags & 2) console_tone(1000, 500);
    if (console_mouse_record.event_flags & 1) console_tone(3000, 500);
}

}  // namespace

extern "C" int32_t program_main(void) {
    print_text(text_literal("Quelbrix CONSOLE Object Fun and Games"));
    print_newline();
    string_alloc(&a, 59);
    string_alloc(&b, 59);
    print_newline();

    print_size(text_literal("Screen.Width       = "), screen_width());
    print_size(text_literal("Screen.Height      = "), screen_height());
    print_size(text_literal("Console.Width      = "), screen_width());
    print_size(text_literal("Console.Height     = "), screen_height());

    for (;;) {
        b1 = console_event();
        variant_set(&v, 0, b1, empty_text);
        if (v_equals(1) && (console_key_record.pressed & 0xFFFF) != 0) {
            report_key();
        } else if (v_equals(2)) {
            report_mouse();
        }
        // Ctrl-C ends the program; so does standard input that has ended
        // (a file or pipe), which can never deliver Ctrl-C.
        if (console_key_record.Char == kCtrlC || console_input_ended()) {
            // Set before exit_process, which does not come back to the loop.
            set_tty_mode(7);
            exit_process(0);
        }
        sleep_seconds(0.12L);
    }
}
