/*
 * Works out which pixels a line covers, either writing them to a raster or answering for a single
 * column without drawing. Both functions turn the line to run up its longer axis and round the
 * other coordinate with the same slope formula. They must change together, or the rows reported
 * for a column would no longer be the rows drawn.
 */
#include "forms/line_raster.h"

#include <cstdlib>
#include <utility>

namespace forms {

namespace {

// The cast truncates towards zero, so a negative fraction needs one less: -2.5 casts to -2 and
// becomes -3.
std::int64_t Floor(double v) {
    const auto truncated = static_cast<std::int64_t>(v);
    return truncated - (v < static_cast<double>(truncated));
}

} // namespace

void RasterizeLine(const Raster &raster, double x1, double y1, double x2, double y2,
                   QRgb colour) {
    std::int64_t X1 = NearestPixel(x1), Y1 = NearestPixel(y1);
    std::int64_t X2 = NearestPixel(x2), Y2 = NearestPixel(y2);
    QRgb *const bits = raster.bits;
    const std::int64_t width = raster.width, height = raster.height, stride = raster.stride;

    // This also takes the single point, so neither slope below divides by zero.
    if (X1 == X2) { // within one column, as most segments of a dense curve are
        if (X1 < 0 || X1 >= width)
            return;
        const std::int64_t last = std::min(std::max(Y1, Y2), height - 1);
        for (std::int64_t y = std::max<std::int64_t>(std::min(Y1, Y2), 0); y <= last; ++y)
            bits[y * stride + X1] = colour;
        return;
    }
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
        const double slope = double(Y2 - Y1) / double(X2 - X1);
        // Clipping bounds the loop and leaves the end points alone, so the visible part keeps the
        // pixels of the whole line. From (0, 0) to (4, 2) the slope is 0.5 and the rows are 0, 1,
        // 1, 2, 2.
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

RowRun LineRowsInColumn(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2,
                        std::int64_t x, std::int64_t height) {
    const RowRun none{0, -1};
    if (X1 == X2) {
        if (x != X1)
            return none;
        return {std::max<std::int64_t>(std::min(Y1, Y2), 0),
                std::min(std::max(Y1, Y2), height - 1)};
    }
    if (std::abs(X2 - X1) >= std::abs(Y2 - Y1)) {
        if (X2 < X1) {
            std::swap(X1, X2);
            std::swap(Y1, Y2);
        }
        if (x < X1 || x > X2)
            return none;
        const double slope = double(Y2 - Y1) / double(X2 - X1);
        const std::int64_t y = Y1 + Floor(double(x - X1) * slope + 0.5);
        return y >= 0 && y < height ? RowRun{y, y} : none;
    }
    if (Y2 < Y1) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    const double slope = double(X2 - X1) / double(Y2 - Y1);
    auto column = [&](std::int64_t y) { return X1 + Floor(double(y - Y1) * slope + 0.5); };
    // The column moves one way along the rows, so the rows in column x are one run: the rows
    // before it lie on one side of x, those after it on the other.
    const bool rising = X2 > X1;
    // Binary search for the first visible row where `past` holds, which must turn from false to
    // true at most once down the rows. If it holds nowhere, the result is one past the last
    // visible row.
    auto firstRowWhere = [&](auto past) {
        std::int64_t low = std::max<std::int64_t>(Y1, 0), high = std::min(Y2, height - 1) + 1;
        while (low < high) {
            const std::int64_t mid = low + (high - low) / 2;
            if (past(column(mid)))
                high = mid;
            else
                low = mid + 1;
        }
        return low;
    };
    const std::int64_t first =
        firstRowWhere([&](std::int64_t c) { return rising ? c >= x : c <= x; });
    const std::int64_t end = firstRowWhere([&](std::int64_t c) { return rising ? c > x : c < x; });
    // From (0, 0) to (2, 6) the columns of rows 0 to 6 are 0, 0, 1, 1, 1, 2, 2; for x = 1, first
    // is 2 and end is 5, giving rows 2 to 4. A column the line misses gives first equal to end,
    // hence an empty run.
    return {first, end - 1};
}

} // namespace forms
