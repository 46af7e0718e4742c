#pragma once

#include <string>
#include <string_view>

namespace Module1 {

//! Reads the longest leading number of a text: an optional sign, digits with "." as the decimal
//! point, and an optional exponent "e"/"E" with an optional sign, whatever the locale. A text
//! without one reads as 0. A number beyond the range of a double raises Overflow.
double ReadNumberText(std::u16string_view text);

//! Formats by the pattern "0.00E+00": three significant digits, a signed exponent of at least
//! two digits, and `decimalSeparator` in place of the point.
std::u16string FormatScientific(double value, std::u16string_view decimalSeparator);

//! Formats by the pattern "0.00": two decimals, no grouping, no minus sign on a value that
//! rounds to zero.
std::u16string FormatFixed2(double value, std::u16string_view decimalSeparator);

} // namespace Module1
