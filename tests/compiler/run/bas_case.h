// A compile-and-run or diagnostics case written as a BASIC file: the
// program is the file itself, and its expectations are comment markers
// beside the lines they concern.
//
//   PRINT 2 + 3            ' expect: 5
//   PRINT "a";             ' expect-raw: a
//   INPUT n                ' input: 42
//   END 3                  ' status: 3
//   x = totl               ' error: 4:5 'totl' is not declared
//   ' env: TZ=UTC
//
// `expect:` is one output line (the text after "expect: ", blanks kept, then
// CR LF); `expect-raw:` and `input-raw:` take C escapes and add no line end;
// `input:` is one line of standard input ending in LF. A file with `error:`
// markers must fail to compile with exactly those errors, one per marker.
#ifndef QXC_TESTS_BAS_CASE_H
#define QXC_TESTS_BAS_CASE_H

#include <string>
#include <vector>

namespace qxc_test {

struct ExpectedError {
    std::string place;    // LINE:COL
    std::string message;  // a part of the message
};

struct BasCase {
    std::string source;
    std::string input;
    std::string output;
    int status = 0;
    std::vector<ExpectedError> errors;
    std::vector<std::string> environment;  // NAME=VALUE
    std::string problem;                   // a malformed marker, when not empty
};

// Reads the markers of a case file's text.
BasCase parse_bas_case(const std::string& source);

// Expands \r \n \t \\ \0 \e and \xHH; an unknown escape is left as written.
std::string unescape_marker_text(const std::string& text);

}  // namespace qxc_test

#endif
