/*
 * Reads the decimal point of Qt's default locale afresh at each call.
 */
#include "forms/decimal_separator.h"

#include <QLocale>
#include <QString>

namespace forms {

std::u16string DecimalSeparator() { return QLocale().decimalPoint().toStdU16String(); }

} // namespace forms
