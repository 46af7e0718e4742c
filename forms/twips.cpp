/*
 * Converts layout measures to whole pixels by the primary screen's resolution, read at each call.
 */
#include "forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace forms {

int TwipsToPixels(int twips) {
    constexpr double kTwipsPerInch = 1440.0;
    const double dotsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    // Rounds to the nearest pixel: at 96 dpi, 100 twips are 6.67 pixels and become 7.
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

void PlaceInTwips(QWidget &control, int left, int top, int width, int height) {
    control.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                        TwipsToPixels(height));
}

} // namespace forms
