// The row summaries' search for the last sample outside a band of rows, against looking at every
// sample.
#include "waveform_window/curve_rows.h"
#include "forms/picture_box.h"
#include "model/sample_array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

TEST(CurveRows, LastSampleOutsideARowBandIsFoundAsByLookingAtEverySample) {
    constexpr std::int32_t Last = 300000;
    forms::PictureBox plot(nullptr);
    plot.resize(993, 585);
    plot.Scale(0, 100, 100, 0);
    Module1::SampleArray samples[3];
    for (auto &array : samples)
        array.Reallocate(Last);
    for (std::int32_t i = 0; i <= Last; ++i) {
        samples[0][i] = std::sin(i * 1e-4);             // slow: long runs of one row
        samples[1][i] = 1.2 * std::sin(i * 3e-5) + 0.1; // beyond the picture at its peaks
        samples[2][i] = i % 1000 == 0 ? -3 : 0.5;       // rare far samples
    }
    const Module1::PlotCurves curves = {{{samples[0], 1, 50, Module1::Red},
                                         {samples[1], 1, 0.1, Module1::Green},
                                         {samples[2], 1, 30, Module1::Blue}}};
    Module1::CurveRows rows(plot, 585, curves, Last);
    ASSERT_FALSE(rows.Scan().has_value());
    std::mt19937 generator(9);
    std::uniform_int_distribution<std::int64_t> sample(0, Last + 1);
    std::uniform_int_distribution<int> row(-1, 585);
    for (int n = 0; n < 600; ++n) {
        const int curve = n % 3;
        std::int64_t first = sample(generator), end = sample(generator);
        if (first > end)
            std::swap(first, end);
        // A band around the row at the end, so the answer lies far back.
        const int middle = end > 0 ? rows.ClampedRow(curve, static_cast<std::int32_t>(end - 1)) : 0;
        const int low = std::min(middle, row(generator) / 4),
                  high = std::max(middle, row(generator));
        SCOPED_TRACE(testing::Message() << "curve " << curve << " samples " << first << " to "
                                        << end << " rows " << low << " to " << high);
        std::int64_t expected = end - 1;
        while (expected >= first) {
            const int r = rows.ClampedRow(curve, static_cast<std::int32_t>(expected));
            if (r < low || r > high)
                break;
            --expected;
        }
        ASSERT_EQ(rows.LastOutside(curve, first, end - 1, {low, high}), expected);
    }
}

} // namespace
