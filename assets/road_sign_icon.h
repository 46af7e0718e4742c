#pragma once

class QImage;

namespace assets {

//! The program's icon at `size` pixels, 16 or 32: a yellow diamond road sign with a black rim and
//! a black arrow that rises and turns right, transparent outside the diamond. Each size has its
//! own pixel layout so that the small one stays legible.
QImage DrawRoadSignIcon(int size);

} // namespace assets
