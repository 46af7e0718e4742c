#include "assets/circuit_picture.h"

#include "assets/schematic_symbols.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace assets {

namespace {

constexpr int Width = 482;
constexpr int Height = 407;

// Both circuits share the columns of their filter and load, so the two halves line up.
constexpr double SecondaryX = 93;
constexpr double CapacitorX = 325;
constexpr double ResistorX = 385;
constexpr double VoltageMarkX = 420;

// Draws the capacitor and the resistor between the two rails, with their labels and the Vo
// mark. Both rails come in from the left, so the capacitor's ends are joints.
void DrawFilterAndLoad(QPainter &p, double plusY, double minusY) {
    for (double y : {plusY, minusY}) {
        DrawWire(p, {QPointF(CapacitorX, y), QPointF(ResistorX, y)});
        DrawJunction(p, QPointF(CapacitorX, y));
    }
    DrawCapacitor(p, QPointF(CapacitorX, plusY), QPointF(CapacitorX, minusY));
    DrawResistor(p, QPointF(ResistorX, plusY), QPointF(ResistorX, minusY));
    const double middle = (plusY + minusY) / 2;
    DrawLabel(p, QPointF(CapacitorX - 14, middle - 14), QStringLiteral("+"));
    DrawLabel(p, QPointF(CapacitorX + 24, middle), QStringLiteral("C"));
    DrawLabel(p, QPointF(ResistorX + 17, middle), QStringLiteral("R"));
    DrawVoltageMark(p, QPointF(VoltageMarkX, minusY - 8), QPointF(VoltageMarkX, plusY + 8));
}

// The centre-tapped secondary feeds D1 from its upper end and D2 from its lower end; the joined
// cathodes feed the load, whose return runs back to the tap and bridges the cathodes' wire.
void DrawTwoDiodeCircuit(QPainter &p) {
    constexpr int turns = 8;
    constexpr double top = 36;
    constexpr double bottom = top + turns * TurnHeight;
    constexpr double tap = (top + bottom) / 2;
    constexpr double cathodesX = 220;
    constexpr double returnX = 260;
    constexpr double diodeX = (SecondaryX + cathodesX) / 2;
    constexpr double arrowX = 119;

    DrawTransformer(p, QPointF(SecondaryX, top), turns, 6);
    // Each current's arrow lies inside the circuit, between the winding and its diode; the
    // diode's name is on the outer side of its wire.
    const struct {
        double y;
        double inwards;
        const char *diode;
        const char *current;
    } ends[] = {{top, +1, "D1", "id1"}, {bottom, -1, "D2", "id2"}};
    for (const auto &end : ends) {
        DrawDiode(p, QPointF(SecondaryX, end.y), QPointF(cathodesX, end.y));
        DrawLabel(p, QPointF(diodeX, end.y - 19 * end.inwards), QString::fromLatin1(end.diode));
        const double arrowY = end.y + 9 * end.inwards;
        DrawArrow(p, QPointF(arrowX - 13, arrowY), QPointF(arrowX + 13, arrowY));
        DrawLabel(p, QPointF(arrowX, arrowY + 13 * end.inwards), QString::fromLatin1(end.current));
    }

    DrawWire(p, {QPointF(cathodesX, bottom), QPointF(cathodesX, top), QPointF(CapacitorX, top)});
    DrawJunction(p, QPointF(cathodesX, top));
    DrawWireHoppingOver(p, QPointF(SecondaryX, tap), QPointF(returnX, tap), cathodesX);
    DrawWire(p, {QPointF(returnX, tap), QPointF(returnX, bottom), QPointF(CapacitorX, bottom)});
    DrawFilterAndLoad(p, top, bottom);
}

// The secondary feeds the middles of the bridge's two rows: D1 and D3 above, D4 and D2 below,
// all pointing right. The rows' right ends are the positive output, their left ends the
// negative one, whose wire goes down under the secondary's lower lead.
void DrawBridgeCircuit(QPainter &p) {
    constexpr int turns = 8;
    constexpr double top = 236;
    constexpr double bottom = top + turns * TurnHeight;
    constexpr double upperRow = 268;
    constexpr double lowerRow = 332;
    constexpr double leftX = 165;
    constexpr double middleX = 225;
    constexpr double rightX = 285;
    constexpr double minusY = 386;

    DrawTransformer(p, QPointF(SecondaryX, top), turns, 6);
    DrawWire(p, {QPointF(SecondaryX, top), QPointF(middleX, top), QPointF(middleX, upperRow)});
    DrawWireHoppingOver(p, QPointF(SecondaryX, bottom), QPointF(middleX, bottom), leftX);
    DrawWire(p, {QPointF(middleX, bottom), QPointF(middleX, lowerRow)});

    const struct {
        double y;
        const char *leftName;
        const char *rightName;
        double labelDy;
    } rows[] = {{upperRow, "D1", "D3", -17}, {lowerRow, "D4", "D2", 17}};
    for (const auto &row : rows) {
        DrawDiode(p, QPointF(leftX, row.y), QPointF(middleX, row.y));
        DrawDiode(p, QPointF(middleX, row.y), QPointF(rightX, row.y));
        DrawJunction(p, QPointF(middleX, row.y));
        DrawLabel(p, QPointF((leftX + middleX) / 2, row.y + row.labelDy),
                  QString::fromLatin1(row.leftName));
        DrawLabel(p, QPointF((middleX + rightX) / 2, row.y + row.labelDy),
                  QString::fromLatin1(row.rightName));
    }
    DrawWire(p,
             {QPointF(rightX, lowerRow), QPointF(rightX, upperRow), QPointF(CapacitorX, upperRow)});
    DrawJunction(p, QPointF(rightX, upperRow));
    DrawWire(p, {QPointF(leftX, upperRow), QPointF(leftX, minusY), QPointF(CapacitorX, minusY)});
    DrawJunction(p, QPointF(leftX, lowerRow));
    DrawFilterAndLoad(p, upperRow, minusY);
}

} // namespace

QImage DrawCircuitPicture() {
    QImage image(Width, Height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(SchematicBlack, 1));
    p.drawRect(QRectF(0.5, 0.5, Width - 1, Height - 1));
    DrawTwoDiodeCircuit(p);
    DrawBridgeCircuit(p);
    return image;
}

} // namespace assets
