// PRINT USING: each case is a format, its items, and the whole text the
// statement prints before its line end (every item's text, then using_end's).
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "rtlib/rtlib.h"

namespace {

using Item = std::variant<long double, std::string>;

struct UsingCase {
    const char* format;
    std::vector<Item> items;
    std::string expected;
};

void PrintTo(const UsingCase& c, std::ostream* out) { *out << '"' << c.format << "\" -> \"" << c.expected << '"'; }

std::string run(const std::string& format, const std::vector<Item>& items) {
    UsingFormat f{StrView{format.data(), static_cast<int32_t>(format.size())}, 0};
    std::string printed;
    for (const Item& item : items) {
        StrView t;
        if (const long double* x = std::get_if<long double>(&item)) {
            t = using_number(&f, *x);
        } else {
            const std::string& s = std::get<std::string>(item);
            t = using_text(&f, StrView{s.data(), static_cast<int32_t>(s.size())});
        }
        printed.append(t.data, static_cast<size_t>(t.length));
        EXPECT_EQ(t.data[t.length], '\0');
    }
    StrView tail = using_end(&f);
    return printed.append(tail.data, static_cast<size_t>(tail.length));
}

class PrintUsing : public ::testing::TestWithParam<UsingCase> {};

TEST_P(PrintUsing, PrintsTheExpectedText) { EXPECT_EQ(run(GetParam().format, GetParam().items), GetParam().expected); }

constexpr long double kNaN = __builtin_nanl("");
constexpr long double kInf = __builtin_huge_vall();

INSTANTIATE_TEST_SUITE_P(
    Numbers, PrintUsing,
    ::testing::Values(
        // Digit places, the point, rounding half away from zero.
        UsingCase{"##.##", {1.5L}, " 1.50"}, UsingCase{"##.##", {-1.5L}, "-1.50"},
        UsingCase{"##.##", {0.0L}, " 0.00"}, UsingCase{"##.##", {-0.0L}, " 0.00"},
        UsingCase{"##.##", {0.125L}, " 0.13"}, UsingCase{"##.##", {-0.125L}, "-0.13"},
        UsingCase{"##.##", {2.675L}, " 2.68"}, UsingCase{"##.##", {-0.004L}, " 0.00"},
        UsingCase{"###", {2.5L}, "  3"}, UsingCase{"###", {-2.5L}, " -3"}, UsingCase{"#", {0.4L}, "0"},
        UsingCase{"##.", {12.0L}, "12."}, UsingCase{".##", {0.5L}, ".50"}, UsingCase{"#.##", {-0.5L}, "-.50"},
        // The carry of rounding, and numbers too wide: whole, after a %.
        UsingCase{"#.##", {9.996L}, "%10.00"}, UsingCase{"##.##", {9.996L}, "10.00"},
        UsingCase{"#.##", {-1.5L}, "%-1.50"}, UsingCase{"###", {999.5L}, "%1000"},
        UsingCase{"##.##", {1e20L}, "%100000000000000000000.00"}, UsingCase{".##", {1.5L}, "%1.50"},
        UsingCase{"##.##", {1.5e-20L}, " 0.00"},
        // Thousands, signs, asterisks and the floating dollar.
        UsingCase{"#,###.##", {1234.5L}, "1,234.50"}, UsingCase{"##,###", {-1234.5L}, "-1,235"},
        UsingCase{"#,###.##", {12345.678L}, "%12,345.68"}, UsingCase{"###,###,###", {1234567.0L}, "  1,234,567"},
        UsingCase{"+##.##", {1.5L}, " +1.50"}, UsingCase{"+##.##", {-1.5L}, " -1.50"},
        UsingCase{"##.##+", {1.5L}, " 1.50+"}, UsingCase{"##.##+", {-1.5L}, " 1.50-"},
        UsingCase{"##.##-", {1.5L}, " 1.50 "}, UsingCase{"##.##-", {-1.5L}, " 1.50-"},
        UsingCase{"**##.##", {1.5L}, "***1.50"}, UsingCase{"**##.##", {-1.5L}, "**-1.50"},
        UsingCase{"$$##.##", {1.5L}, "  $1.50"}, UsingCase{"$$##.##", {-1.5L}, " -$1.50"},
        UsingCase{"**$##.##", {12.0L}, "**$12.00"}, UsingCase{"$$#,###.##", {12345.678L}, "$12,345.68"},
        // The exponent form: one place is the sign's unless the field has one.
        UsingCase{"##.##^^^^", {12345.678L}, " 1.23E+04"}, UsingCase{"##.##^^^^", {-0.004L}, "-4.00E-03"},
        UsingCase{"##.##^^^^", {9.996L}, " 1.00E+01"}, UsingCase{"##.##^^^^", {0.0L}, " 0.00E+00"},
        UsingCase{"##.##^^^^", {1.5e-20L}, " 1.50E-20"}, UsingCase{"+#.###^^^^", {-1234.5L}, "-1.235E+03"},
        UsingCase{"##.##^^^^-", {-1.5L}, "15.00E-01-"}, UsingCase{"#.##^^^^^", {1.5L}, " .15E+001"},
        UsingCase{"##.##^^^^", {1e300L}, "%1.00E+300"}, UsingCase{"##.##^^^^^^", {1e-4000L}, " 1.00E-4000"},
        // Values that are not numbers print as ERROR.
        UsingCase{"##.##", {kNaN}, "ERROR"}, UsingCase{"###.##", {-kInf}, " ERROR"},
        UsingCase{"#.##", {kInf}, "%ERROR"}));

INSTANTIATE_TEST_SUITE_P(
    TextsAndLiterals, PrintUsing,
    ::testing::Values(
        UsingCase{"!", {std::string("hello")}, "h"}, UsingCase{"!", {std::string("")}, " "},
        UsingCase{"&", {std::string("hello")}, "hello"}, UsingCase{"\\  \\", {std::string("hello")}, "hell"},
        UsingCase{"\\  \\|", {std::string("hi")}, "hi  |"}, UsingCase{"\\\\", {std::string("hello")}, "he"},
        UsingCase{"Name: & Age: ##", {std::string("Ann"), 7.0L}, "Name: Ann Age:  7"},
        // The format starts again for more items; the text after the last
        // item's field comes before the line end.
        UsingCase{"## items;", {1.0L, 2.0L}, " 1 items; 2 items;"},
        UsingCase{"[#]", {1.0L, 2.0L, 3.0L}, "[1][2][3]"}, UsingCase{"Total: ###", {}, "Total: "},
        UsingCase{"_#_!_&: #", {5.0L}, "#!&: 5"}, UsingCase{"100_%: ##", {42.0L}, "100%: 42"},
        UsingCase{"a_", {}, "a_"}, UsingCase{"$##.##", {3.5L}, "$ 3.50"},
        UsingCase{"\\ no close", {std::string("x")}, "\\ no closex"},
        // An item meeting the other kind of field, and a format without any.
        UsingCase{"&", {2.5L}, "2.5"}, UsingCase{"\\   \\", {-1.0L}, "-1   "},
        UsingCase{"###", {std::string("abc")}, "abc"}, UsingCase{"no field", {1.0L, std::string("x")}, "no field1no fieldx"}));

// A format whose numbers exceed 16 digits shows the digits PRINT shows,
// then zeros; each of a long statement's items comes back whole.
TEST(PrintUsingSizes, VeryLargeValuesPrintWhole) {
    std::string printed = run("#", {1e4000L});
    ASSERT_EQ(printed.size(), 4002u);
    EXPECT_EQ(printed.substr(0, 3), "%10");
    EXPECT_EQ(printed.find_first_not_of('0', 2), std::string::npos);
    std::string wide(3000, '#');
    EXPECT_EQ(run(wide, {1.0L}), std::string(2999, ' ') + "1");
}

}  // namespace
