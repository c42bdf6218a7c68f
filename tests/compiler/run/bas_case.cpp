/*
 * Reads the expectations of a BASIC test program out of marker comments in its own source. The
 * parser goes through the text line by line, takes what follows each marker and gathers it into
 * one BasCase beside the unchanged source. Output and input markers add up in the order of their
 * lines, whereas a later status replaces an earlier one. Raw markers pass through the unescaping
 * and get no line end of their own.
 */
#include "bas_case.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace qxc_test {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast is needed because tolower is undefined for a negative char.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The text after `' NAME:` on the line, or false when the marker is absent.
// One blank after the colon separates the marker from its text.
bool marker_text(const std::string& line, const std::string& name, std::string& text) {
    std::string key = "' " + name + ":";
    size_t at = line.find(key);
    if (at == std::string::npos) return false;
    text = line.substr(at + key.size());
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    return true;
}

}  // namespace

std::string unescape_marker_text(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and stays as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        switch (c) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '0': out += '\0'; break;
        case 'e': out += '\x1b'; break;
        case '\\': out += '\\'; break;
        case 'x':
            // Both digits must be there: \x41 gives 'A', while \x4 followed by no hex digit is
            // kept as written.
            if (i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 && hex_digit(text[i + 2]) >= 0) {
                out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
                i += 2;
                break;
            }
            [[fallthrough]];
        default:
            out += '\\';
            out += c;
        }
    }
    return out;
}

BasCase parse_bas_case(const std::string& source) {
    BasCase c;
    c.source = source;
    std::istringstream lines(source);
    std::string line, text;
    while (std::getline(lines, line)) {
        // Without this a source with CR LF line ends would carry its CR into the expected text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (marker_text(line, "expect-raw", text)) {
            c.output += unescape_marker_text(text);
        } else if (marker_text(line, "expect", text)) {
            c.output += text + "\r\n";
        }
        if (marker_text(line, "input-raw", text)) {
            c.input += unescape_marker_text(text);
        } else if (marker_text(line, "input", text)) {
            c.input += text + "\n";
        }
        if (marker_text(line, "status", text)) c.status = std::atoi(text.c_str());
        if (marker_text(line, "env", text)) c.environment.push_back(text);
        if (marker_text(line, "error", text)) {
            size_t blank = text.find(' ');
            // The first word must hold a colon: "2:6 cannot assign" splits into "2:6" and "cannot
            // assign", while "cannot assign" alone sets the problem text.
            if (blank == std::string::npos || text.find(':') > blank) {
                c.problem = "an error marker needs LINE:COL then the message: " + line;
            } else {
                c.errors.push_back({text.substr(0, blank), text.substr(blank + 1)});
            }
        }
    }
    return c;
}

}  // namespace qxc_test
