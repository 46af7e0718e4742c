/*
 * Checks the conversions between text and numbers in both directions with tables of cases. Reading
 * takes the longest numeric start of a text and raises a fault only on overflow, while formatting
 * is tried with a point and with a comma as the decimal separator.
 */
#include "model/number_text.h"

#include "tests/model_fixture.h"

#include <cmath>
#include <string>

namespace {

struct ReadingCase {
    const char16_t *text;
    double expected;
};

// Text without a leading number reads as 0, not as a fault. An exponent counts only with digits
// after it, so "1e+" is 1. The range applies to the whole value: "0.0001e310" is 1e306 and fits,
// though 1e310 alone would not.
TEST(NumberText, ReadsTheLongestLeadingNumber) {
    const ReadingCase cases[] = {
        {u"10", 10},
        {u"-5", -5},
        {u"+5", 5},
        {u"2.5e-3", 2.5e-3},
        {u"1E-5", 1e-5},
        {u"5E3", 5000},
        {u"1.60E+03", 1600},
        {u"-1.02E+01", -10.2},
        {u"1.2.3", 1.2},
        {u"5-3", 5},
        {u".5", 0.5},
        {u"5.", 5},
        {u"1e", 1},
        {u"1e+", 1},
        {u"1E-", 1},
        {u"12 kHz", 12},
        {u".", 0},
        {u"e", 0},
        {u"+", 0},
        {u"--", 0},
        {u"", 0},
        {u"abc", 0},
        {u" 5", 0},
        {u"1,5", 1},
        {u"1e-400", 0},
        {u"0.0001e310", 1e306},
        {u"2147483647.5", 2147483647.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        EXPECT_EQ(Module1::ReadNumberText(c.text), c.expected);
    }
}

TEST(NumberText, NumberBeyondTheDoubleRangeIsAnOverflow) {
    // "0.001e312" is 1e309, above the largest double of about 1.8e308. The last text has an
    // exponent too large for a 32-bit integer.
    for (const char16_t *text : {u"1E999", u"-1E999", u"0.001e312", u"99999e99999999999999999"}) {
        SCOPED_TRACE(std::string(text, text + std::char_traits<char16_t>::length(text)));
        ExpectFault(Module1::FaultKind::Overflow, [&] { Module1::ReadNumberText(text); });
    }
    // A huge negative exponent is no fault: the value underflows to 0.
    EXPECT_EQ(Module1::ReadNumberText(u"0.00000000001e-99999999999999999"), 0);
}

TEST(NumberText, ReadsALongTextOfDigits) {
    const std::u16string digits = std::u16string(32765, u'0') + u"7";
    EXPECT_EQ(Module1::ReadNumberText(digits), 7);
}

struct FormatCase {
    double value;
    const char16_t *withPoint;
    const char16_t *withComma;
};

// Rounding can carry into the exponent: 9.996 becomes 10.00 and so 1.00E+01. Negative zero loses
// its sign, and the exponent grows to three digits when it needs them.
TEST(NumberText, FormatsByTheScientificPatternWithTheGivenSeparator) {
    const FormatCase cases[] = {
        {0, u"0.00E+00", u"0,00E+00"},        {-0.0, u"0.00E+00", u"0,00E+00"},
        {24, u"2.40E+01", u"2,40E+01"},       {0.2, u"2.00E-01", u"2,00E-01"},
        {-10.2, u"-1.02E+01", u"-1,02E+01"},  {1597.2222222222224, u"1.60E+03", u"1,60E+03"},
        {3025.096, u"3.03E+03", u"3,03E+03"}, {525000, u"5.25E+05", u"5,25E+05"},
        {1e-300, u"1.00E-300", u"1,00E-300"}, {9.996, u"1.00E+01", u"1,00E+01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Module1::FormatScientific(c.value, u"."), c.withPoint);
        EXPECT_EQ(Module1::FormatScientific(c.value, u","), c.withComma);
    }
}

// The sign goes by the rounded value: -0.001 rounds to zero and prints as 0.00, without a minus.
TEST(NumberText, FormatsByTheTwoDecimalPatternWithoutGrouping) {
    const FormatCase cases[] = {
        {20000, u"20000.00", u"20000,00"}, {12.0000001, u"12.00", u"12,00"},
        {80000, u"80000.00", u"80000,00"}, {1234567.891, u"1234567.89", u"1234567,89"},
        {-5.5, u"-5.50", u"-5,50"},        {-0.001, u"0.00", u"0,00"},
        {0.0000000310, u"0.00", u"0,00"},  {0, u"0.00", u"0,00"},
        {-0.0, u"0.00", u"0,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Module1::FormatFixed2(c.value, u"."), c.withPoint);
        EXPECT_EQ(Module1::FormatFixed2(c.value, u","), c.withComma);
    }
    // 1e300 has 301 digits before the separator; the separator and two decimals make 304.
    EXPECT_EQ(Module1::FormatFixed2(1e300, u".").size(), 304u);
}

} // namespace
