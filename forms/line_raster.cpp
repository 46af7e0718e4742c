#include "forms/line_raster.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace forms {

namespace {

// Far enough outside any picture; it keeps the pixel arithmetic exact in 64 bits.
constexpr double Far = 1 << 30;

std::int64_t Floor(double v) {
    const auto t = static_cast<std::int64_t>(v);
    return t - (v < static_cast<double>(t));
}

} // namespace

std::int64_t NearestPixel(double coordinate) {
    return Floor(std::clamp(coordinate + 0.5, -Far, Far));
}

void RasterizeLine(QImage &image, double x1, double y1, double x2, double y2, QRgb colour) {
    std::int64_t X1 = NearestPixel(x1), Y1 = NearestPixel(y1);
    std::int64_t X2 = NearestPixel(x2), Y2 = NearestPixel(y2);
    const std::int64_t width = image.width(), height = image.height();
    const std::int64_t stride = image.bytesPerLine() / 4;
    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    auto plot = [&](std::int64_t x, std::int64_t y) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            bits[y * stride + x] = colour;
    };

    // Walk the longer axis from its lower end, so a line and its reverse cover the same pixels.
    if (std::abs(X2 - X1) >= std::abs(Y2 - Y1)) {
        if (X2 < X1) {
            std::swap(X1, X2);
            std::swap(Y1, Y2);
        }
        const double slope = X2 == X1 ? 0 : double(Y2 - Y1) / double(X2 - X1);
        for (std::int64_t x = std::max<std::int64_t>(X1, 0); x <= std::min(X2, width - 1); ++x)
            plot(x, Y1 + Floor(double(x - X1) * slope + 0.5));
    } else {
        if (Y2 < Y1) {
            std::swap(X1, X2);
            std::swap(Y1, Y2);
        }
        const double slope = double(X2 - X1) / double(Y2 - Y1);
        for (std::int64_t y = std::max<std::int64_t>(Y1, 0); y <= std::min(Y2, height - 1); ++y)
            plot(X1 + Floor(double(y - Y1) * slope + 0.5), y);
    }
}

} // namespace forms
