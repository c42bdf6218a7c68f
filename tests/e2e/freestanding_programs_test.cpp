// Every example program is one static executable that the kernel enters at
// the runtime's start, with no C library or C++ runtime code inside.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/command_run.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Data files the programs write beside themselves may carry execute bits
// too (zedcrypt.dat is created with 0777 less the umask); only ELF files are
// programs.
bool is_elf_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    in.read(magic, sizeof magic);
    return in.gcount() == 4 && std::string(magic, 4) == "\x7f" "ELF";
}

std::vector<fs::path> built_programs() {
    std::vector<fs::path> programs;
    for (const auto& entry : fs::directory_iterator(RTLIB_EXAMPLES_DIR)) {
        if (entry.is_regular_file() &&
            (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none &&
            is_elf_file(entry.path())) {
            programs.push_back(entry.path());
        }
    }
    return programs;
}

std::string tool_output(std::vector<std::string> argv) {
    const CommandResult result = run_command({.argv = std::move(argv)});
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exit_status, 0) << result.errors;
    return result.output;
}

// Symbols that only a C library, a C++ runtime or their start files bring.
const std::set<std::string> kForeignSymbols = {
    "__libc_start_main", "_start", "_init", "_fini", "__libc_csu_init", "_IO_stdin_used",
    "printf", "puts", "write", "read", "malloc", "free", "calloc", "exit", "_exit", "abort",
    "atexit", "__cxa_atexit", "__errno_location", "errno", "_Znwm", "_ZdlPv",
    "__gxx_personality_v0", "_Unwind_Resume", "__stack_chk_fail", "__tls_get_addr",
};

TEST(FreestandingPrograms, AreStaticAndLinkNoCLibrary) {
    const auto programs = built_programs();
    ASSERT_FALSE(programs.empty()) << "no example programs in " << RTLIB_EXAMPLES_DIR;
    for (const auto& program : programs) {
        SCOPED_TRACE(program.string());

        const std::string segments = tool_output({"readelf", "-lW", program.string()});
        EXPECT_EQ(segments.find("INTERP"), std::string::npos) << "asks for a dynamic loader";
        EXPECT_EQ(segments.find("DYNAMIC"), std::string::npos) << "has a dynamic section";

        std::map<std::string, std::string> addresses;
        std::istringstream symbols(tool_output({"nm", program.string()}));
        for (std::string line; std::getline(symbols, line);) {
            std::istringstream fields(line);
            std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
            if (field.size() == 2) {  // an undefined symbol has no address
                ADD_FAILURE() << "leaves " << field[1] << " undefined";
                continue;
            }
            if (field.size() != 3) continue;
            addresses[field[2]] = field[0];
            EXPECT_EQ(kForeignSymbols.count(field[2]), 0u) << "links " << field[2];
        }

        const std::string header = tool_output({"readelf", "-hW", program.string()});
        std::smatch entry;
        ASSERT_TRUE(std::regex_search(header, entry, std::regex("Entry point address:\\s+0x([0-9a-f]+)")));
        ASSERT_TRUE(addresses.count("start")) << "no start symbol";
        EXPECT_EQ(std::stoull(entry[1].str(), nullptr, 16),
                  std::stoull(addresses["start"], nullptr, 16))
            << "the kernel does not enter the program at the runtime's start";
    }
}

}  // namespace
}  // namespace e2e
