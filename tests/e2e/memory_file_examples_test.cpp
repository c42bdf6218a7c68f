// The MEMORY object and file scrambling examples, run as a user runs them.
// memstress prints six fixed lines; zedcrypt reads zedcrypt.bas, writes it
// scrambled to zedcrypt.dat and prints it back, and its .dat is checked
// against an independent model of the generator.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "harness/command_run.h"
#include "harness/prompted_example.h"
#include "harness/pty_session.h"
#include "harness/temp_dir.h"
#include "harness/transcript.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// ---- memstress ----------------------------------------------------------------

const PromptedExample kMemstress{
    example_program("memstress"),
    "Write 500000 random bytes to MEMORY Object\r\n"
    "Read 500000 random bytes from MEMORY Object\r\n"
    "\r\n"
    "m.length = 449436 m.ram = 554496\r\n"
    "Do MEMORY .Clear\r\n"
    "m.length = 0 m.ram = 256\r\n"};

TEST(Memstress, PrintsItsSixLinesAndEndsAfterOneKey) { expect_run_in_terminal(kMemstress); }

TEST(Memstress, SendsTheSameBytesToAFile) { expect_output_to_file(kMemstress); }

TEST(Memstress, EndsWhenStandardInputIsEmpty) {
    expect_finish_at_end_of_input(kMemstress, CommandOptions::Input::kDevNull);
}

// ---- zedcrypt -----------------------------------------------------------------

// The key the program is compiled with.
constexpr uint32_t kKey = 0x5A3D1C07;

const std::string kShippedSource = std::string(RTLIB_SOURCE_ROOT) + "/examples/zedcrypt/zedcrypt.bas";

// The generator written out from its definition: Schrage's steps on an
// unsigned state with the wrap left in, each value the new state reduced
// modulo 2^31 - 1. The scrambled file is the text XORed word by word with
// these values, the last partial word with the low bytes of one more.
std::string scrambled(const std::string& text, uint32_t key) {
    std::string out = text;
    uint32_t state = key;
    size_t at = 0;
    do {
        uint32_t q = state / 127773, r = state % 127773;
        state = 16807u * r - 2836u * q;
        uint32_t value = state % 2147483647u;
        for (int i = 0; i < 4 && at + i < out.size(); ++i) {
            out[at + i] = static_cast<char>(out[at + i] ^ static_cast<char>(value >> (8 * i)));
        }
        at += 4;
    } while (at < out.size());
    return out;
}

std::string contents(const fs::path& file) { return read_file(file.string()); }

void write_bytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A directory holding a copy of the program and, if given, a zedcrypt.bas.
class Zedcrypt : public testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(example_program("zedcrypt"), dir_.file("zedcrypt"));
    }

    fs::path file(const std::string& name) const { return dir_.file(name); }

    CommandResult run() const {
        return run_command({.argv = {"./zedcrypt"},
                            .working_directory = dir_.path(),
                            .environment = default_environment()});
    }

    static std::string prompted(const std::string& printed) {
        return with_prompt(printed + "\r\n");
    }

    TempDir dir_;
};

TEST_F(Zedcrypt, InATerminalPrintsTheShippedSourceAndWritesItScrambled) {
    const std::string source = contents(kShippedSource);
    ASSERT_FALSE(source.empty());
    ASSERT_NE(source.size() % 4, 0u) << "the shipped file should end in a partial word";
    fs::copy_file(kShippedSource, file("zedcrypt.bas"));

    PtySession session({.program = example_program("zedcrypt"), .working_directory = dir_.path()});
    ASSERT_TRUE(session.wait_for_text(kPausePrompt, Millis(10000)))
        << visible(session.transcript());
    session.type("k");
    const auto status = session.wait_exit(Millis(5000));
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);
    // The text's own line feeds, as the cooked terminal shows them.
    EXPECT_EQ(visible(session.transcript()),
              visible(with_prompt(as_cooked_terminal_shows(source + "\r\n"))));
    EXPECT_TRUE(same_terminal_settings(session.settings_at_exit(), session.initial_settings()));
    EXPECT_EQ(contents(file("zedcrypt.dat")), scrambled(source, kKey));
    EXPECT_EQ(contents(file("zedcrypt.bas")), source);
}

TEST_F(Zedcrypt, PrintsAnyContentUnchangedAndKeepsItsLength) {
    for (size_t size : {1u, 2u, 3u, 4u, 5u, 255u, 4099u}) {
        SCOPED_TRACE(size);
        std::string text(size, '\0');
        for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 37 + 11) % 251);
        text[0] = '\r';
        write_bytes(file("zedcrypt.bas"), text);
        const CommandResult result = run();
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.output, prompted(text));
        const std::string dat = contents(file("zedcrypt.dat"));
        EXPECT_EQ(dat.size(), size);
        EXPECT_EQ(dat, scrambled(text, kKey));
    }
}

TEST_F(Zedcrypt, TwoRunsLeaveTheSameDatWhichScramblesBackToTheSource) {
    fs::copy_file(kShippedSource, file("zedcrypt.bas"));
    ASSERT_EQ(run().exit_status, 0);
    const std::string first = contents(file("zedcrypt.dat"));
    ASSERT_EQ(run().exit_status, 0);
    EXPECT_EQ(contents(file("zedcrypt.dat")), first);
    EXPECT_EQ(scrambled(first, kKey), contents(kShippedSource));
}

TEST_F(Zedcrypt, WithoutASourceWritesAnEmptyDatAndPrintsOnlyTheLineEnd) {
    write_bytes(file("zedcrypt.dat"), "an older and longer zedcrypt.dat");
    const CommandResult result = run();
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(visible(result.output), visible(prompted("")));
    ASSERT_TRUE(fs::exists(file("zedcrypt.dat")));
    EXPECT_EQ(fs::file_size(file("zedcrypt.dat")), 0u);
}

TEST_F(Zedcrypt, ASourceThatIsAFifoReadsAsMissingInsteadOfWaitingForAWriter) {
    ASSERT_EQ(mkfifo(file("zedcrypt.bas").c_str(), 0600), 0);
    const CommandResult result = run();
    ASSERT_TRUE(result.finished) << "zedcrypt waited in open";
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(visible(result.output), visible(prompted("")));
}

TEST_F(Zedcrypt, ReplacesTheDatAsANewFileLeavingOtherLinksAlone) {
    fs::copy_file(kShippedSource, file("zedcrypt.bas"));
    write_bytes(file("zedcrypt.dat"), "old");
    fs::create_hard_link(file("zedcrypt.dat"), file("other"));
    const mode_t before = umask(027);
    const CommandResult result = run();
    umask(before);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(contents(file("other")), "old");
    EXPECT_EQ(contents(file("zedcrypt.dat")), scrambled(contents(kShippedSource), kKey));
    EXPECT_EQ(fs::status(file("zedcrypt.dat")).permissions(), static_cast<fs::perms>(0750));
    // Nothing but the program's own files is left in the directory.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_.path())) ++entries;
    EXPECT_EQ(entries, 4u);
}

TEST_F(Zedcrypt, AFailedSaveGoesUnnoticedAndTheTextIsPrintedAllTheSame) {
    write_bytes(file("zedcrypt.bas"), "PRINT 1\n");
    fs::create_directory(file("zedcrypt.dat"));
    const CommandResult result = run();
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, prompted("PRINT 1\n"));
    EXPECT_TRUE(fs::is_directory(file("zedcrypt.dat")));
}

// As a user runs it: in the directory where it was built, beside the
// zedcrypt.bas shipped with it.
TEST(ZedcryptAsShipped, RunsBesideItsOwnSource) {
    const fs::path program = example_program("zedcrypt");
    const fs::path dir = program.parent_path();
    ASSERT_EQ(contents(dir / "zedcrypt.bas"), contents(kShippedSource));
    const CommandResult result = run_without_terminal(program.string(), CommandOptions::Input::kDevNull, {},
                                                      Millis(10000));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, with_prompt(contents(kShippedSource) + "\r\n"));
    EXPECT_EQ(contents(dir / "zedcrypt.dat"), scrambled(contents(kShippedSource), kKey));
    fs::remove(dir / "zedcrypt.dat");
}

}  // namespace
}  // namespace e2e
