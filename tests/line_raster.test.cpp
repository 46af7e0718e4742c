/*
 * Checks two ways of finding a line's pixels against each other on random lines: RasterizeLine
 * draws the whole line, LineRowsInColumn gives its rows one column at a time.
 */
#include "forms/line_raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

TEST(LineRowsInColumn, ColumnByColumnCoversExactlyTheRasterizedLine) {
    constexpr std::int64_t Width = 37, Height = 23;
    std::mt19937 generator(3);
    // End points inside the raster, around it and far away, at fractional coordinates.
    std::uniform_real_distribution<double> near(-12, 50), far(-1e10, 1e10);
    std::uniform_int_distribution<int> pick(0, 9);
    // One coordinate in ten is far, so about 0.9^4 = 66% of the lines have both end points near
    // the raster.
    auto coordinate = [&] { return pick(generator) == 0 ? far(generator) : near(generator); };
    for (int n = 0; n < 20000; ++n) {
        const double x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
        SCOPED_TRACE(testing::Message() << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2);
        std::vector<QRgb> drawn(Width * Height, 0);
        forms::RasterizeLine({drawn.data(), Width, Height, Width}, x1, y1, x2, y2, 1);
        std::vector<QRgb> byColumn(Width * Height, 0);
        for (std::int64_t x = 0; x < Width; ++x) {
            const forms::RowRun rows = forms::LineRowsInColumn(
                forms::NearestPixel(x1), forms::NearestPixel(y1), forms::NearestPixel(x2),
                forms::NearestPixel(y2), x, Height);
            // A column that the line misses has `last` below `first`, and the loop makes no pass.
            for (std::int64_t y = rows.first; y <= rows.last; ++y) {
                // The bounds are asserted before the write, which would otherwise land outside the
                // vector or in another row.
                ASSERT_GE(y, 0);
                ASSERT_LT(y, Height);
                byColumn[y * Width + x] = 1;
            }
        }
        ASSERT_EQ(byColumn, drawn);
    }
}

} // namespace
