/*
 * Turns program output into the form a terminal receives, and turns raw bytes into readable text
 * for failure messages. Both walk the input once and keep no state.
 */
#include "harness/transcript.h"

#include <cstdio>

namespace e2e {

std::string as_cooked_terminal_shows(std::string_view program_output) {
    std::string shown;
    for (char byte : program_output) {
        // An existing CR LF becomes CR CR LF, just as the terminal's own mapping would make it.
        if (byte == '\n') shown += '\r';
        shown += byte;
    }
    return shown;
}

std::string visible(std::string_view bytes) {
    std::string shown;
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        switch (byte) {
        case '\x1b': shown += "<ESC>"; break;
        case '\r': shown += "<CR>"; break;
        case '\n': shown += "<LF>\n"; break;  // keep lines apart in messages
        // Doubling keeps a literal "<ESC>" in the output, shown as "<<ESC>", apart from a real
        // escape byte.
        case '<': shown += "<<"; break;
        default:
            if (b < 0x20 || b >= 0x7F) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "<%02X>", b);
                shown += hex;
            } else {
                shown += byte;
            }
        }
    }
    return shown;
}

}  // namespace e2e
