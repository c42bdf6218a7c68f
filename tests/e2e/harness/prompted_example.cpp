#include "harness/prompted_example.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "harness/pty_session.h"
#include "harness/temp_dir.h"
#include "harness/transcript.h"

namespace e2e {

namespace {

// Generous bounds: they only keep a hung program from hanging the tests.
constexpr Millis kUntilPrompt{10000};
constexpr Millis kAfterKey{5000};
constexpr Millis kWholeRun{5000};

}  // namespace

void expect_run_in_terminal(const PromptedExample& example) {
    PtySession session({.program = example.program});
    ASSERT_TRUE(session.wait_for_text(kPausePrompt, kUntilPrompt))
        << "no prompt; the terminal got:\n" << visible(session.transcript());
    session.type("k");
    const auto status = session.wait_exit(kAfterKey);
    ASSERT_TRUE(status) << "still running after the key; the terminal got:\n"
                        << visible(session.transcript());
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(visible(session.transcript()),
              visible(with_prompt(as_cooked_terminal_shows(example.output))));
    EXPECT_TRUE(same_terminal_settings(session.settings_at_exit(), session.initial_settings()))
        << "left " << describe(session.settings_at_exit()) << "\nfound "
        << describe(session.initial_settings());
}

void expect_output_to_file(const PromptedExample& example) {
    TempDir dir;
    const std::string file = dir.file("output");
    PtySession session({.program = example.program, .stdout_path = file});
    ASSERT_TRUE(wait_for_file_text(file, std::string(kPausePrompt), kUntilPrompt))
        << "no prompt; the file got:\n" << visible(read_file(file));
    session.type("k");
    const auto status = session.wait_exit(kAfterKey);
    ASSERT_TRUE(status) << "still running after the key";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(visible(read_file(file)), visible(with_prompt(example.output)));
    EXPECT_EQ(visible(session.transcript()), "");
    EXPECT_TRUE(same_terminal_settings(session.settings_at_exit(), session.initial_settings()))
        << "left " << describe(session.settings_at_exit());
}

CommandResult run_without_terminal(const std::string& program, CommandOptions::Input input,
                                   const std::string& input_data, Millis timeout) {
    const std::filesystem::path path(program);
    return run_command({
        .argv = {"./" + path.filename().string()},
        .working_directory = path.parent_path().string(),
        .environment = default_environment(),
        .input = input,
        .input_data = input_data,
        .timeout = timeout,
    });
}

void expect_finish_at_end_of_input(const PromptedExample& example, CommandOptions::Input input,
                                   const std::string& input_data) {
    const CommandResult result = run_without_terminal(example.program, input, input_data, kWholeRun);
    ASSERT_TRUE(result.finished) << "still waiting " << kWholeRun.count()
                                 << " ms after start; output so far:\n" << visible(result.output);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(visible(result.output), visible(with_prompt(example.output)));
    EXPECT_EQ(visible(result.errors), "");
}

}  // namespace e2e
