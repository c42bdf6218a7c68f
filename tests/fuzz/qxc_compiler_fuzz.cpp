// Arbitrary bytes through the whole compiler front end and code generator:
// no crash, no hang, and either located diagnostics or assembly that the
// assembler accepts. Set QXC_FUZZ_NO_ASSEMBLER=1 to skip the assembler (for
// long runs that look for crashes only).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "compile.h"

extern char** environ;

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

bool assembler_wanted() {
    static const bool wanted = [] {
        const char* skip = std::getenv("QXC_FUZZ_NO_ASSEMBLER");
        return !(skip && *skip == '1');
    }();
    return wanted;
}

// Runs `as` on the assembly; false when it rejects it.
bool assembles(const std::string& assembly) {
    static const std::string path = "/tmp/qxc-fuzz-" + std::to_string(getpid()) + ".s";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return true;
    std::fwrite(assembly.data(), 1, assembly.size(), f);
    std::fclose(f);
    const char* argv[] = {"as", "--64", "-o", "/dev/null", path.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "as", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return true;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    qxc::CompileResult result = qxc::compile_source("fuzz.bas", text);
    if (result.ok) {
        if (!result.diagnostics.empty()) fail("diagnostics on a successful compile", result.diagnostics);
        if (assembler_wanted() && !assembles(result.assembly)) fail("the assembler rejected the output", text);
    } else {
        if (result.diagnostics.empty() || result.error_count == 0) fail("a failed compile without a diagnostic", text);
        if (result.diagnostics.find(": error: ") == std::string::npos) fail("a diagnostic without its place", result.diagnostics);
    }
    return 0;
}
