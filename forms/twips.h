#pragma once

class QWidget;

namespace forms {

//! Converts twips (1/1440 inch) to pixels at the screen's logical resolution: 15 twips a pixel
//! at 96 dpi.
int TwipsToPixels(int twips);

//! Places `control` at a left, top, width and height given in twips.
void PlaceInTwips(QWidget &control, int left, int top, int width, int height);

} // namespace forms
