// Text to number: the grammar, the value formed from the digits and the
// power of ten, and the failure flag.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rtlib/data_list.h"

namespace {

// Checks text_to_number by its value, its success flag and its effect on the x87 status word. Most
// tests go through convert, which returns value and flag together, and compare values bit by bit.
// Tables cover exact values, rounding against strtold and refused texts; single tests cover the
// overflow limit, the text's length and a null flag pointer. The last two tests depend on
// processor state that outlives a call: an invalid-operation flag already set makes the next
// conversion fail.
StrView view(const std::string& s) { return StrView{s.data(), static_cast<int32_t>(s.size())}; }

struct Conversion {
    long double value;
    int32_t ok;
};

Conversion convert(const std::string& text) {
    Conversion c{};
    // Neither result of a conversion, so a test that expects 0 cannot pass on a flag that was
    // never written.
    c.ok = -1;
    c.value = text_to_number(view(text), &c.ok);
    return c;
}

// Compares the 10 bytes that an x87 extended value occupies; the rest of a long double is padding
// with unspecified content. Unlike ==, this tells -0 from 0.
bool same_bits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// ---- Values -----------------------------------------------------------------

struct ValueCase {
    const char* text;
    long double expected;
};

void PrintTo(const ValueCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class TextToNumberValue : public testing::TestWithParam<ValueCase> {};

TEST_P(TextToNumberValue, GivesTheExactValue) {
    const ValueCase& c = GetParam();
    Conversion got = convert(c.text);
    EXPECT_NE(got.ok, 0) << c.text;
    EXPECT_TRUE(same_bits(got.value, c.expected))
        << c.text << " gave " << static_cast<double>(got.value) << " (difference "
        << static_cast<double>(got.value - c.expected) << ")";
}

// The limit for whole numbers is the 64-bit significand: 18446744073709551615 is 2^64 - 1 and
// still exact. The cases "-0" and "-0e5" pass only if the sign survives a zero value.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToNumberValue,
    testing::Values(ValueCase{"10", 10.0L}, ValueCase{"1.5", 1.5L}, ValueCase{"-.25", -0.25L},
                    ValueCase{"5.", 5.0L}, ValueCase{"1e3", 1000.0L}, ValueCase{"12220", 12220.0L},
                    ValueCase{"   +7", 7.0L}, ValueCase{"0", 0.0L}, ValueCase{"-0", -0.0L},
                    ValueCase{"-0e5", -0.0L}, ValueCase{".5E+1", 5.0L}, ValueCase{"2500e-2", 25.0L},
                    ValueCase{"000000000000000001", 1.0L},          // leading zeros count as digits
                    ValueCase{"100000000000000000", 1e17L},
                    ValueCase{"123456789012345678", 123456789012345678.0L},
                    ValueCase{"-999999999999999999", -999999999999999999.0L},
                    // Whole numbers of 19 and 20 digits below 2^64: every
                    // LONGINT and ULONGINT text, exactly.
                    ValueCase{"1234567890123456789", 1234567890123456789.0L},
                    ValueCase{"9223372036854775807", 9223372036854775807.0L},
                    ValueCase{"-9223372036854775808", -9223372036854775808.0L},
                    ValueCase{"18446744073709551615", 18446744073709551615.0L},
                    ValueCase{"0000000000000000000", 0.0L},
                    // Integers whose exactness a rounded 10^-6 or 10^-3 would
                    // spoil: they must not come out as 999999999999.00000006.
                    ValueCase{"999999999999", 999999999999.0L},
                    ValueCase{"549755813887", 549755813887.0L},
                    ValueCase{"562949953421311", 562949953421311.0L},
                    ValueCase{"1e0004931", 1e4931L},  // leading zeros in the exponent
                    ValueCase{"1e27", 1e27L}, ValueCase{"1E+18", 1e18L},
                    ValueCase{"1e4932", 1e4932L}, ValueCase{"1e+04932", 1e4932L},
                    ValueCase{"1.189731495357231E+4932", 1.189731495357231e4932L},
                    ValueCase{"1.18973149535723176e4932", 1.18973149535723176e4932L},
                    ValueCase{"1e-13", 1e-13L}, ValueCase{"0.0000000000001", 1e-13L},
                    ValueCase{"1e46", 1e46L}));

// Correctly rounded results everywhere, strtold being the correctly
// rounded reference; spellings of one value give the same bits.
class TextToNumberRounding : public testing::TestWithParam<const char*> {};

TEST_P(TextToNumberRounding, MatchesTheNearestExtendedValue) {
    const char* text = GetParam();
    Conversion got = convert(text);
    long double reference = std::strtold(text, nullptr);
    ASSERT_NE(got.ok, 0) << text;
    // The message divides the error by the gap between the reference's magnitude and the next
    // larger value. Taking the magnitude first makes the step lead away from zero for negative
    // texts too.
    EXPECT_TRUE(same_bits(got.value, reference))
        << text << " is " << (got.value - reference) / (std::nextafterl(std::fabs(reference), INFINITY) - std::fabs(reference))
        << " units in the last place off";
}

// ".33621031431120935e-4931" lies slightly below the smallest normal value,
// 3.36210314311209350626e-4932, so it must come out as a denormal.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToNumberRounding,
    testing::Values("0.1", "-0.3", "3.14159265358979324", "1e-9", "123456.789e3", "9.99999999999999999",
                    "1e-4931", "9e4931", "1.7976931348623157e308", "2.2250738585072014e-308",
                    "4.9406564584124654e-324", "123456789012345678e-4931",
                    // Once misrounded: the power of ten was rounded before
                    // the multiplication.
                    "1e-13", "0.0000000000001", "1e46", "1120E-21", "750.e-003515",
                    // Below the normal range: 1 x 10^-4948, rounded once to
                    // the denormal grid.
                    "0.00000000000000001e-4931", ".000000000000000001e-4931", ".33621031431120935e-4931",
                    // The float texts of the largest values.
                    "9.9999999999999995E+4931", "1.000000000000000E+4932", "1.189731495357231E+4932",
                    "1.18973149535723176e4932"));

// Exponent 4932 is accepted while the value stays finite (it is the float
// text's exponent of the largest values); beyond, it fails, while any
// smaller exponent gives infinity as before.
TEST(TextToNumberRange, TheExponent4932OnlyWhereTheValueIsFinite) {
    Conversion got = convert("-1e4932");
    EXPECT_EQ(got.ok, 1);
    EXPECT_TRUE(same_bits(got.value, -1e4932L));
    // The first text is one unit in its last digit above 1.18973149535723176e4932, which the
    // tables above accept, and already lies beyond the largest finite value.
    for (const char* text : {"1.18973149535723177e4932", "2e4932", "-1.2E+4932", "999999999999999999e4932"}) {
        got = convert(text);
        EXPECT_EQ(got.ok, 0) << text;
        // A refused text gives positive zero, also for "-1.2E+4932".
        EXPECT_TRUE(same_bits(got.value, 0.0L)) << text;
    }
    // The same number as 1.18973149535723177e4932, refused above. Written with the exponent 4931
    // it succeeds and gives infinity, so the exponent as spelled decides between failure and
    // infinity, not the value alone.
    got = convert("11.8973149535723177e4931");
    EXPECT_EQ(got.ok, 1);
    EXPECT_TRUE(std::isinf(got.value) && got.value > 0);
}

TEST(TextToNumberRange, AValueBeyondTheExtendedRangeIsInfinityNotAFailure) {
    Conversion got = convert("999999999999999999e4931");
    EXPECT_NE(got.ok, 0);
    EXPECT_TRUE(std::isinf(got.value) && got.value > 0);
    // 99e4931 is 9.9e4932, beyond the range, and the infinity keeps the sign of the text.
    got = convert("-99e4931");
    EXPECT_NE(got.ok, 0);
    EXPECT_TRUE(std::isinf(got.value) && got.value < 0);
}

// ---- Failures -------------------------------------------------------------

class TextToNumberFailure : public testing::TestWithParam<std::string> {};

// The parameter is a std::string because some texts contain a NUL byte. As a C string, "1"
// followed by NUL would end early and convert as a plain 1.
TEST_P(TextToNumberFailure, GivesZeroWithTheFlagZero) {
    Conversion got = convert(GetParam());
    EXPECT_EQ(got.ok, 0) << "'" << GetParam() << "'";
    EXPECT_TRUE(same_bits(got.value, 0.0L)) << "'" << GetParam() << "'";
}

// Only leading blanks are skipped: a tab, or a blank anywhere later, refuses the text. A 19th
// digit is allowed only without point and exponent, so "1234567890123456789e0" fails although its
// value would fit. In the last text the literal is split because "\01" would be read as one octal
// escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToNumberFailure,
    testing::Values("Jimmy", "1,5", "12 ", "e5", "", " ", "   ", "+", "-", ".", "-.", "+.e1",
                    "1.2.3", "..1", "1e", "1e+", "1E-", "1e4933", "1e+4933", "1e-4932", "1e99999999999",
                    "1234567890123456789.5", "1234567890123456789e0",  // a 19th digit, not whole
                    "18446744073709551616",   // 2^64: a whole number beyond 64 bits
                    "123456789012345678901",  // a 21st digit
                    "00000000000000000000000", "1.000000000000000000",
                    "\t5", "5\t", "1 e5", "1e 5", "1e5x", "++1", "+-1", "- 1", "0x10", "inf", "nan",
                    "1d5", "1,", std::string("1\0", 2), std::string("\0" "1", 2)));

TEST(TextToNumberBounds, ReadsOnlyTheBytesWithinTheTextsLength) {
    const char bytes[] = "12345";
    // Starting at 0 shows that the first call sets the flag; the second call then has to clear it
    // again for the empty text. A negative length counts as empty too.
    int32_t ok = 0;
    EXPECT_EQ(text_to_number(StrView{bytes, 3}, &ok), 123.0L);
    EXPECT_NE(ok, 0);
    EXPECT_EQ(text_to_number(StrView{bytes, 0}, &ok), 0.0L);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(text_to_number(StrView{bytes, -4}, &ok), 0.0L);
    EXPECT_EQ(ok, 0);
}

TEST(TextToNumberBounds, TheFlagIsOptional) {
    EXPECT_EQ(text_to_number(StrView{"42", 2}, nullptr), 42.0L);
    // Without the flag a refused text cannot be told from a text that spells zero.
    EXPECT_EQ(text_to_number(StrView{"x", 1}, nullptr), 0.0L);
}

// ---- The x87 invalid-operation flag ------------------------------------------

uint16_t x87_status() {
    uint16_t status;
    // Stores the x87 status word without changing it. Bit 0 is the invalid-operation flag, which
    // stays set until something clears it.
    asm volatile("fnstsw %0" : "=am"(status));
    return status;
}

TEST(TextToNumberInvalidFlag, AFlagLeftByEarlierWorkFailsTheConversionAndResetsTheUnit) {
    // volatile keeps the compiler from working out the product itself, so that the multiplication
    // really runs on the x87 unit and raises the flag.
    volatile long double zero = 0.0L;
    volatile long double infinity = INFINITY;
    volatile long double nan_result = zero * infinity;  // sets the masked invalid flag
    (void)nan_result;
    // Without the flag set beforehand the rest would prove nothing, so the test stops here.
    ASSERT_NE(x87_status() & 1, 0);
    // "10" is a valid text, so only the flag left behind can make it fail.
    Conversion got = convert("10");
    EXPECT_EQ(got.ok, 0);
    EXPECT_TRUE(same_bits(got.value, 0.0L));
    EXPECT_EQ(x87_status() & 1, 0) << "the unit is reset after the failure";
    // The same text now succeeds, which shows that one stale flag costs a single conversion.
    got = convert("10");
    EXPECT_NE(got.ok, 0);
    EXPECT_EQ(got.value, 10.0L);
}

TEST(TextToNumberInvalidFlag, ASuccessfulConversionRaisesNoInvalidOperation) {
    // Clears exception flags left by earlier work; a leftover invalid flag would make the first
    // conversion fail.
    asm volatile("fnclex");
    for (const char* text : {"1e4931", "-99e4931", "0.00000000000000001e-4931", "0", "1.5"}) {
        // The result is dropped, since only the flag matters here. The texts include an overflow
        // to infinity and a denormal, neither of which may count as an invalid operation.
        convert(text);
        EXPECT_EQ(x87_status() & 1, 0) << text;
    }
    // Keeps flags raised here from reaching later conversions in the same process.
    asm volatile("fnclex");
}

}  // namespace
