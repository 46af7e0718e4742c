#pragma once

// Per-block summaries of the pixel rows that each curve's samples reach, so that the column plot's
// searches over many samples look at few of them; and the first height of the first strip that
// cannot be formed, in the order that drawing every segment in turn forms them.

#include "forms/line_raster.h"
#include "forms/picture_box.h"
#include "waveform_window/plot_curves.h"
#include "waveform_window/row_span.h"

#include <QRgb>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Module1 {

//! A height of the first strip that cannot be formed: that of sample `sample` of curve `curve`.
struct HeightFault {
    int curve;
    std::int32_t sample;
};

// The order in which drawing every segment in turn (tests/plot_reference.h) forms the heights of
// a strip, and so what it has drawn when it meets one that cannot be formed: its pass 0 forms
// samples 0 and 1 of each curve in turn and draws that curve's segment 0 between them; every
// later pass i forms sample i + 1 of each curve in turn and draws that curve's segment i.

//! The height formed n-th, from 0. Those of samples 0 to i - 1 are the first CurveCount i
//! formed, for every i but 1.
inline HeightFault HeightFormed(std::int64_t n) {
    if (n < 2 * CurveCount)
        return {static_cast<int>(n / 2), static_cast<std::int32_t>(n % 2)};
    return {static_cast<int>(n % CurveCount), static_cast<std::int32_t>(n / CurveCount)};
}

//! The pass that forms the height: where the sample loop's counter stands when it faults.
inline std::int32_t PassFormingHeight(const HeightFault &height) {
    return std::max(height.sample - 1, 0);
}

//! The segments of `curve` drawn before the height is formed: those of every earlier pass, and
//! in its own pass those of the curves before the height's.
inline std::int32_t SegmentsDrawnBefore(const HeightFault &height, int curve) {
    return PassFormingHeight(height) + (curve < height.curve ? 1 : 0);
}

//! The pixel rows of the curves' samples 0 to `last`, each height formed as the plot forms it,
//! and, once scanned, the span of rows of every block of samples. Rows are recomputed rather
//! than stored. Spans of samples, like those of rows, include both ends.
class CurveRows {
  public:
    CurveRows(const forms::PictureBox &plot, std::int64_t height, const PlotCurves &curves,
              std::int32_t last);

    //! Forms every height once, on several threads, and sums up the blocks. Returns the first
    //! height in the drawing's order that cannot be formed, if any; the blocks before it are
    //! summed up.
    std::optional<HeightFault> Scan();
    //! Forms the height, which raises its fault when it cannot be formed.
    void FormHeight(const HeightFault &fault) const;

    QRgb Colour(int curve) const { return curves_[curve].colour; }

    //! The row a line drawn to or from the sample starts at.
    std::int64_t PixelRow(int curve, std::int32_t i) const {
        return forms::NearestPixel(plot_.PixelY(curves_[curve].HeightAt(i)));
    }
    //! PixelRow, pulled in to -1 and the picture's height: the rows beyond look alike.
    Row ClampedRow(int curve, std::int32_t i) const {
        return static_cast<Row>(std::clamp<std::int64_t>(PixelRow(curve, i), -1, height_));
    }
    //! The last of samples first to last whose clamped row lies outside `rows`, or first - 1.
    std::int64_t LastOutside(int curve, std::int64_t first, std::int64_t last,
                             const RowSpan &rows) const;

    //! The span of the clamped rows of samples first to last.
    RowSpan RowsReached(int curve, std::int64_t first, std::int64_t last) const;

    //! The memory the summaries take.
    std::size_t SummaryBytes() const;

  private:
    using Level = std::vector<RowSpan>;

    //! Walks back from sample last to first, sample by sample where no summed-up block ends,
    //! else over the widest one that lies within the walk: `sample(i)` or `block(level, node,
    //! rows)`, until one of them returns true. Returns the sample it stopped at, or first - 1.
    template <class Sample, class Block>
    std::int64_t WalkBack(int curve, std::int64_t first, std::int64_t last, Sample sample,
                          Block block) const;
    void SumUpBlock(std::int64_t block);
    void SumUpLevels(std::int64_t blocks);

    const forms::PictureBox &plot_;
    std::int64_t height_;
    const PlotCurves &curves_;
    std::int32_t last_;
    // levels_[c][0] sums up blocks of samples; every further level blocks of the one below.
    std::vector<Level> levels_[CurveCount];
};

} // namespace Module1
