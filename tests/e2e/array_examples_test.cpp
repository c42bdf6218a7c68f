// The array examples run as a user runs them: zedredim byte for byte with
// its four key prompts, zedarray with the structure of its random tables
// checked on the screen a terminal shows.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/prompted_example.h"
#include "harness/pty_session.h"
#include "harness/transcript.h"

namespace e2e {
namespace {

constexpr Millis kUntilPrompt{10000};
constexpr Millis kAfterKey{5000};

// Ten numbers per line from first to first + 9 (or zeros), each followed by
// a blank.
std::string rows_of_ten(int rows, bool zeros) {
    std::string text;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < 10; ++i) text += (zeros ? "0" : std::to_string(10 * j + i)) + " ";
        text += "\r\n";
    }
    return text;
}

// What zedredim writes before each of its four prompts.
std::vector<std::string> zedredim_sections() {
    return {
        "Let's see what we have:\r\n" + rows_of_ten(10, false) + "\r\n",
        "REDIM to two subscripts; now we have:\r\n" + rows_of_ten(10, false),
        "REDIM to more cases; now we have:\r\n" + rows_of_ten(10, false) + rows_of_ten(10, true),
        "INITARRAY done; now we have:\r\n" + rows_of_ten(20, true),
    };
}

TEST(Zedredim, PrintsEachStepAndWaitsForAKeyBeforeTheNext) {
    PtySession session({.program = example_program("zedredim")});
    std::size_t from = 0;
    int section_number = 0;
    for (const std::string& section : zedredim_sections()) {
        ++section_number;
        const auto end = session.wait_for_text(kPausePrompt, kUntilPrompt, from);
        ASSERT_TRUE(end) << "no prompt " << section_number << "; the terminal got:\n"
                         << visible(session.transcript().substr(from));
        // The prompt waits: nothing more arrives until a key is typed.
        session.pump_for(Millis(200));
        const std::string expected = as_cooked_terminal_shows(section) + std::string(kPausePrompt);
        EXPECT_EQ(visible(session.transcript().substr(from)), visible(expected))
            << "before prompt " << section_number;
        session.type("k");
        from = *end;
        ASSERT_TRUE(session.wait_for_text(kLineEnd, kAfterKey, from));
        from += kLineEnd.size();
    }
    const auto status = session.wait_exit(kAfterKey);
    ASSERT_TRUE(status) << "still running after the fourth key";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(session.transcript().size(), from) << "output after the last prompt";
}

TEST(Zedredim, WritesTheSameBytesWhenStandardInputIsEmpty) {
    // Every prompt returns at once; all four are written, the last by the
    // check itself.
    std::vector<std::string> sections = zedredim_sections();
    std::string output;
    for (std::size_t n = 0; n < sections.size(); ++n) {
        output += sections[n];
        if (n + 1 < sections.size()) output += std::string(kPausePrompt) + std::string(kLineEnd);
    }
    expect_finish_at_end_of_input({example_program("zedredim"), output},
                                  CommandOptions::Input::kDevNull);
}

// One cell of a table as the screen shows it: the text from its column up to
// the next cell's column, blanks removed.
std::string cell(const std::string& row, int j) {
    const std::size_t start = 7 * j - 1;
    if (row.size() <= start) return {};
    std::string text = row.substr(start, 7);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST(Zedarray, ShowsBoundsLoopsAndTwoConsistentRandomTables) {
    PtySession session({.program = example_program("zedarray")});
    ASSERT_TRUE(session.wait_for_text(kPausePrompt, kUntilPrompt))
        << "no prompt; the terminal got:\n" << visible(session.transcript());
    const ScreenModel screen = session.screen();
    session.type("k");
    const auto status = session.wait_exit(kAfterKey);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);

    const std::string head =
        "\x1b[1;1H\x1b[2J\x1b[1;37;44mQuelbrix(tm) Numeric Arrays\x1b[0;37;40m\r\n"
        "0 7\r\n0 6\r\n0 2\r\n"
        "1 1.5 2 2.5 3 3.5 4 4.5 5 5.5 6 6.5 7 \r\n"
        "7 6.5 6 5.5 5 4.5 4 3.5 3 2.5 2 1.5 1 \r\n";
    const std::string& transcript = session.transcript();
    EXPECT_EQ(visible(transcript.substr(0, as_cooked_terminal_shows(head).size())),
              visible(as_cooked_terminal_shows(head)));
    EXPECT_EQ(session.cursor_queries_seen(), 84);
    EXPECT_EQ(session.cursor_queries_answered(), 84);

    // Each cell is placed on the row the cursor is on: ESC[6n, then ESC[r;cH.
    const std::regex placement("\x1b\\[6n\x1b\\[([0-9]+);([0-9]+)H");
    int placements = 0;
    for (auto it = std::sregex_iterator(transcript.begin(), transcript.end(), placement);
         it != std::sregex_iterator(); ++it) {
        const int row = std::stoi((*it)[1]);
        const int column = std::stoi((*it)[2]);
        const int table_row = placements / 6 % 7;  // 0 to 6 in both tables
        const int expected_row = placements < 42 ? 7 + table_row : 15 + table_row;
        EXPECT_EQ(row, expected_row) << "placement " << placements;
        EXPECT_EQ(column, 7 * (placements % 6 + 1)) << "placement " << placements;
        ++placements;
    }
    EXPECT_EQ(placements, 84);

    // Screen rows 7 to 13 hold the first table, 15 to 21 the second.
    const std::regex second_cell("(-?[0-9]+)(==|!=)(-?[0-9]+)");
    for (int i = 1; i <= 7; ++i) {
        const std::string first = screen.row_text(6 + i);
        const std::string second = screen.row_text(14 + i);
        for (int j = 1; j <= 6; ++j) {
            SCOPED_TRACE("cell (" + std::to_string(i) + ", " + std::to_string(j) + ")");
            const std::string k_text = cell(first, j);
            ASSERT_FALSE(k_text.empty()) << first;
            const int k = std::stoi(k_text);
            EXPECT_EQ(k % i, 0) << "not a multiple of the row number";
            EXPECT_GE(k, 0);
            EXPECT_LE(k, 6 * i);

            std::smatch parts;
            const std::string compared = cell(second, j);
            ASSERT_TRUE(std::regex_match(compared, parts, second_cell)) << compared;
            EXPECT_EQ(std::stoi(parts[1]), k) << "the second table shows another value";
            EXPECT_EQ(std::stoi(parts[3]), i * j);
            EXPECT_EQ(parts[2] == "==", k / i == j) << "the drawn factor is " << k / i;
        }
    }
    EXPECT_EQ(screen.row_text(14), "");
    EXPECT_EQ(screen.row_text(22), "");
    EXPECT_EQ(screen.row_text(23), std::string(kPausePrompt));
}

TEST(Zedarray, FinishesWithoutATerminalToAnswerItsQueries) {
    // Cursor queries return 0 at once; the cells are still placed.
    const CommandResult result = run_without_terminal(example_program("zedarray"));
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exit_status, 0);
    std::size_t queries = 0;
    for (std::size_t at = result.output.find("\x1b[6n\x1b[0;"); at != std::string::npos;
         at = result.output.find("\x1b[6n\x1b[0;", at + 1)) {
        ++queries;
    }
    EXPECT_EQ(queries, 84u);
    const std::string tail = std::string(kPausePrompt) + std::string(kLineEnd);
    ASSERT_GE(result.output.size(), tail.size());
    EXPECT_EQ(result.output.substr(result.output.size() - tail.size()), tail);
}

}  // namespace
}  // namespace e2e
