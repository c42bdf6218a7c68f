// Helpers for building and showing expected console output.
#ifndef E2E_HARNESS_TRANSCRIPT_H
#define E2E_HARNESS_TRANSCRIPT_H

#include <string>
#include <string_view>

namespace e2e {

inline constexpr std::string_view kPausePrompt = "Press a key to continue...";
inline constexpr std::string_view kLineEnd = "\r\n";

// The bytes a terminal receives for output written while its output
// processing maps each line feed to carriage return, line feed.
std::string as_cooked_terminal_shows(std::string_view program_output);

// The bytes with escape, carriage return, line feed and every other control
// or non-ASCII byte written visibly (<ESC>, <CR>, <LF>, <07>; "<" itself as
// "<<"), so that a failed comparison shows where two transcripts part.
std::string visible(std::string_view bytes);

}  // namespace e2e

#endif
