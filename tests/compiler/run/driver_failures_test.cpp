// qxc's own failures, apart from mistakes in the program: each says what
// failed, exits with status 1 rather than a crash, and never harms the
// source; and sources whose bytes or names are unusual still compile.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qxc_process.h"

namespace {

using qxc_test::QxcCommand;
using qxc_test::QxcOutcome;
using qxc_test::ScratchDir;

const std::string kProgram = "PRINT 1\n";

// The scratch directory goes with every command, so tests can use bare names such as p.bas in the
// arguments and expect the same bare names in the messages. Only the tests about memory pass a
// limit, in bytes.
QxcOutcome qxc_in(const ScratchDir& dir, std::vector<std::string> arguments,
                  std::vector<std::pair<std::string, std::string>> environment = {}, uint64_t memory_limit = 0) {
    return qxc_test::run_qxc(QxcCommand{std::move(arguments), dir.path(), std::move(environment), memory_limit});
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The source is the file that gets written, and the arguments must make qxc's output fall on that
// same file.
struct SameFileCase {
    const char* name;
    const char* source;
    std::vector<std::string> arguments;
};

// GoogleTest finds this by argument-dependent lookup and shows the name when a case fails, instead
// of the bytes of the struct.
void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

class OutputNamingTheSource : public testing::TestWithParam<SameFileCase> {};

TEST_P(OutputNamingTheSource, IsRefusedAndTheSourceKept) {
    ScratchDir dir;
    dir.write(GetParam().source, kProgram);
    std::string source = dir.path() + "/" + GetParam().source;
    // Each case gets this second name for the same file, though only a_hard_link passes it to qxc.
    // The source must already exist here, or link fails.
    ASSERT_EQ(link(source.c_str(), (dir.path() + "/link.bas").c_str()), 0);
    QxcOutcome out = qxc_in(dir, GetParam().arguments);
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.errors.find("is the same as output file"), std::string::npos) << out.errors;
    // A refusal that came after the output had been opened for writing would leave an empty or
    // changed source, which the status and message alone would not show.
    EXPECT_EQ(dir.read(GetParam().source), kProgram);
}

const SameFileCase kSameFileCases[] = {
    {"executable", "p.bas", {"p.bas", "-o", "p.bas"}},
    {"assembly", "p.bas", {"-S", "-o", "p.bas", "p.bas"}},
    {"another_spelling", "p.bas", {"p.bas", "-o", "./p.bas"}},
    {"a_hard_link", "p.bas", {"-o", "link.bas", "p.bas"}},
    {"default_assembly_name", "p.s", {"-S", "p.s"}},
};

INSTANTIATE_TEST_SUITE_P(Driver, OutputNamingTheSource, testing::ValuesIn(kSameFileCases),
                         [](const testing::TestParamInfo<SameFileCase>& info) { return std::string(info.param.name); });

TEST(Driver, OutputIntoAMissingDirectoryIsNamed) {
    ScratchDir dir;
    dir.write("p.bas", kProgram);
    // The executable and the assembly output are both tried, and both must give the same message.
    // It is compared whole, so one extra line on the error output fails the test.
    for (std::vector<std::string> arguments : {std::vector<std::string>{"p.bas", "-o", "nodir/x"},
                                               std::vector<std::string>{"-S", "p.bas", "-o", "nodir/x"}}) {
        QxcOutcome out = qxc_in(dir, arguments);
        EXPECT_EQ(out.status, 1);
        EXPECT_EQ(out.errors, "qxc: cannot write nodir/x: no such directory\n");
    }
}

TEST(Driver, ASourceThatIsMissingOrNoFileIsNamed) {
    ScratchDir dir;
    dir.write("p.bas", kProgram);
    // "." exists but is a directory, so a check for existence alone would let it through.
    for (const char* source : {"missing.bas", "."}) {
        QxcOutcome out = qxc_in(dir, {"--check", source});
        EXPECT_EQ(out.status, 1) << source;
        EXPECT_EQ(out.errors, std::string("qxc: cannot read ") + source + "\n");
    }
}

TEST(Driver, AMissingAssemblerIsNamedAndItsTemporariesRemoved) {
    ScratchDir dir;
    dir.write("p.bas", kProgram);
    mkdir((dir.path() + "/tmp").c_str(), 0700);
    mkdir((dir.path() + "/nothing").c_str(), 0700);
    // PATH holds only an empty directory, so no `as` can be found, and TMPDIR lies inside the
    // scratch directory, so that a temporary left behind shows up in the listing below.
    QxcOutcome out = qxc_in(dir, {"p.bas"}, {{"PATH", dir.path() + "/nothing"}, {"TMPDIR", dir.path() + "/tmp"}});
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.errors, "qxc: cannot run 'as': not found; install binutils\n");
    // An entry under tmp would be a leftover temporary, and an entry named p would be an
    // executable that should not have been made.
    EXPECT_EQ(dir.contents(), (std::vector<std::string>{"nothing", "p.bas", "tmp"}));
}

TEST(Driver, EveryDiagnosticIsShownPastANulByteInASourceLine) {
    ScratchDir dir;
    // The length is given because the text has a NUL in it, where a plain C string would end: 16
    // bytes for the first line and 9 for each of the other two make 34.
    dir.write("p.bas", std::string("PRINT \"a\0b\"; q1\nPRINT q2\nPRINT q3\n", 34));
    QxcOutcome out = qxc_in(dir, {"p.bas"});
    EXPECT_EQ(out.status, 1);
    // The NUL counts as a column: the quote is column 7, a 8, the NUL 9, b 10, and so q1 starts at
    // 14.
    for (const char* place : {"p.bas:1:14: error", "p.bas:2:7: error", "p.bas:3:7: error", "\n3 errors\n"})
        EXPECT_NE(out.errors.find(place), std::string::npos) << place << " in " << out.errors;
}

class SourceNamedWithAnyBytes : public testing::TestWithParam<const char*> {};

TEST_P(SourceNamedWithAnyBytes, Compiles) {
    ScratchDir dir;
    std::string name = std::string(GetParam()) + ".bas";
    dir.write(name, kProgram);
    QxcOutcome out = qxc_in(dir, {name});
    EXPECT_EQ(out.status, 0) << out.errors;
    // Without -o the executable takes the source's name less ".bas", with its odd bytes kept.
    EXPECT_EQ(access((dir.path() + "/" + GetParam()).c_str(), X_OK), 0);
}

// These names would break assembly text if copied into it raw: the newline in the second would
// start a line with a real .error directive, and the quote and backslash in the third would upset
// a quoted string. No name generator is given, since such bytes are not allowed in test names;
// GoogleTest numbers the cases.
INSTANTIATE_TEST_SUITE_P(Driver, SourceNamedWithAnyBytes,
                         testing::Values("a\nx", "a\n.error \"a directive in the name\"\n#", "tab\tand \"quotes\\"));

TEST(Driver, LineEndsOfEveryKindAndAByteOrderMark) {
    ScratchDir dir;
    // The lone \r after the comment has to end the line, or PRINT 1 would be part of the comment
    // and the output would lack its 1.
    dir.write("p.bas", "\xEF\xBB\xBF' a comment first\rPRINT 1\r\nPRINT 2\nPRINT 3\r");
    QxcOutcome out = qxc_in(dir, {"run", "p.bas"});
    EXPECT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(out.output, "1\r\n2\r\n3\r\n");
}

TEST(Driver, ASourceOfFourGiBIsRefusedUnread) {
    ScratchDir dir;
    std::string path = dir.write("big.bas", "");
    int fd = open(path.c_str(), O_WRONLY);
    // 1 << 32 is 4294967296, one byte more than the largest source allowed. The off_t operand
    // makes the shift 64 bits wide; in a 32-bit int it would overflow.
    ASSERT_EQ(ftruncate(fd, off_t{1} << 32), 0);  // sparse: no disk is used
    close(fd);
    QxcOutcome out = qxc_in(dir, {"--check", "big.bas"});
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.errors,
              "big.bas: error: the source is 4294967296 bytes; qxc compiles sources of at most 4294967295 bytes "
              "(4 GiB - 1)\n1 error\n");
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ under -fsanitize=address. As a constant rather than an #if
// around the tests, it keeps them compiled and lists them as skipped.
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(Driver, OutOfMemoryIsAMessageAndStatusOne) {
    if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer needs more address space than the limit";
    ScratchDir dir;
    std::string statements = "DIM x AS INTEGER\n";
    // Each statement is 10 bytes, so the source is about 4 MB and fits well within the 64 MiB
    // limit; it is the work of compiling it that must run out.
    for (int i = 0; i < 400000; ++i) statements += "x = x + 1\n";
    dir.write("p.bas", statements);
    QxcOutcome out = qxc_in(dir, {"-S", "p.bas"}, {}, 64 << 20);
    EXPECT_EQ(out.signal, 0);
    EXPECT_EQ(out.status, 1);
    // rfind from position 0 finds only a match at the very start, so the message must come first,
    // while the words after it are left open.
    EXPECT_EQ(out.errors.rfind("qxc: out of memory", 0), 0u) << out.errors;
}

TEST(Driver, CommentsTakeNoRoomForCode) {
    if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer needs more address space than the limit";
    ScratchDir dir;
    // The line is 2 + 61 + 1 = 64 bytes, which the loop count below relies on: 16 MiB / 64 =
    // 262144 lines.
    std::string line = "' " + std::string(61, 'x') + "\n";
    std::string text;
    for (int i = 0; i < (16 << 20) / 64; ++i) text += line;
    dir.write("p.bas", text + "PRINT 1\n");
    // 16 MiB of comments: the room once kept for their code was 256 MiB.
    QxcOutcome out = qxc_in(dir, {"-S", "p.bas"}, {}, 200 << 20);
    EXPECT_EQ(out.signal, 0);
    EXPECT_EQ(out.status, 0) << out.errors;
}

}  // namespace
