// number_to_text, the integer texts, float_to_text's forms and flag, the
// text of an integer value held on the x87, and hex_text.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <string>

#include "rtlib/core.h"
#include "rtlib/text.h"

namespace {

// Turns numbers into text and compares the result byte for byte, from the trimmed float text down
// to the raw writers that fill a caller's buffer. Most calls return a StrView into a runtime
// buffer that later calls reuse, so text_of copies the bytes out at once. Two pieces of state are
// shared between calls: the ring of temporaries, whose reuse one test counts out, and the x87
// control word, which a float conversion resets and an integer conversion must leave as it was.
std::string text_of(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

// The value is a long double, so a float or double constant is widened exactly and brings its own
// rounding error along: 0.1f shows as 0.100000001490116, while the double 0.1 shows as 0.1. The
// name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct FloatCase {
    const char* name;
    long double value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name; without it the
// struct would be shown as raw bytes.
void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.name; }

class FloatTextTable : public ::testing::TestWithParam<FloatCase> {};

// With NUM_FLOAT the number travels in the third argument, and the integer argument is a filler 0.
TEST_P(FloatTextTable, MatchesTheDialectsText) {
    EXPECT_EQ(text_of(number_to_text(NUM_FLOAT, 0, GetParam().value)), GetParam().text);
}

// These are double on purpose: the quotient is rounded to 53 bits before it is widened, so the
// table sees a double's error and not that of a long double quotient.
const double kThird = 1.0 / 3.0;
const double kTwoThirds = 2.0 / 3.0;
const double kFourThirds = 4.0 / 3.0;

// The fixed form carries 16 digits, counting a lone 0 before the point, and loses its trailing
// zeros; from 1e16 on the scientific form takes over. The form is picked before rounding:
// -9999999999999999.9 is still below 1e16 in size, so it stays fixed and carries to 17 digits.
// Ties go to even: 1/65536 is 0.0000152587890625, and dropping the last 5 leaves the 2. A negative
// value that rounds to nothing keeps its sign as "-0", yet a true negative zero gives "0".
INSTANTIATE_TEST_SUITE_P(
    Examples, FloatTextTable,
    ::testing::Values(
        FloatCase{"zero", 0.0L, "0"}, FloatCase{"one", 1.0L, "1"}, FloatCase{"minus_one", -1.0L, "-1"},
        FloatCase{"half", 0.5L, "0.5"}, FloatCase{"hundred", 100.0L, "100"},
        FloatCase{"third_double", kThird, "0.333333333333333"},
        FloatCase{"two_thirds_double", kTwoThirds, "0.666666666666667"},
        FloatCase{"four_thirds_double", kFourThirds, "1.333333333333333"},
        FloatCase{"pi_double", 3.141592653589793, "3.141592653589793"},
        FloatCase{"tenth_double", 0.1, "0.1"},
        FloatCase{"tenth_single", 0.1f, "0.100000001490116"},
        FloatCase{"four_single", 4.0f, "4"},
        FloatCase{"hundred_thousandth_double", 0.00001, "0.00001"},
        FloatCase{"negative_small_double", -0.000123, "-0.000123"},
        FloatCase{"tiny_double", 1.5e-20, "0"},
        FloatCase{"negative_tiny_double", -1.5e-20, "-0"},
        FloatCase{"half_past", 99999.5L, "99999.5"},
        FloatCase{"decimals_double", 1234567.891, "1234567.891"},
        FloatCase{"nine_digits", 123456789.0L, "123456789"},
        FloatCase{"two_to_31", 2147483648.0L, "2147483648"},
        FloatCase{"ten_15", 1e15L, "1000000000000000"},
        FloatCase{"ten_16_minus_one", 9999999999999999.0L, "9999999999999999"},
        FloatCase{"carry_to_17_digits", -9999999999999999.9L, "-10000000000000000"},
        FloatCase{"ten_16", 1e16L, "1.000000000000000E+0016"},
        FloatCase{"eighteen_digits_double", 123456789012345678.0, "1.234567890123457E+0017"},
        FloatCase{"two_to_64", 18446744073709551616.0L, "1.844674407370955E+0019"},
        FloatCase{"ten_300_double", 1e300, "1.000000000000000E+0300"},
        FloatCase{"negative_scientific_double", -2.5e300, "-2.500000000000000E+0300"},
        FloatCase{"ten_minus_tiny", 9.9999999999999999L, "10"},
        FloatCase{"nan", std::numeric_limits<long double>::quiet_NaN(), "ERROR"},
        FloatCase{"infinity", std::numeric_limits<long double>::infinity(), "ERROR"},
        FloatCase{"minus_infinity", -std::numeric_limits<long double>::infinity(), "ERROR"},
        // Beyond the table: the edges of the extended range and rounding.
        FloatCase{"negative_zero", -0.0L, "0"},
        FloatCase{"largest", LDBL_MAX, "1.189731495357232E+4932"},
        FloatCase{"smallest_denormal", LDBL_TRUE_MIN, "0"},
        FloatCase{"negative_smallest_denormal", -LDBL_TRUE_MIN, "-0"},
        FloatCase{"smallest_shown", 6e-16L, "0.000000000000001"},
        FloatCase{"largest_hidden", 4e-16L, "0"},
        FloatCase{"tie_below_one_to_even", 1.0L / 65536, "0.000015258789062"},
        FloatCase{"tie_to_even_up", 1000000000000000.5L * 3, "3000000000000002"},
        FloatCase{"tie_17_digits_to_even", 12345678901234565.0L, "1.234567890123456E+0016"},
        FloatCase{"tie_17_digits_odd_up", 12345678901234575.0L, "1.234567890123458E+0016"},
        FloatCase{"carry_into_exponent", 99999999999999999.0L, "1.000000000000000E+0017"},
        FloatCase{"just_below_one_carries", 0.9999999999999999L, "1"},
        FloatCase{"sixteen_nines_with_decimals", 999.9999999999999L, "999.9999999999999"}),
    [](const ::testing::TestParamInfo<FloatCase>& info) { return std::string(info.param.name); });

// Encodings arithmetic cannot produce.
long double from_bits(uint64_t mantissa, uint16_t sign_exponent) {
    long double x = 0;
    // The x87 format keeps its leading mantissa bit explicitly in bit 63, which is why a mantissa
    // can contradict its exponent at all.
    std::memcpy(&x, &mantissa, 8);
    // Bytes 8 and 9 hold the sign in the top bit and the 15-bit exponent below it; whatever
    // follows in the long double is padding.
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &sign_exponent, 2);
    return x;
}

// A nonzero exponent needs bit 63 of the mantissa set, so the first two encodings are no numbers.
// The third has exponent 0 with bit 63 set, which the unit still reads as a tiny value; its sign
// bit makes it "-0".
TEST(FloatText, InvalidEncodingsAreErrorsAndPseudoDenormalsAreNumbers) {
    EXPECT_EQ(text_of(float_text(from_bits(uint64_t{1} << 62, 0x3FFF))), "ERROR");  // unnormal
    EXPECT_EQ(text_of(float_text(from_bits(0, 0x7FFF))), "ERROR");                  // pseudo-infinity
    EXPECT_EQ(text_of(float_text(from_bits(uint64_t{1} << 63, 0x8000))), "-0");     // pseudo-denormal
}

struct FlagCase {
    long double value;
    const char* raw;
    int32_t flag;
};

// Before trimming, the decimals fill up to 16 digits: 0.5 has 15 of them, 100 has 13, and 1e15 has
// none and no point either. The return value is 16 for the scientific form and 0 for the rest,
// ERROR included.
TEST(FloatToText, WritesUntrimmedTextAndFlagsOnlyTheScientificForm) {
    const FlagCase cases[] = {
        {0.5L, "0.500000000000000", 0},
        {-0.0L, "0", 0},
        {100.0L, "100.0000000000000", 0},
        {-1e-20L, "-0.000000000000000", 0},
        {1e15L, "1000000000000000", 0},
        {9.9999999999999999L, "10.000000000000000", 0},  // carry: one more integer digit
        {-9999999999999999.9L, "-10000000000000000", 0},
        {99999999999999999.0L, "1.000000000000000E+0017", 16},
        {std::numeric_limits<long double>::quiet_NaN(), "ERROR", 0},
        {1e16L, "1.000000000000000E+0016", 16},
        {-1e100L, "-1.000000000000000E+0100", 16},
    };
    for (const FlagCase& c : cases) {
        char out[32];
        // The filler exposes a missing NUL: EXPECT_STREQ would run on into the x bytes. The
        // longest text here takes 24 characters and its NUL, so 32 bytes are enough.
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(float_to_text(c.value, out), c.flag) << c.raw;
        EXPECT_STREQ(out, c.raw);
    }
}

// Trimming has to stop at the point: 100.0000000000000 becomes 100, and going further would leave
// 1.
TEST(FloatToText, TrimmingNeverRemovesTheFirstCharacterNorPastTheDecimalPoint) {
    EXPECT_EQ(text_of(float_text(10.0L)), "10");     // zeros of the fraction only
    EXPECT_EQ(text_of(float_text(-100.25L)), "-100.25");
    EXPECT_EQ(text_of(float_text(1e16L)), "1.000000000000000E+0016");  // scientific: kept
    EXPECT_EQ(text_of(float_text(2e15L)), "2000000000000000");         // no point: kept
}

// x87 control words for the state checks: the initial one and one with
// rounding toward zero.
constexpr uint16_t kInitialControlWord = 0x037F;
// Differs from the initial word only in bits 10 and 11, the rounding control, so a reset shows as
// a change of exactly those bits.
constexpr uint16_t kTruncatingControlWord = 0x0F7F;

// volatile keeps the compiler from dropping the read or merging it with an earlier one; it cannot
// know that a call in between may change the word.
uint16_t control_word() {
    uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

// The new word governs all later x87 arithmetic on this thread, so a test that calls this must put
// the initial word back.
void set_control_word(uint16_t cw) { asm volatile("fldcw %0" ::"m"(cw)); }

TEST(NumberToText, FloatConversionResetsTheX87AndIntegersLeaveItAlone) {
    set_control_word(kTruncatingControlWord);
    number_to_text(NUM_SIGNED, -5, 0.0L);
    EXPECT_EQ(control_word(), kTruncatingControlWord);
    number_to_text(NUM_FLOAT, 0, 2.5L);
    EXPECT_EQ(control_word(), kInitialControlWord);
    // The conversion before has just reset the word. Without setting it again, the check for
    // infinity would pass even if that path reset nothing.
    set_control_word(kTruncatingControlWord);
    number_to_text(NUM_FLOAT, 0, std::numeric_limits<long double>::infinity());
    EXPECT_EQ(control_word(), kInitialControlWord);
    // Reached even after a failed check, since EXPECT does not leave the test; later tests then
    // round as usual.
    set_control_word(kInitialControlWord);
}

TEST(NumberToText, FillsTheNextTemporaryAndSetsLengthAndCursor) {
    StrView first = number_to_text(NUM_FLOAT, 0, -0.000123L);
    EXPECT_EQ(text_of(first), "-0.000123");
    // The first result and these seven use eight different buffers, so the call after them gets
    // the first buffer again.
    for (int i = 0; i < 7; ++i) EXPECT_NE(number_to_text(NUM_SIGNED, i, 0.0L).data, first.data);
    EXPECT_EQ(number_to_text(NUM_SIGNED, -7, 0.0L).data, first.data);  // the ring came round

    DynString* t = temp_string();
    for (int i = 0; i < 7; ++i) temp_string();  // back to t for the next call
    // Index 100 lies far behind anything "0.5" writes, so only clearing the whole buffer removes
    // this byte; the loop at the end looks at every byte from 3 to 255.
    t->data[100] = 'x';                         // garbage behind the old text
    StrView v = number_to_text(NUM_FLOAT, 0, 0.5L);
    // ASSERT, because the checks on t below mean nothing if the text went to another temporary.
    ASSERT_EQ(v.data, t->data);
    EXPECT_EQ(text_of(v), "0.5");
    EXPECT_EQ(t->length, 3);
    EXPECT_EQ(t->cursor, 3);
    EXPECT_EQ(t->capacity, 256);
    for (int i = 3; i < t->capacity; ++i) ASSERT_EQ(t->data[i], '\0') << i;
}

// An unknown kind is no error: the result has length 0 and still points at a readable NUL.
TEST(NumberToText, OtherKindsGiveTheEmptyText) {
    StrView v = number_to_text(3, 12, 1.0L);
    EXPECT_EQ(v.length, 0);
    EXPECT_EQ(v.data[0], '\0');
    EXPECT_EQ(number_to_text(-1, 12, 1.0L).length, 0);
}

// The value is a signed 32-bit integer for both kinds, and the kind decides how its bits are read:
// -1 is "-1" as NUM_SIGNED and "4294967295" as NUM_UNSIGNED.
struct IntegerCase {
    int32_t kind;
    int32_t value;
    const char* text;
};

TEST(NumberToText, IntegersInPlainDecimal) {
    const IntegerCase cases[] = {
        {NUM_UNSIGNED, 0, "0"},
        {NUM_UNSIGNED, -1, "4294967295"},
        {NUM_UNSIGNED, INT32_MIN, "2147483648"},
        {NUM_UNSIGNED, 1000000000, "1000000000"},
        {NUM_UNSIGNED, 7, "7"},
        {NUM_SIGNED, 0, "0"},
        {NUM_SIGNED, -1, "-1"},
        {NUM_SIGNED, 2147483647, "2147483647"},
        {NUM_SIGNED, INT32_MIN, "-2147483648"},
        {NUM_SIGNED, -100, "-100"},
        {NUM_SIGNED, 90210, "90210"},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(text_of(number_to_text(c.kind, c.value, 0.0L)), c.text)
            << "kind " << c.kind << " value " << c.value;
    }
    EXPECT_EQ(text_of(unsigned_text(4294967295u)), "4294967295");
    // Written as a subtraction because 2147483648 does not fit an int, so its negation would have
    // a wider type.
    EXPECT_EQ(text_of(signed_text(-2147483647 - 1)), "-2147483648");
}

// An integer value as integer arithmetic leaves it on the x87: the text of
// its exact value while it fits 64 bits signed or unsigned, else the float
// text; a value that is not whole is rounded as the unit rounds.
TEST(IntegerValueText, ExactTo64BitsSignedOrUnsignedThenTheFloatText) {
    // A long double has 64 mantissa bits, so even 18446744073709551615 is held exactly. The range
    // is lopsided: positive values are exact up to 2^64 - 1, negative ones only down to -2^63, and
    // one below that gives the float text.
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0.0L, "0"},
        {-1.0L, "-1"},
        {2147483648.0L, "2147483648"},  // 2147483647 + 1, not wrapped
        {-2147483649.0L, "-2147483649"},
        {9223372036854775807.0L, "9223372036854775807"},
        {-9223372036854775808.0L, "-9223372036854775808"},
        {9223372036854775808.0L, "9223372036854775808"},
        {18446744073709551615.0L, "18446744073709551615"},
        {18446744073709551616.0L, "1.844674407370955E+0019"},  // past 64 bits: the float text
        {-9223372036854775809.0L, "-9.223372036854776E+0018"},
        {2.5L, "2"},  // to nearest, ties to even
        {-3.5L, "-4"},
        {std::numeric_limits<long double>::infinity(), "ERROR"},
        {std::numeric_limits<long double>::quiet_NaN(), "ERROR"},
    };
    for (const auto& c : cases) EXPECT_EQ(text_of(integer_value_text(c.value)), c.text) << c.text;
}

TEST(IntegerToText, WritesTheNul) {
    char out[16];
    std::memset(out, 'x', sizeof out);
    // The buffer is not refilled between the two calls. The second text is longer and overwrites
    // the first NUL, so it must bring its own at index 10, where an x still stands.
    signed_to_text(-305, out);
    EXPECT_STREQ(out, "-305");
    unsigned_to_text(4294967295u, out);
    EXPECT_STREQ(out, "4294967295");
}

TEST(HexText, EightUpperCaseDigitsInOneRuntimeBuffer) {
    StrView a = hex_text(255);
    // Has to be checked before the next call with other digits, because a and b share one buffer
    // and a would then show b's text.
    EXPECT_EQ(text_of(a), "000000FF");
    EXPECT_EQ(a.data[8], '\0');
    EXPECT_EQ(text_of(hex_text(0xFFFFFFFFu)), "FFFFFFFF");
    StrView b = hex_text(0x1234ABCDu);
    EXPECT_EQ(text_of(b), "1234ABCD");
    EXPECT_EQ(a.data, b.data);  // overwritten by the next call
    EXPECT_EQ(text_of(hex_text(0)), "00000000");
}

}  // namespace
