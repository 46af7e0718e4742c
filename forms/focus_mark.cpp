/*
 * Strokes a dotted outline with the caller's painter and gives it back in its former state.
 */
#include "forms/focus_mark.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace forms {

void DrawFocusMark(QPainter &painter, const QRect &rect, const QColor &colour) {
    painter.save();
    QPen dots(colour, 0); // cosmetic: one pixel wide at any scale
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // At scale 1 a one-pixel outline covers one column more than its width, so 10 becomes 9.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace forms
