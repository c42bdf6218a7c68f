// The console's column through what print_text writes, and TAB's text.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "rtlib/rtlib.h"

namespace {

// The handle and the column are globals shared with the code under test, so each test swaps in
// /dev/null, which keeps control bytes off the real output, and puts the old handle back.
class ConsoleColumn : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = stdout_handle;
        stdout_handle = open("/dev/null", O_WRONLY);
        ASSERT_GE(stdout_handle, 0);
        // Brings the column to 0, since it survives from earlier tests; it follows the swap so the
        // line break goes to /dev/null too.
        print_newline();
    }
    // Runs even when the assertion in SetUp fails, so the saved handle is restored in that case as
    // well.
    void TearDown() override {
        close(stdout_handle);
        stdout_handle = saved_;
    }
    // Makes one print_text call per string, so a sequence split over strings has to be remembered
    // between calls.
    int32_t after(const std::vector<std::string>& writes) {
        for (const std::string& w : writes) print_text(StrView{w.data(), static_cast<int32_t>(w.size())});
        return console_column;
    }
    int32_t saved_ = 1;
};

TEST_F(ConsoleColumn, FollowsWhatATerminalShows) {
    struct Case {
        std::vector<std::string> writes;
        int32_t column;
    };
    // Columns count from 0: a tab at 8 moves on to 16, and in the split case "[5;3H" gives 2, then
    // x makes 3.
    const Case cases[] = {
        {{"abc"}, 3},
        {{"abc", "de"}, 5},
        {{"abc\r\nxy"}, 2},
        {{"abc\n"}, 0},
        {{"ab\rc"}, 1},
        {{"a\t"}, 8},
        {{"12345678\t"}, 16},
        {{"ab\b"}, 1},
        {{"\b\b"}, 0},
        {{"Gr\xC3\xBC\xC3\x9F" "e"}, 5},      // two-byte characters count once
        {{"a\x07" "b"}, 2},                   // BEL takes no column
        {{"ab\x1b[31;40mc"}, 3},              // COLOR's sequence takes none
        {{"ab\x1b[5;12H"}, 11},               // LOCATE 5, 12
        {{"ab\x1b[1;1H\x1b[2J"}, 0},          // CLS
        {{"ab\x1b[7G"}, 6},                   // a column sequence
        {{"ab\x1b", "[5;3", "Hx"}, 3},        // a sequence split over writes
        {{"ab\x1b" "7c"}, 3},                 // ESC and one byte: no column
    };
    for (const Case& c : cases) {
        print_newline();
        EXPECT_EQ(after(c.writes), c.column) << testing::PrintToString(c.writes);
    }
}

TEST_F(ConsoleColumn, NewlineAndEmptyTexts) {
    after({"abc"});
    print_text(empty_text);
    EXPECT_EQ(console_column, 3);
    print_newline();
    EXPECT_EQ(console_column, 0);
}

// column_now counts from 0 but n from 1: at 3 with n 5 the target is 4, hence one space. An n
// below 1 acts like 1.
struct TabCase {
    int32_t column_now;
    int32_t n;
    std::string expected;
};

TEST(TabTo, MovesToTheColumnOrStartsANewLine) {
    const TabCase cases[] = {
        {0, 5, "    "},       {3, 5, " "},     {4, 5, ""},   {5, 5, "\r\n    "}, {10, 1, "\r\n"},
        {0, 1, ""},           {0, 0, ""},      {2, -7, "\r\n"}, {0, 20, std::string(19, ' ')},
    };
    for (const TabCase& c : cases) {
        StrView t = tab_to(c.column_now, c.n);
        EXPECT_EQ(std::string(t.data, static_cast<size_t>(t.length)), c.expected) << c.column_now << " " << c.n;
    }
}

}  // namespace
