#pragma once

// Every floating-point result that is stored or compared goes through these: an invalid
// operation (a NaN out of finite operands), a division by zero and an overflow (an infinite
// result out of finite operands) raise the run-time fault; underflow and inexactness pass.
// Integer arithmetic and conversions raise Overflow outside their range.

#include "model/run_time_fault.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Module1 {

//! A finite result passes; NaN is an invalid operation, infinity an overflow.
inline double Checked(double result) {
    if (!std::isfinite(result)) [[unlikely]]
        RaiseFault(std::isnan(result) ? FaultKind::InvalidOperation : FaultKind::Overflow);
    return result;
}

inline double Add(double a, double b) { return Checked(a + b); }
inline double Sub(double a, double b) { return Checked(a - b); }
inline double Mul(double a, double b) { return Checked(a * b); }

inline double Div(double a, double b) {
    if (b == 0.0) [[unlikely]]
        RaiseFault(a == 0.0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return Checked(a / b);
}

inline double Sin(double x) { return Checked(std::sin(x)); }
inline double Cos(double x) { return Checked(std::cos(x)); }
inline double Exp(double x) { return Checked(std::exp(x)); }

inline std::int32_t AddInt32(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_add_overflow(a, b, &r)) [[unlikely]]
        RaiseFault(FaultKind::Overflow);
    return r;
}

inline std::int32_t SubInt32(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) [[unlikely]]
        RaiseFault(FaultKind::Overflow);
    return r;
}

inline std::int32_t MulInt32(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) [[unlikely]]
        RaiseFault(FaultKind::Overflow);
    return r;
}

inline std::int16_t AddInt16(std::int16_t a, std::int16_t b) {
    std::int16_t r;
    if (__builtin_add_overflow(a, b, &r)) [[unlikely]]
        RaiseFault(FaultKind::Overflow);
    return r;
}

//! Rounds to the nearest integer, halves to even, and raises Overflow outside the type's range.
template <typename Int> Int RoundToInteger(double value) {
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        RaiseFault(FaultKind::Overflow);
    return static_cast<Int>(rounded);
}

inline std::int32_t ToInt32(double value) { return RoundToInteger<std::int32_t>(value); }
inline std::int16_t ToInt16(double value) { return RoundToInteger<std::int16_t>(value); }

//! Converts a length or count to 16 bits, as the field check does with a text's length.
inline std::int16_t LengthToInt16(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        RaiseFault(FaultKind::Overflow);
    return static_cast<std::int16_t>(count);
}

} // namespace Module1
