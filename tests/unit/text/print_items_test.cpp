// PRINT's one-call items: the integers' texts and the tab, as written to
// the console and followed in its column.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <string>

#include "rtlib/rtlib.h"

namespace {

// What one print call writes, read back from a pipe the console points to.
std::string written_by(const std::function<void()>& print) {
    int ends[2];
    if (pipe(ends) != 0) return "(no pipe)";
    int32_t saved = stdout_handle;
    stdout_handle = ends[1];
    print_newline();
    char skipped[2];
    if (read(ends[0], skipped, 2) != 2) return "(no line end)";
    print();
    stdout_handle = saved;
    close(ends[1]);
    std::string out;
    char buffer[64];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    return out;
}

TEST(PrintItems, IntegersAsTheirTexts) {
    struct Case {
        int32_t value;
        const char* text;
    };
    const Case signed_cases[] = {{0, "0"}, {7, "7"}, {-1, "-1"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
    for (const Case& c : signed_cases) {
        EXPECT_EQ(written_by([&] { print_signed(c.value); }), c.text) << c.value;
    }
    EXPECT_EQ(written_by([] { print_unsigned(0); }), "0");
    EXPECT_EQ(written_by([] { print_unsigned(UINT32_MAX); }), "4294967295");
    EXPECT_EQ(written_by([] { print_unsigned(2147483648u); }), "2147483648");
}

TEST(PrintItems, TabAndTheColumn) {
    EXPECT_EQ(written_by([] { print_tab(); }), "\t");
    EXPECT_EQ(written_by([] {
                  print_signed(-12);
                  print_tab();
                  print_unsigned(3);
              }),
              "-12\t3");
    EXPECT_EQ(console_column, 9);  // the tab goes to column 8, the 3 takes one more
}

}  // namespace
