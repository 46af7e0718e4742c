/*
 * Builds a bold, semi-condensed font; the sans-serif hint steers the substitute where DejaVu Sans
 * is not installed.
 */
#include "forms/form_font.h"

#include <QFont>
#include <QString>

namespace forms {

QFont FormFont(double points) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

} // namespace forms
