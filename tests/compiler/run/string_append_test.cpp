// s = s + text appends in place; these cases pin what must stay the same
// as the plain concatenation it replaces.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

// Has no input field: these programs read nothing, and the test passes empty standard input.
struct Case {
    const char* name;
    const char* source;
    const char* output;
};

class StringAppend : public testing::TestWithParam<Case> {};

TEST_P(StringAppend, PrintsWhatConcatenationWould) {
    qxc_test::expect_program_output(GetParam().source, "", GetParam().output, 0);
}

// In the second row s is both target and piece: "ab" doubles to "abab", then its own first letter
// makes "ababa". The first row appends two bytes 100000 times, giving length 200000 and the ending
// "bab". The last row shows that appending to s leaves t, assigned to it earlier, unchanged.
const Case kCases[] = {
    {"grows_past_many_blocks",
     "DIM s AS STRING, i AS INTEGER\nFOR i = 1 TO 100000\n s = s + \"ab\"\nNEXT\nPRINT LEN(s); RIGHT$(s, 3)\n",
     "200000bab\r\n"},
    {"piece_reads_the_string_itself", "DIM s AS STRING\ns = \"ab\"\ns = s + s\ns = s + LEFT$(s, 1)\nPRINT s\n",
     "ababa\r\n"},
    {"empty_piece", "DIM s AS STRING\ns = \"x\"\ns = s + \"\"\nPRINT s; LEN(s)\n", "x1\r\n"},
    {"after_a_plain_assignment", "DIM s AS STRING, t AS STRING\nt = \"hello\"\ns = t\ns = s + \"!\"\nPRINT s; t\n",
     "hello!hello\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Strings, StringAppend, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
