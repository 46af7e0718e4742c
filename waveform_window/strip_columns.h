#pragma once

// The column plot: the strips' curves drawn one pixel column at a time, each pixel written once,
// in the colour of the last segment that drawing every segment in turn would draw over it.

#include "waveform_window/curve_rows.h"

#include <cstdint>

namespace forms {
class PictureBox;
}

namespace Module1 {

//! Where the strips' samples lie across the plot: strip k of `strips` (from 1) puts sample i
//! of N at x = offset + width i / N, computed as the strip loop computes it.
class StripGeometry {
  public:
    StripGeometry(const forms::PictureBox &plot, std::int32_t strips, double N);

    //! The pixel column of the sample.
    std::int64_t Column(std::int32_t strip, std::int64_t i) const;

  private:
    const forms::PictureBox &plot_;
    double width_;
    double N_;
};

//! Draws strips 1 to `strips`, curve c in its colour with its segments 0 to segments[c] - 1 in
//! each, exactly as drawing every segment in turn (strip by strip, sample by sample, curve by
//! curve: tests/plot_reference.h) would, but column by column, writing every pixel once.
void DrawStripsByColumn(forms::PictureBox &plot, const CurveRows &rows,
                        const StripGeometry &geometry, std::int32_t strips,
                        const std::int32_t (&segments)[CurveCount]);

} // namespace Module1
