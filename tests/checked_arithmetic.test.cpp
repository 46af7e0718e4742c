/*
 * Pins down which results the checked arithmetic lets through and which fault it raises for the
 * others. Each table row holds an input and an optional outcome, and the loops either compare the
 * result or hand the call to ExpectFault. The integer and conversion cases sit directly on both
 * sides of the 16 and 32 bit limits.
 */
#include "model/checked_arithmetic.h"

#include "tests/model_fixture.h"

#include <cstdint>
#include <limits>
#include <optional>

using Module1::FaultKind;

namespace {

struct FloatCase {
    const char *name;
    std::function<double()> operation;
    std::optional<FaultKind> fault; // none: the result passes
};

TEST(CheckedArithmetic, FloatingPointResultsAreCheckedForTheThreeFaults) {
    const double big = std::numeric_limits<double>::max();
    // 1e-310 is tiny but not zero, so 1 / 1e-310 counts as overflow and not as division by zero:
    // 1e310 lies past the largest double, about 1.8e308. Results too small for a double, such as
    // 1e-600, are no fault.
    const FloatCase cases[] = {
        {"nonzero over zero", [] { return Module1::Div(1, 0); }, FaultKind::DivisionByZero},
        {"zero over zero", [] { return Module1::Div(0, 0); }, FaultKind::InvalidOperation},
        {"quotient beyond range", [] { return Module1::Div(1, 1e-310); }, FaultKind::Overflow},
        {"product beyond range", [=] { return Module1::Mul(big, 2); }, FaultKind::Overflow},
        {"sum beyond range", [=] { return Module1::Add(big, big); }, FaultKind::Overflow},
        {"difference beyond range", [=] { return Module1::Sub(-big, big); }, FaultKind::Overflow},
        {"exponential beyond range", [] { return Module1::Exp(710); }, FaultKind::Overflow},
        {"underflow passes", [] { return Module1::Mul(1e-300, 1e-300); }, std::nullopt},
        {"exponential underflow passes", [] { return Module1::Exp(-1000); }, std::nullopt},
        {"largest finite passes", [=] { return Module1::Add(big, 0); }, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault)
            ExpectFault(*c.fault, [&] { c.operation(); });
        else
            EXPECT_NO_THROW(c.operation());
    }
}

TEST(CheckedArithmetic, IntegerProductsAndSumsRaiseOverflowAtTheir32BitLimits) {
    // 40 * 53687091 is 2147483640, 7 below the limit; one more in the factor gives 2147483680. On
    // the negative side 10 * -214748365 is -2147483650, 2 past the smallest value.
    EXPECT_EQ(Module1::MulInt32(40, 53687091), 2147483640);
    ExpectFault(FaultKind::Overflow, [] { Module1::MulInt32(40, 53687092); });
    ExpectFault(FaultKind::Overflow, [] { Module1::MulInt32(10, -214748365); });
    ExpectFault(FaultKind::Overflow, [] { Module1::AddInt32(2147483647, 1); });
    // The smallest value is written as a difference because 2147483648 does not fit an int
    // literal.
    ExpectFault(FaultKind::Overflow, [] { Module1::SubInt32(-2147483647 - 1, 1); });
    ExpectFault(FaultKind::Overflow, [] { Module1::AddInt16(32767, 1); });
}

struct RoundingCase {
    double value;
    std::optional<std::int64_t> expected; // none: overflow
};

TEST(CheckedArithmetic, ConversionTo32BitsRoundsHalvesToEvenWithinRange) {
    // The range applies to the rounded value. 2147483647.5 goes to the even 2147483648 and
    // overflows, while -2147483648.5 goes to the even -2147483648 and still fits.
    const RoundingCase cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-2.5, -2},
        {2.4999, 2},
        {10000, 10000},
        {2147483647.4, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.5, -2147483648LL},
        {-2147483649.0, std::nullopt},
        {1e300, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        if (c.expected)
            EXPECT_EQ(Module1::ToInt32(c.value), *c.expected);
        else
            ExpectFault(FaultKind::Overflow, [&] { Module1::ToInt32(c.value); });
    }
}

TEST(CheckedArithmetic, ConversionTo16BitsRoundsHalvesToEvenWithinRange) {
    // The same asymmetry holds at 16 bits: 32767.5 rounds to 32768 and overflows, -32768.5 rounds
    // to -32768 and passes.
    const RoundingCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.5, -32768},
        {-32769, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        if (c.expected)
            EXPECT_EQ(Module1::ToInt16(c.value), *c.expected);
        else
            ExpectFault(FaultKind::Overflow, [&] { Module1::ToInt16(c.value); });
    }
    EXPECT_EQ(Module1::LengthToInt16(32767), 32767);
    ExpectFault(FaultKind::Overflow, [] { Module1::LengthToInt16(32768); });
}

} // namespace
