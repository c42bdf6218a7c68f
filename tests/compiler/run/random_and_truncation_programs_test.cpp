// Compile-and-run cases for the float draw RND, RANDOMIZE from the clock
// and FIX. The draws are checked against the generator's known sequence:
// from its start state and from a RANDOMIZE seed.
#include <gtest/gtest.h>

#include "program_case.h"
#include "program_runner.h"

namespace {

using qxc_test::ProgramCase;

class RandomAndTruncationPrograms : public testing::TestWithParam<ProgramCase> {};

TEST_P(RandomAndTruncationPrograms, PrintExactly) {
    const ProgramCase& c = GetParam();
    qxc_test::expect_program_output(c.source, c.input, c.output, c.status);
}

const ProgramCase kCases[] = {
    // Each form advances the one generator: the third draw of the start
    // sequence is RND(100)'s.
    {"float_draws_from_the_start_state",
     "PRINT RND; \" \"; RND(); \" \"; RND(100)\n",
     "", "0.594857310942251 0.687713127595969 84\r\n", 0},
    {"float_draws_after_a_seed",
     "DIM x AS DOUBLE\n"
     "RANDOMIZE 1000\n"
     "x = RND\n"
     "PRINT x; \" \"; RND * 16777215; \" \"; RND(0)\n"
     "RANDOMIZE 0\n"
     "PRINT RND; RND(0); RND(5)\n",
     "", "0.001775324450453 14040623 0\r\n000\r\n", 0},
    {"float_draw_stays_below_one",
     "DIM k AS INTEGER, outside AS INTEGER, x AS EXTENDED\n"
     "FOR k = 1 TO 2000\n"
     "    x = RND\n"
     "    IF x < 0 OR x >= 1 THEN outside = 1\n"
     "NEXT\n"
     "PRINT outside\n",
     "", "0\r\n", 0},
    // RANDOMIZE alone takes the clock's reading rounded, as RANDOMIZE TIMER
    // does; a reading can cross a half second between the two, so three
    // tries are made.
    {"randomize_alone_seeds_from_the_clock",
     "DIM t AS DOUBLE, a AS LONG, b AS LONG, k AS INTEGER, same AS INTEGER\n"
     "FOR k = 1 TO 3\n"
     "    t = TIMER\n"
     "    RANDOMIZE\n"
     "    a = RND(2147483646)\n"
     "    RANDOMIZE t\n"
     "    b = RND(2147483646)\n"
     "    IF a = b THEN same = 1\n"
     "NEXT\n"
     "RANDOMIZE: PRINT same; RND < 1\n",
     "", "11\r\n", 0},
    {"fix_cuts_toward_zero",
     "DIM i AS INTEGER, d AS DOUBLE\n"
     "d = -3.99\n"
     "i = FIX(d)\n"
     "PRINT FIX(2.7); \" \"; FIX(-2.7); \" \"; FIX(3.5); \" \"; FIX(-0.5); \" \"; FIX(7); \" \"; i\n"
     "PRINT FIX(1E20); \" \"; FIX(-1 / 0)\n",
     "", "2 -2 3 0 7 -3\r\n1.000000000000000E+0020 ERROR\r\n", 0},
    // FIX leaves the rounding of stores as it was: 9.5 still rounds to even.
    {"fix_keeps_store_rounding",
     "DIM i AS INTEGER\n"
     "i = FIX(9.9) + 0.5\n"
     "PRINT i; \" \"; FIX(i / 4) * 4\n",
     "", "10 8\r\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Language, RandomAndTruncationPrograms, testing::ValuesIn(kCases),
                         qxc_test::program_case_name);

}  // namespace
