#pragma once

// Painter helpers for the circuit picture. Every symbol is drawn about the points where its
// wires attach, so the layout only places connection points and never the symbols' insides.

#include <QColor>
#include <QPointF>

#include <initializer_list>

class QPainter;
class QString;

namespace assets {

inline const QColor SchematicGreen{0, 128, 0}; // wires and components
inline const QColor SchematicBlue{0, 0, 224};  // windings, arrows and lettering
inline const QColor SchematicBlack{0, 0, 0};   // transformer cores and the frame

//! A green polyline through the given points.
void DrawWire(QPainter &painter, std::initializer_list<QPointF> points);

//! A horizontal green wire that bridges a vertical wire at `hopX` without joining it.
void DrawWireHoppingOver(QPainter &painter, QPointF from, QPointF to, double hopX);

//! The dot that marks a joint of three wires.
void DrawJunction(QPainter &painter, QPointF at);

//! A diode pointing from its anode to its cathode, with its leads up to both points.
void DrawDiode(QPainter &painter, QPointF anode, QPointF cathode);

//! A vertical capacitor between its two end points; the upper plate is the positive one.
void DrawCapacitor(QPainter &painter, QPointF top, QPointF bottom);

//! A vertical zig-zag resistor between its two end points.
void DrawResistor(QPainter &painter, QPointF top, QPointF bottom);

//! A transformer drawn about the upper end of its secondary, which is wound downwards in
//! `secondaryTurns` turns on the right of a two-line core, with a `primaryTurns` primary on the
//! left ending in two open terminals.
void DrawTransformer(QPainter &painter, QPointF secondaryTop, int secondaryTurns, int primaryTurns);

//! The height of one turn of a transformer winding.
inline constexpr double TurnHeight = 16.0;

//! A blue arrow from `tail` to `head`.
void DrawArrow(QPainter &painter, QPointF tail, QPointF head);

//! The output voltage mark: an upward blue arrow from `bottom` to `top` between two short bars,
//! labelled Vo on its right.
void DrawVoltageMark(QPainter &painter, QPointF bottom, QPointF top);

//! Blue lettering centred on `centre`.
void DrawLabel(QPainter &painter, QPointF centre, const QString &text);

} // namespace assets
