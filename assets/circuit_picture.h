#pragma once

class QImage;

namespace assets {

//! The picture of the two rectifier circuits beside the main window's inputs: the centre-tapped
//! two-diode circuit above and the bridge circuit below, on a white ground in a black frame.
QImage DrawCircuitPicture();

} // namespace assets
