#pragma once

// The plot's fixed lines around its curves: the tick marks along the left and bottom edges, drawn
// before the curves, and the zero lines of the current and the voltages, drawn after them.

#include <cstdint>

namespace forms {
class PictureBox;
}

namespace Module1 {

//! The 20 marks of the vertical ruler, then the 5 of the horizontal one, in the fore colour,
//! each ruler's loop counting in `counter`.
void DrawRulers(forms::PictureBox &plot, std::int32_t &counter);

//! The current's zero line in red, then the voltages' in blue.
void DrawZeroLines(forms::PictureBox &plot);

} // namespace Module1
