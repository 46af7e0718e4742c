#pragma once

#include <QRgb>

#include <cstdint>

class QImage;

namespace forms {

//! The pixel in which a pixel coordinate lies when a line is drawn to or from it: the nearest,
//! halves up; coordinates far outside any picture are pulled in to a bound.
std::int64_t NearestPixel(double coordinate);

//! Draws a 1-pixel solid line into a 32-bit image between two points in pixel coordinates,
//! each rounded to the nearest pixel, both end points included, clipped to the image. A line
//! covers one pixel in every column (or row, when it is steeper) between its end points, so
//! lines that meet at an end point join without a gap.
void RasterizeLine(QImage &image, double x1, double y1, double x2, double y2, QRgb colour);

} // namespace forms
