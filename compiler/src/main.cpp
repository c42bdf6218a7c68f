// qxc: the Quelbrix compiler driver.
//   qxc prog.bas            writes the executable prog
//   qxc -o FILE prog.bas    writes FILE
//   qxc -S prog.bas         writes the assembly prog.s instead
//   qxc -g prog.bas         adds BASIC line information for debuggers
//   qxc run prog.bas [args] compiles to a temporary file and runs it
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "compile.h"
#include "ending_signals.h"
#include "huge_pages.h"
#include "internal_error.h"
#include "output_file.h"
#include "source.h"
#include "toolchain.h"

namespace {

constexpr const char* kUsage =
    "usage: qxc [-o FILE] [-S] [-g] FILE.bas\n"
    "       qxc run [-g] FILE.bas [ARGUMENTS...]\n"
    "Compiles a Quelbrix program into a static x86-64 executable.\n"
    "  -o FILE  name of the output (default: the source name without .bas)\n"
    "  -S       write the assembly instead of an executable\n"
    "  -g       add the BASIC source lines for debuggers\n"
    "  --check  only check the program (no output)\n";

struct Options {
    std::string input;
    std::string output;
    bool assembly_only = false;
    bool check_only = false;
    bool debug = false;
    bool run = false;
    std::vector<std::string> run_arguments;
};

// A long program's front end makes hundreds of thousands of small blocks.
// The heap grows in large steps that stay when freed, on huge pages where
// the system has them: the first touch of each small page costs more than
// the work done on it. (A short program needs none of it.)
constexpr size_t kLongSource = 1 << 20;

void prepare_heap() {
    constexpr size_t kStep = 64 << 20;
    mallopt(M_TOP_PAD, kStep);
    mallopt(M_TRIM_THRESHOLD, kStep);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // large blocks from the heap too
    void* first = std::malloc(1 << 20);  // makes the heap grow by a step now
    if (!first) return;
    qxc::advise_huge_pages(first, kStep);
    std::free(first);
}

int usage_error(const std::string& message) {
    std::fprintf(stderr, "qxc: %s\n%s", message.c_str(), kUsage);
    return 2;
}

// Reads the source; false with a message when it cannot.
bool read_file(const std::string& path, std::string& text) {
    struct stat st;
    std::ifstream in;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        std::fprintf(stderr, "qxc: cannot read %s\n", path.c_str());
        return false;
    }
    if (static_cast<uint64_t>(st.st_size) > qxc::kLongestSource) {
        std::fprintf(stderr, "%s: error: %s\n1 error\n", path.c_str(),
                     qxc::too_long_source(static_cast<uint64_t>(st.st_size)).c_str());
        return false;
    }
    // Read straight into a string of the file's size: a long program is
    // megabytes, and copies of it cost as much as checking it.
    text.resize(static_cast<size_t>(st.st_size));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (in) {
        // A file with no size of its own (or one still growing): the rest.
        std::ostringstream rest;
        rest << in.rdbuf();
        text += rest.str();
    }
    if (in.bad()) std::fprintf(stderr, "qxc: cannot read %s\n", path.c_str());
    return !in.bad();
}

std::string default_output(const std::string& input, bool assembly) {
    std::string base = input;
    size_t slash = base.rfind('/');
    size_t dot = base.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base = base.substr(0, dot);
    if (assembly) return base + ".s";
    return base == input ? base + ".out" : base;
}

// Parses the command line; returns 0 to go on, otherwise the exit status.
int parse_options(int argc, char** argv, Options& options) {
    int i = 1;
    if (i < argc && std::string(argv[i]) == "run") {
        options.run = true;
        ++i;
    }
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        if (!options.input.empty() && options.run) {
            options.run_arguments.push_back(arg);
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return -1;
        } else if (arg == "-o" && !options.run) {
            if (++i >= argc) return usage_error("-o needs a file name");
            options.output = argv[i];
        } else if (arg == "-S" && !options.run) {
            options.assembly_only = true;
        } else if (arg == "--check" && !options.run) {
            options.check_only = true;
        } else if (arg == "-g") {
            options.debug = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return usage_error("unknown option " + arg);
        } else if (options.input.empty()) {
            options.input = arg;
        } else {
            return usage_error("only one source file at a time");
        }
    }
    if (options.input.empty()) return usage_error("no source file given");
    return 0;
}

}  // namespace

static int compile_and_run(int argc, char** argv) {
    Options options;
    if (int status = parse_options(argc, argv, options)) return status < 0 ? 0 : status;
    qxc::catch_ending_signals();

    if (!options.run && !options.check_only) {
        std::string output = !options.output.empty() ? options.output
                                                     : default_output(options.input, options.assembly_only);
        std::string problem = qxc::output_problem(options.input, output);
        if (!problem.empty()) {
            std::fprintf(stderr, "qxc: %s\n", problem.c_str());
            return 1;
        }
    }

    std::string text;
    if (!read_file(options.input, text)) return 1;
    if (text.size() >= kLongSource) prepare_heap();
    qxc::CodegenOptions codegen;
    codegen.debug_lines = options.debug;
    // The source lines are for a reader of the assembly; the assembler
    // would only skip them.
    codegen.source_comments = options.assembly_only;
    // The line table names the source by its full path, so a debugger
    // finds it from any directory.
    if (char* full = realpath(options.input.c_str(), nullptr)) {
        codegen.debug_path = full;
        std::free(full);
    }
    qxc::keep_syntax_tree_at_exit();
    qxc::CompileResult result;
    try {
        result = options.check_only ? qxc::check_source(options.input, text)
                                    : qxc::compile_source(options.input, text, codegen);
    } catch (const qxc::InternalError& fault) {
        std::fprintf(stderr, "qxc: %s\n", fault.what());
        return 2;
    }
    if (!result.ok) {
        // Written whole: a shown source line may hold a NUL byte.
        std::fwrite(result.diagnostics.data(), 1, result.diagnostics.size(), stderr);
        std::fprintf(stderr, "%zu error%s\n", result.error_count, result.error_count == 1 ? "" : "s");
        return 1;
    }

    if (options.check_only) return 0;
    if (options.assembly_only) {
        std::string output = options.output.empty() ? default_output(options.input, true) : options.output;
        std::ofstream out(output, std::ios::binary);
        out << result.assembly;
        if (!out.flush()) {
            std::fprintf(stderr, "qxc: cannot write %s\n", output.c_str());
            return 1;
        }
        return 0;
    }

    qxc::RuntimeArchives archives;
    std::string searched;
    if (!qxc::find_runtime(archives, searched)) {
        std::fprintf(stderr, "qxc: cannot find the runtime archives (looked in %s)\n", searched.c_str());
        return 1;
    }

    std::string output = options.output;
    std::string temporary_dir;
    if (options.run) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qxc-run-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) {
            std::fprintf(stderr, "qxc: cannot create a temporary directory\n");
            return 1;
        }
        temporary_dir = name.data();
        std::string base = default_output(options.input, false);
        size_t slash = base.rfind('/');
        output = temporary_dir + "/" + (slash == std::string::npos ? base : base.substr(slash + 1));
        qxc::remove_if_ended(temporary_dir, true);
        qxc::remove_if_ended(output, false);
    } else if (output.empty()) {
        output = default_output(options.input, false);
    }

    std::string error;
    if (!qxc::assemble_and_link(result.assembly, output, archives, options.debug, error)) {
        std::fprintf(stderr, "qxc: %s\n", error.c_str());
        qxc::remove_temporaries();
        return 1;
    }
    if (!options.run) return 0;

    // Signals now go to the program; qxc removes it once it has ended.
    std::vector<std::string> command = {output};
    command.insert(command.end(), options.run_arguments.begin(), options.run_arguments.end());
    int status = qxc::run_program(command);
    qxc::remove_temporaries();
    if (status < 0) {
        std::fprintf(stderr, "qxc: cannot run the compiled program\n");
        return 1;
    }
    return status;
}

int main(int argc, char** argv) {
    try {
        return compile_and_run(argc, argv);
    } catch (const std::bad_alloc&) {
        qxc::remove_temporaries();
        std::fputs("qxc: out of memory; the program needs more memory than this system (or its limit, ulimit -v) "
                   "gives qxc\n",
                   stderr);
        return 1;
    }
}
