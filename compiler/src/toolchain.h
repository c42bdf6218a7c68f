// The last stage: assembly to a static executable with binutils' `as` and
// `ld`, linked with the runtime's three archives.
#ifndef QXC_TOOLCHAIN_H
#define QXC_TOOLCHAIN_H

#include <string>
#include <vector>

namespace qxc {

struct RuntimeArchives {
    std::string start;         // the process entry
    std::string runtime;       // the run-time library
    std::string freestanding;  // the memory primitives
};

// The archives beside an installed qxc (../lib), or in the build tree it
// was built in. On failure, searched lists the places looked at.
bool find_runtime(RuntimeArchives& archives, std::string& searched);

// Runs a program and waits for it; its exit status, 128 + the signal for a
// signal death, or -1 when it could not be started. It gets the
// environment given, or qxc's own.
int run_program(const std::vector<std::string>& argv, char* const environment[] = nullptr);

// Assembles and links; on failure error says what went wrong.
bool assemble_and_link(const std::string& assembly, const std::string& output, const RuntimeArchives& archives,
                       bool debug, std::string& error);

}  // namespace qxc

#endif
