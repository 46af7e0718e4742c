/*
 * Turns two points in twips into a child widget that encloses the line, then paints the line in
 * the widget's own coordinates.
 */
#include "forms/line_control.h"

#include "forms/twips.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace forms {

LineControl::LineControl(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour,
                         int width)
    : QWidget(parent), colour_(colour), width_(width) {
    // The widget's rectangle can be far larger than the stroke; mouse events over it go to what
    // lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a(TwipsToPixels(x1), TwipsToPixels(y1));
    const QPoint b(TwipsToPixels(x2), TwipsToPixels(y2));
    // The control covers the stroke with its caps.
    const QPoint margin(width, width);
    const QPoint topLeft = QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())) - margin;
    const QPoint bottomRight = QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())) + margin;
    setGeometry(QRect(topLeft, bottomRight));
    // Pixels (10, 40) and (30, 20) with width 2 give topLeft (8, 18), so from_ is (2, 22) and to_
    // is (22, 2).
    from_ = a - topLeft;
    to_ = b - topLeft;
}

void LineControl::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from_, to_);
}

} // namespace forms
