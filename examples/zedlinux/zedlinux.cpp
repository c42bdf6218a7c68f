// zedlinux: a tour of the system services, one statement of each kind:
// screen, bell, colours, tones, the uptime clock around a sleep, the program
// name, file and directory tests, the current directory, cursor and screen
// size queries, GET$ and the environment.
#include "rtlib/rtlib.h"

// App.ExeName
extern "C" const char program_name[] = "zedlinux";

static DynString work;  // the start path, later the eight characters read

// The view points at the string's own bytes and copies nothing, so it should be used before the
// string is assigned again.
static StrView text_of(const DynString& s) { return {s.data, s.length}; }

extern "C" int32_t program_main(void) {
    clear_screen();
    beep();
    set_color(15, 4);
    print_text(text_literal(" Quelbrix(tm) Hello to Linux! "));
    print_newline();
    set_color(7, 0);
    console_tone(800, 500);
    print_text(text_literal("UPTIME = "));
    // First of two clock readings. The sleep lies between them and both tones lie outside, so the
    // second value should be about 3 seconds higher.
    print_text(float_text(uptime_seconds()));
    print_newline();

    locate_cursor(4, 30);
    set_color(0, 7);
    print_text(text_literal(" Sleep for 3 seconds"));
    set_color(7, 0);
    sleep_seconds(3);
    // Goes back to the start of the message, which is 20 characters long with its leading space,
    // so 20 blanks cover it exactly. The colours are already back to normal, so no inverted bar
    // remains.
    locate_cursor(4, 30);
    print_text(string_of_char(" ", 20));             // SPACE$(20)
    // Needed because the blanks leave the cursor in the middle of row 4.
    locate_cursor(5, 1);
    print_text(text_literal("UPTIME = "));
    print_text(float_text(uptime_seconds()));
    print_newline();
    console_tone(500, 500);

    string_alloc(&work, 59);
    print_text(text_literal("App.ExeName = "));
    print_text(exe_name());
    print_newline();
    StrView start_path = command_arg(0);              // COMMAND$(0)
    string_assign(start_path.data, &work, start_path.length);
    set_color(14, 0);
    // Only the pointer is passed, without a length, unlike the printing through text_of.
    if (file_exists(work.data)) {
        print_text(text_literal("File "));
        print_text(text_of(work));
        print_text(text_literal(" Exists!"));
        print_newline();
    }
    if (dir_exists("/dev")) {
        print_text(text_literal("Directory /dev Exists!"));
        print_newline();
    }
    print_text(text_literal("Current Directory: "));
    print_text(current_dir());
    print_newline();

    set_color(7, 0);
    print_text(text_literal("Cursor Line   = "));
    print_text(signed_text(cursor_row()));
    print_newline();
    set_color(10, 0);
    print_text(text_literal("SCREEN.Width  = "));
    print_text(signed_text(static_cast<int32_t>(screen_width())));
    print_newline();
    print_text(text_literal("SCREEN.Height = "));
    print_text(signed_text(static_cast<int32_t>(screen_height())));
    print_newline();
    set_color(7, 0);
    print_text(text_literal("Cursor Line   = "));
    // Three lines below the first query, so the number is 3 higher unless the screen scrolled in
    // between.
    print_text(signed_text(cursor_row()));
    print_newline();

    set_color(11, 0);
    print_text(text_literal("Use GET$(n) to get n = 8 characters as in CGI:"));
    print_newline();
    print_text(text_literal("(Type 8 characters)"));
    print_newline();
    set_color(7, 0);
    StrView typed = get_chars(8);                     // GET$(8)
    // Replaces the start path, and takes the length from the result instead of assuming 8.
    string_assign(typed.data, &work, typed.length);
    print_text(text_of(work));
    print_newline();

    set_color(12, 0);
    print_text(text_literal("Environ$ for USER: "));
    set_color(7, 0);
    print_text(env_lookup(text_literal("USER")));
    print_newline();

    pause_prompt();
    return 0;
}
