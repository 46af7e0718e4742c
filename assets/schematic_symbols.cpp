/*
 * Paints schematic parts with QPainter from the points where their wires attach. Two-ended parts
 * go through one template, which draws the leads and then runs the part's own drawing in a frame
 * turned along the wire; the transformer, voltage mark and bridging wire are put together from the
 * simpler helpers. Outside that template the pen, brush and font stay as the last helper left
 * them, so each helper sets what it needs before drawing.
 */
#include "assets/schematic_symbols.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

namespace assets {

namespace {

constexpr double WireWidth = 2.0;
constexpr double ArrowWidth = 1.5;

// The square cap carries a line half its width past its end, so separately drawn wires that meet
// at a corner leave no notch.
QPen Pen(const QColor &colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// Draws a symbol whose body lies along the x axis from -length/2 to +length/2 in a frame
// centred between `from` and `to`, and the leads that join the body to both points.
template <class Body>
void DrawTwoTerminal(QPainter &painter, QPointF from, QPointF to, double length, Body body) {
    const QLineF line(from, to);
    const QPointF centre = line.center();
    // A vector one pixel long from `from` towards `to`; the two points must differ, or there is no
    // direction to take.
    const QPointF along = line.unitVector().p2() - line.unitVector().p1();
    DrawWire(painter, {from, centre - along * (length / 2)});
    DrawWire(painter, {centre + along * (length / 2), to});
    painter.save();
    painter.translate(centre);
    // QLineF measures angles counter-clockwise and QPainter turns clockwise, hence the minus. A
    // wire straight down has angle 270, and turning by -270 points the x axis down, so negative x
    // is the upper side.
    painter.rotate(-line.angle());
    body();
    painter.restore();
}

// One winding of `turns` half-circle turns going down from `top`, bulging towards `side`
// (+1 right, -1 left).
void DrawWinding(QPainter &painter, QPointF top, int turns, int side) {
    painter.setPen(Pen(SchematicBlue, WireWidth));
    painter.setBrush(Qt::NoBrush);
    const double r = TurnHeight / 2;
    for (int turn = 0; turn < turns; ++turn) {
        const QRectF box(top.x() - r, top.y() + turn * TurnHeight, TurnHeight, TurnHeight);
        // Arc angles are in sixteenths of a degree, counter-clockwise when positive. Each arc
        // starts at the top of its box, and side +1 gives a span of -180 degrees, clockwise
        // through the right.
        painter.drawArc(box, 90 * 16, -side * 180 * 16);
    }
}

void DrawTerminal(QPainter &painter, QPointF at) {
    painter.setPen(Pen(SchematicGreen, WireWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 3.5, 3.5);
}

} // namespace

void DrawWire(QPainter &painter, std::initializer_list<QPointF> points) {
    painter.setPen(Pen(SchematicGreen, WireWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points.begin(), static_cast<int>(points.size()));
}

// Only `from` gives the height, so `to` must share its y, and both ends must lie more than the
// radius of 5 from `hopX`.
void DrawWireHoppingOver(QPainter &painter, QPointF from, QPointF to, double hopX) {
    constexpr double r = 5.0;
    const double y = from.y();
    const double direction = to.x() > from.x() ? 1.0 : -1.0;
    DrawWire(painter, {from, QPointF(hopX - direction * r, y)});
    DrawWire(painter, {QPointF(hopX + direction * r, y), to});
    // Uses the green pen that DrawWire has just set; from 0 to 180 degrees is the upper half of
    // the circle.
    painter.drawArc(QRectF(hopX - r, y - r, 2 * r, 2 * r), 0, 180 * 16);
}

void DrawJunction(QPainter &painter, QPointF at) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(SchematicGreen);
    painter.drawEllipse(at, 3.5, 3.5);
}

void DrawDiode(QPainter &painter, QPointF anode, QPointF cathode) {
    constexpr double half = 8.0;
    DrawTwoTerminal(painter, anode, cathode, 2 * half, [&] {
        painter.setPen(Pen(SchematicGreen, WireWidth));
        painter.setBrush(SchematicGreen);
        // The tip at x = 7 touches the near edge of the bar, which is 2 wide and centred on x = 8.
        painter.drawPolygon(
            QPolygonF({QPointF(-half, -half), QPointF(-half, half), QPointF(half - 1, 0)}));
        painter.drawLine(QPointF(half, -half), QPointF(half, half));
    });
}

void DrawCapacitor(QPainter &painter, QPointF top, QPointF bottom) {
    constexpr double gap = 8.0;
    constexpr double halfWidth = 14.0;
    DrawTwoTerminal(painter, top, bottom, gap, [&] {
        painter.setPen(Pen(SchematicGreen, 3.0));
        // The plates are 3 wide and centred on 4.5, so they cover 3 to 6 on each side and the
        // leads, ending at 4, run into them.
        for (double x : {-gap / 2 - 0.5, gap / 2 + 0.5})
            painter.drawLine(QPointF(x, -halfWidth), QPointF(x, halfWidth));
    });
}

void DrawResistor(QPainter &painter, QPointF top, QPointF bottom) {
    constexpr double length = 36.0;
    constexpr double amplitude = 6.0;
    constexpr int peaks = 6;
    DrawTwoTerminal(painter, top, bottom, length, [&] {
        QPolygonF zigzag{QPointF(-length / 2, 0)};
        const double step = length / peaks;
        // Peaks sit in the middle of their steps: with a step of 6 they fall at x = -15, -9, -3,
        // 3, 9 and 15, alternating between +6 and -6.
        for (int i = 0; i < peaks; ++i)
            zigzag << QPointF(-length / 2 + (i + 0.5) * step, i % 2 == 0 ? amplitude : -amplitude);
        zigzag << QPointF(length / 2, 0);
        painter.setPen(Pen(SchematicGreen, WireWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(zigzag);
    });
}

void DrawTransformer(QPainter &painter, QPointF secondaryTop, int secondaryTurns,
                     int primaryTurns) {
    constexpr double coreToWinding = 18.0; // from each winding's axis to the near core line
    constexpr double coreGap = 5.0;
    constexpr double leadLength = 32.0;
    const double secondaryHeight = secondaryTurns * TurnHeight;
    const double primaryHeight = primaryTurns * TurnHeight;
    const double middle = secondaryTop.y() + secondaryHeight / 2;

    DrawWinding(painter, secondaryTop, secondaryTurns, -1);

    const double coreRight = secondaryTop.x() - coreToWinding;
    const double coreLeft = coreRight - coreGap;
    painter.setPen(Pen(SchematicBlack, WireWidth));
    for (double x : {coreLeft, coreRight})
        painter.drawLine(QPointF(x, secondaryTop.y() - 4),
                         QPointF(x, secondaryTop.y() + secondaryHeight + 4));

    // Centres the primary on the secondary's height: with 8 and 6 turns the heights are 128 and
    // 96, so it starts 16 below the secondary's top.
    const QPointF primaryTop(coreLeft - coreToWinding, middle - primaryHeight / 2);
    DrawWinding(painter, primaryTop, primaryTurns, +1);
    for (double y : {primaryTop.y(), primaryTop.y() + primaryHeight}) {
        const QPointF end(primaryTop.x(), y);
        const QPointF terminal = end - QPointF(leadLength, 0);
        DrawWire(painter, {end, terminal});
        // Drawn after the lead, so that its white fill covers the wire's end and the terminal
        // looks open.
        DrawTerminal(painter, terminal);
    }
}

void DrawArrow(QPainter &painter, QPointF tail, QPointF head) {
    constexpr double headLength = 8.0;
    constexpr double headHalfWidth = 3.5;
    const QLineF line(tail, head);
    const QPointF along = line.unitVector().p2() - line.unitVector().p1();
    const QPointF across(-along.y(), along.x());
    const QPointF base = head - along * headLength;
    painter.setPen(Pen(SchematicBlue, ArrowWidth));
    // The shaft stops at the head's base, as its square end would otherwise blunt the tip.
    painter.drawLine(tail, base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SchematicBlue);
    painter.drawPolygon(
        QPolygonF({head, base + across * headHalfWidth, base - across * headHalfWidth}));
}

void DrawVoltageMark(QPainter &painter, QPointF bottom, QPointF top) {
    constexpr double barHalfWidth = 6.0;
    painter.setPen(Pen(SchematicBlue, WireWidth));
    for (const QPointF &end : {bottom, top})
        painter.drawLine(end - QPointF(barHalfWidth, 0), end + QPointF(barHalfWidth, 0));
    // Each end moves one pixel inwards, to the inner edge of its 2-wide bar; this relies on
    // `bottom` having the larger y.
    DrawArrow(painter, bottom - QPointF(0, 1), top + QPointF(0, 1));
    DrawLabel(painter, QLineF(bottom, top).center() + QPointF(17, 0), QStringLiteral("Vo"));
}

void DrawLabel(QPainter &painter, QPointF centre, const QString &text) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the lettering in proportion to the symbols whatever the device's
    // resolution.
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(SchematicBlue);
    const QRectF box(centre - QPointF(40, 20), QSizeF(80, 40));
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace assets
