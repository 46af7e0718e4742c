#pragma once

#include <QRgb>

#include <algorithm>
#include <cstdint>

namespace forms {

//! The pixel in which a pixel coordinate lies when a line is drawn to or from it: the nearest,
//! halves up. Coordinates far outside any picture are pulled in to a bound that keeps the
//! arithmetic exact.
inline std::int64_t NearestPixel(double coordinate) {
    constexpr double Far = 1 << 30;
    const double v = std::clamp(coordinate + 0.5, -Far, Far);
    const auto truncated = static_cast<std::int64_t>(v);
    return truncated - (v < static_cast<double>(truncated));
}

//! The pixels of a 32-bit image, `stride` pixels from one row to the next.
struct Raster {
    QRgb *bits;
    std::int64_t width, height, stride;
};

//! Draws a 1-pixel solid line between two points in pixel coordinates, each taken to its
//! nearest pixel, both end points included, clipped to the raster. A line covers one pixel in
//! every column (or row, when it is steeper) between its end points, so lines that meet at an
//! end point join without a gap.
void RasterizeLine(const Raster &raster, double x1, double y1, double x2, double y2, QRgb colour);

//! Rows `first` to `last` of a pixel column; empty when `first` > `last`.
struct RowRun {
    std::int64_t first, last;
};

//! The rows of column `x` that RasterizeLine covers, within 0 to `height` - 1, for a line whose
//! end points lie in pixels (X1, Y1) and (X2, Y2).
RowRun LineRowsInColumn(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2,
                        std::int64_t x, std::int64_t height);

} // namespace forms
