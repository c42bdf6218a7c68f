// Compile-and-run support: a program text in, its exact standard output
// and exit status out. The program is compiled in-process, assembled and
// linked with the build's runtime, and run with standard input a pipe that
// holds the given bytes (so no terminal is involved).
#ifndef QXC_TESTS_PROGRAM_RUNNER_H
#define QXC_TESTS_PROGRAM_RUNNER_H

#include <string>
#include <vector>

namespace qxc_test {

struct RunResult {
    bool compiled = false;
    std::string diagnostics;  // when the compiler refused the program
    std::string output;       // everything the program wrote on standard output
    int status = -1;          // exit status, or 128 + signal
};

RunResult compile_and_run(const std::string& source, const std::string& input = "");

// The same for a program named file_name, run with exactly the environment
// given (NAME=VALUE entries) and the test's own PATH.
RunResult compile_and_run_in(const std::string& file_name, const std::string& source, const std::string& input,
                             const std::vector<std::string>& environment);

}  // namespace qxc_test

#endif
