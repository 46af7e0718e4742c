#include "model/number_text.h"

#include "model/run_time_fault.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

namespace Module1 {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The decimal exponent of the first significant digit of a matched number, which tells an
// overflow (positive) from an underflow (negative) when a double cannot hold the number.
long long LeadingDecimalExponent(std::string_view number) {
    std::size_t pos = number[0] == '-' ? 1 : 0;
    long long integerDigits = 0;
    long long digitIndex = 0;
    long long firstSignificant = -1; // index of the first nonzero digit among all digits
    bool afterPoint = false;
    for (; pos < number.size() && number[pos] != 'e' && number[pos] != 'E'; ++pos) {
        if (number[pos] == '.') {
            afterPoint = true;
            continue;
        }
        if (!afterPoint)
            ++integerDigits;
        if (firstSignificant < 0 && number[pos] != '0')
            firstSignificant = digitIndex;
        ++digitIndex;
    }
    long long exponent = 0;
    bool negativeExponent = false;
    if (pos < number.size()) {
        ++pos;
        if (number[pos] == '-' || number[pos] == '+')
            negativeExponent = number[pos++] == '-';
        for (; pos < number.size(); ++pos)
            exponent = std::min(exponent * 10 + (number[pos] - '0'), 1'000'000'000LL);
    }
    return integerDigits - firstSignificant - 1 + (negativeExponent ? -exponent : exponent);
}

} // namespace

double ReadNumberText(std::u16string_view text) {
    std::size_t end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    std::size_t digits = 0;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
        ++digits;
    }
    if (end < text.size() && text[end] == u'.') {
        ++end;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent belongs to the number only when it has digits: "1e" and "1e+" read as 1.
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        std::size_t exponentEnd = end + 1;
        if (exponentEnd < text.size() && (text[exponentEnd] == u'-' || text[exponentEnd] == u'+'))
            ++exponentEnd;
        if (exponentEnd < text.size() && IsDigit(text[exponentEnd])) {
            while (exponentEnd < text.size() && IsDigit(text[exponentEnd]))
                ++exponentEnd;
            end = exponentEnd;
        }
    }

    std::string number;
    number.reserve(end);
    for (std::size_t i = text[0] == u'+' ? 1 : 0; i < end; ++i)
        number.push_back(static_cast<char>(text[i]));

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (LeadingDecimalExponent(number) > 0)
            RaiseFault(FaultKind::Overflow);
        return number[0] == '-' ? -0.0 : 0.0; // underflow passes, as in every other operation
    }
    return value;
}

namespace {

std::u16string Widen(const char *begin, const char *end, std::u16string_view decimalSeparator) {
    std::u16string out;
    for (const char *p = begin; p != end; ++p) {
        if (*p == '.')
            out += decimalSeparator;
        else
            out.push_back(static_cast<char16_t>(*p == 'e' ? 'E' : *p));
    }
    return out;
}

} // namespace

std::u16string FormatScientific(double value, std::u16string_view decimalSeparator) {
    char buffer[32];
    if (value == 0)
        value = 0.0; // a negative zero shows as zero, with no sign
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 2);
    return Widen(buffer, result.ptr, decimalSeparator);
}

std::u16string FormatFixed2(double value, std::u16string_view decimalSeparator) {
    char buffer[400]; // the largest double has 309 integer digits
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    const char *begin = buffer;
    if (*begin == '-' &&
        std::string_view(buffer + 1, result.ptr).find_first_not_of("0.") == std::string_view::npos)
        ++begin; // a negative value that rounds to zero shows as 0.00
    return Widen(begin, result.ptr, decimalSeparator);
}

} // namespace Module1
