#pragma once

class QColor;
class QPainter;
class QRect;

namespace forms {

//! The mark of the control that has the keyboard focus: a dotted 1-pixel rectangle just inside
//! `rect`, whose dots leave what lies between them as it is.
void DrawFocusMark(QPainter &painter, const QRect &rect, const QColor &colour);

} // namespace forms
