#pragma once

class QIcon;

namespace assets {

//! The icon of every window of the program, in its two drawn sizes, 16 and 32 pixels.
QIcon AppIcon();

} // namespace assets
