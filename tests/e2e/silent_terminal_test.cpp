// The examples that ask for the cursor position, on a terminal that never
// answers: the first unanswered query is remembered, so the program is not
// held up by every one of them (zedarray asks 84 times, zedfpu 14; waiting
// the full bound each time took 25 and 4.5 seconds).
#include <string>

#include <gtest/gtest.h>

#include "harness/prompted_example.h"
#include "harness/pty_session.h"
#include "harness/transcript.h"

namespace e2e {
namespace {

struct QueryingExample {
    const char* name;
    int queries;
};

void PrintTo(const QueryingExample& example, std::ostream* out) { *out << example.name; }

class OnASilentTerminal : public testing::TestWithParam<QueryingExample> {};

TEST_P(OnASilentTerminal, ReachesItsPromptSoon) {
    const QueryingExample& example = GetParam();
    PtySession session({.program = example_program(example.name), .answer_cursor_queries = false});
    // A hang guard, well above the half second the queries now take.
    ASSERT_TRUE(session.wait_for_text(kPausePrompt, Millis{3000}))
        << "no prompt yet; " << session.cursor_queries_seen() << " queries seen";
    EXPECT_EQ(session.cursor_queries_seen(), example.queries);
    EXPECT_EQ(session.cursor_queries_answered(), 0);
    session.type("k");
    EXPECT_EQ(session.wait_exit(Millis{5000}), 0);
}

INSTANTIATE_TEST_SUITE_P(Examples, OnASilentTerminal,
                         testing::Values(QueryingExample{"zedarray", 84}, QueryingExample{"zedfpu", 14}),
                         [](const testing::TestParamInfo<QueryingExample>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace e2e
