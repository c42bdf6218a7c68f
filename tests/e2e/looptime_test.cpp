// looptime run once in a terminal: its lines are exact except the three
// five-character times, which must be readable, non-negative numbers.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "harness/prompted_example.h"
#include "harness/pty_session.h"
#include "harness/transcript.h"

namespace e2e {
namespace {

// The loops take a few seconds of processor time; the bound is generous for
// a machine shared with other work.
constexpr Millis kUntilPrompt{180000};
constexpr Millis kAfterKey{5000};

std::string regex_escaped(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

TEST(Looptime, PrintsItsLinesWithThreeTimes) {
    PtySession session({.program = example_program("looptime")});
    ASSERT_TRUE(session.wait_for_text(kPausePrompt, kUntilPrompt))
        << "no prompt; the terminal got:\n" << visible(session.transcript());
    session.type("k");
    const auto status = session.wait_exit(kAfterKey);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);

    // The output with @ where each time stands.
    const std::string layout = as_cooked_terminal_shows(
        "\x1b[1;1H\x1b[2J\x1b[1;37;44mQuelbrix(tm) FOR NEXT loops\x1b[0;37;40m\r\n"
        "\r\n"
        "FAST FOR with INTEGER index variable i\r\n"
        "100 million FOR NEXT loops, default STEP: @ seconds\r\n"
        "SLOWER if STEP defined\r\n"
        "100 million FOR NEXT loops, with  STEP=1: @ seconds\r\n"
        "Much Slower with DOUBLE index variable x\r\n"
        "100 million FOR NEXT loops, default STEP: @ seconds\r\n");
    std::string pattern = regex_escaped(layout) + regex_escaped(std::string(kPausePrompt)) + "\r\n";
    // The first five characters of a float text.
    pattern = std::regex_replace(pattern, std::regex("@"), "([-+.0-9e]{1,5})");
    std::smatch parts;
    const std::string& transcript = session.transcript();
    ASSERT_TRUE(std::regex_match(transcript, parts, std::regex(pattern)))
        << visible(transcript);
    for (int n = 1; n <= 3; ++n) {
        const std::string time = parts[n];
        SCOPED_TRACE("time " + std::to_string(n) + ": " + time);
        EXPECT_NE(time.front(), '-') << "a negative elapsed time";
        EXPECT_TRUE(std::regex_match(time, std::regex(R"([0-9]+(\.[0-9]*)?)")));
        EXPECT_GT(std::stod(time), 0.0);
    }
}

}  // namespace
}  // namespace e2e
