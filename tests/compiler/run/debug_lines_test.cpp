// qxc -g: the executable carries a line table that maps code to BASIC
// source lines, so addr2line and gdb show where a program is.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Reads the command's standard output to end of file; error output is included only where the
// command itself adds 2>&1. A failed popen gives an empty string and the exit status from pclose
// is dropped, so callers can judge only by the text.
std::string command_output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

class DebugLines : public testing::Test {
protected:
    void SetUp() override {
        // This has to be a writable array, because mkdtemp replaces the X's in place with the name
        // it made.
        char pattern[] = "/tmp/qxc-debug-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        source_ = dir_ + "/count.bas";
        // The stream is a temporary: it is destroyed at the end of this statement, which flushes
        // and closes the file before qxc reads it.
        std::ofstream(source_) << "DIM i AS INTEGER, total AS INTEGER\n"  // 1
                                  "FOR i = 1 TO 3\n"                       // 2
                                  "    total = total + i\n"                // 3
                                  "NEXT\n"                                 // 4
                                  "PRINT total\n";                         // 5
        program_ = dir_ + "/count";
        std::string compile = std::string(QXC_EXECUTABLE) + " -g -o " + program_ + " " + source_;
        ASSERT_EQ(std::system(compile.c_str()), 0);
    }
    void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }

    std::string dir_, source_, program_;
};

TEST_F(DebugLines, LineTableNamesEveryStatementLine) {
    // The source lines that have code, in address order.
    std::string lines = command_output("objdump --dwarf=decodedline " + program_ +
                                       " | awk '$1 == \"count.bas\" && $2 ~ /^[0-9]+$/ {printf \"%s \", $2}'");
    EXPECT_EQ(lines, "2 3 5 ");
}

TEST_F(DebugLines, Addr2lineFindsTheLoopBody) {
    // The address of line 3 in the table, back through addr2line.
    std::string table = command_output("objdump --dwarf=decodedline " + program_ + " | awk '$2 == 3 {print $3; exit}'");
    // This must stop the test: given no address, addr2line reads addresses from standard input
    // instead.
    ASSERT_FALSE(table.empty());
    std::string where = command_output("addr2line -e " + program_ + " " + table);
    EXPECT_NE(where.find("count.bas:3"), std::string::npos) << where;
}

TEST_F(DebugLines, GdbStopsAtABasicLine) {
    if (std::system("command -v gdb > /dev/null 2>&1") != 0) GTEST_SKIP() << "gdb is not installed";
    // The breakpoint is set before the run so that the program stops in the loop; -nx keeps a
    // user's gdb settings out, and 2>&1 lets the ptrace check below see gdb's error messages.
    std::string out = command_output("gdb -nx -batch -ex 'break count.bas:3' -ex run -ex 'info line' " + program_ +
                                     " < /dev/null 2>&1");
    if (out.find("ptrace") != std::string::npos) GTEST_SKIP() << "this machine does not allow tracing";
    EXPECT_NE(out.find("count.bas:3"), std::string::npos) << out;
    EXPECT_NE(out.find("total = total + i"), std::string::npos) << out;
}

}  // namespace
