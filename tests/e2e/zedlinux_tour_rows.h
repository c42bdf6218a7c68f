// The screen rows the system tour zedlinux leaves in an 80 x 24 terminal
// when it was started as ./zedlinux, read while its pause prompt is the
// last thing shown. Both uptime readings appear as kUptimeMark.
#ifndef RTLIB_TESTS_E2E_ZEDLINUX_TOUR_ROWS_H
#define RTLIB_TESTS_E2E_ZEDLINUX_TOUR_ROWS_H

#include <string>
#include <vector>

namespace zedlinux_tour {

inline const std::string kUptimeMark = "UPTIME = <reading>";

// directory: the current directory; typed_row: what the row of the typed
// keys shows; user: the value of USER.
inline std::vector<std::string> screen_rows(const std::string& directory,
                                            const std::string& typed_row, const std::string& user) {
    return {
        " Quelbrix(tm) Hello to Linux!",
        kUptimeMark,
        "",
        "",
        kUptimeMark,
        "App.ExeName = zedlinux",
        "File ./zedlinux Exists!",
        "Directory /dev Exists!",
        "Current Directory: " + directory,
        "Cursor Line   = 10",
        "SCREEN.Width  = 80",
        "SCREEN.Height = 24",
        "Cursor Line   = 13",
        "Use GET$(n) to get n = 8 characters as in CGI:",
        "(Type 8 characters)",
        typed_row,
        "Environ$ for USER: " + user,
        "Press a key to continue...",
    };
}

}  // namespace zedlinux_tour

#endif
