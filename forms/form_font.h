#pragma once

#include <QFont>

namespace forms {

//! The forms' bold sans-serif at `points`. The layouts were drawn for MS Sans Serif, a narrow
//! bold face; DejaVu Sans set semi-condensed takes about the same room.
QFont FormFont(double points);

} // namespace forms
