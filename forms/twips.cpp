#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace forms {

int TwipsToPixels(int twips) {
    constexpr double kTwipsPerInch = 1440.0;
    const double dotsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

} // namespace forms
