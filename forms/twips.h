#pragma once

namespace forms {

//! Converts twips (1/1440 inch) to pixels at the screen's logical resolution: 15 twips a pixel
//! at 96 dpi.
int TwipsToPixels(int twips);

} // namespace forms
