// zedcrypt: reads "zedcrypt.bas", writes it scrambled to "zedcrypt.dat",
// scrambles it back and prints the restored text.
#include "rtlib/rtlib.h"

static DynString text;
static constexpr int32_t kKey = 0x5A3D1C07;  // CONST key

extern "C" int32_t program_main(void) {
    string_alloc(&text, 59);                 // DIM text AS STRING

    current_stream = &text;
    file_load(&text, "zedcrypt.bas");        // text.LoadFile "zedcrypt.bas"
    current_stream = &text;
    scramble_string(&text, kKey);            // text.Scramble key
    current_stream = &text;
    file_save(&text, "zedcrypt.dat");        // text.SaveFile "zedcrypt.dat"
    current_stream = &text;
    scramble_string(&text, kKey);            // text.Scramble key

    print_text(StrView{text.data, text.length});  // PRINT text
    print_newline();

    pause_prompt();
    return 0;
}
