#pragma once

#include <string>

namespace forms {

//! The decimal separator of the user's regional settings. The only place that asks for it.
std::u16string DecimalSeparator();

} // namespace forms
