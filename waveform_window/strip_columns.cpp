// The column plot, column by column: the strips that reach the column from the last drawn back,
// and within each its three curves' segments from the last drawn back, until every row of the
// column has taken the colour of the last segment drawn over it.
#include "waveform_window/strip_columns.h"

#include "forms/line_raster.h"
#include "forms/picture_box.h"
#include "model/checked_arithmetic.h"
#include "waveform_window/row_span.h"

#include <QRgb>

#include <algorithm>
#include <optional>
#include <vector>

namespace Module1 {

namespace {

// One pixel column being painted backward through the drawing order: every row takes the
// colour of the first thing that reaches it, that is the last one drawn over it.
class ColumnPaint {
  public:
    explicit ColumnPaint(std::int64_t height)
        : colour_(height), decided_(height), undecidedRows_(height) {}

    //! Paints the undecided rows of `rows` that lie in the column.
    void Paint(RowSpan rows, QRgb colour) {
        const std::int64_t last = std::min<std::int64_t>(rows.high, Height() - 1);
        for (std::int64_t row = std::max<std::int64_t>(rows.low, 0); row <= last; ++row)
            if (!decided_[row]) {
                decided_[row] = 1;
                colour_[row] = colour;
                --undecidedRows_;
            }
    }

    //! Gives the rows still undecided here the colours another column decided.
    void PaintUndecidedAs(const ColumnPaint &other) {
        for (std::int64_t row = 0; row < Height(); ++row)
            if (other.decided_[row])
                Paint(RowSpan::Of(row), other.colour_[row]);
    }

    bool Finished() const { return undecidedRows_ == 0; }
    //! Whether every row of `rows` that lies in the column is decided.
    bool Decided(RowSpan rows) const {
        const std::int64_t last = std::min<std::int64_t>(rows.high, Height() - 1);
        for (std::int64_t row = std::max<std::int64_t>(rows.low, 0); row <= last; ++row)
            if (!decided_[row])
                return false;
        return true;
    }
    std::int64_t Height() const { return static_cast<std::int64_t>(colour_.size()); }

    void WriteTo(const forms::Raster &raster, std::int64_t x) const {
        for (std::int64_t row = 0; row < Height(); ++row)
            if (decided_[row])
                raster.bits[row * raster.stride + x] = colour_[row];
    }

    void Reset() {
        std::fill(decided_.begin(), decided_.end(), 0);
        undecidedRows_ = Height();
    }

  private:
    std::vector<QRgb> colour_;
    std::vector<std::uint8_t> decided_;
    std::int64_t undecidedRows_;
};

// The samples of one strip that lie in one column: `first` is the first at or right of it,
// `last` the last at or left of it. When none lies in it, first = last + 1: the one segment
// there passes over the column from sample last to sample first.
struct SamplesInColumn {
    std::int64_t first, last;
};

// One curve of one strip within one column, visited backward: the segment leaving the column,
// the segments within it (only those that reach a row the later ones did not), then the
// segment entering it.
class CurveInColumn {
  public:
    CurveInColumn(const ColumnPaint &paint, const CurveRows &rows, int curve, std::int64_t segments,
                  SamplesInColumn samples)
        : rows_(rows), curve_(curve), samples_(samples), segments_(segments),
          lastReached_(std::min(samples.last, segments)) {
        if (samples.last < segments)
            SetNext(Stage::Leaving, samples.last);
        else
            AfterLeaving(paint);
    }

    //! The segment to visit next, or -1 when this curve is done.
    std::int64_t Next() const { return stage_ == Stage::Done ? -1 : nextSegment_; }

    void Visit(ColumnPaint &paint, const StripGeometry &geometry, std::int32_t strip,
               std::int64_t x) {
        const QRgb colour = rows_.Colour(curve_);
        switch (stage_) {
        case Stage::Leaving:
        case Stage::Entering: {
            const std::int64_t i = nextSegment_;
            const forms::RowRun run = forms::LineRowsInColumn(
                geometry.Column(strip, i), rows_.PixelRow(curve_, static_cast<std::int32_t>(i)),
                geometry.Column(strip, i + 1),
                rows_.PixelRow(curve_, static_cast<std::int32_t>(i + 1)), x, paint.Height());
            paint.Paint({run.first, run.last}, colour);
            if (stage_ == Stage::Leaving)
                AfterLeaving(paint);
            else
                stage_ = Stage::Done;
            break;
        }
        case Stage::Within:
            VisitWithin(paint, colour);
            break;
        case Stage::Done:
            break;
        }
    }

  private:
    enum class Stage { Leaving, Within, Entering, Done };

    void SetNext(Stage stage, std::int64_t segment) {
        stage_ = stage;
        nextSegment_ = segment;
    }

    // Moves on to the segments within the column. They reach no row beyond those of their
    // samples: once those rows are decided, they have nothing left to paint, and the segment
    // entering the column comes next.
    void AfterLeaving(const ColumnPaint &paint) {
        if (lastReached_ - 1 >= samples_.first) {
            reachedWithin_ = rows_.RowsReached(curve_, samples_.first, lastReached_);
            if (!paint.Decided(reachedWithin_)) {
                paintedWithin_.reset();
                SetNext(Stage::Within, lastReached_ - 1);
                return;
            }
        }
        AfterWithin();
    }

    // Moves on to the segment entering the column, if it has one and it is drawn.
    void AfterWithin() {
        const std::int64_t first = samples_.first;
        if (first >= 1 && first <= samples_.last && first - 1 < segments_)
            SetNext(Stage::Entering, first - 1);
        else
            stage_ = Stage::Done;
    }

    // Within the column, the segments from sample i up to the last reached cover the rows from
    // the lowest to the highest of theirs, one span that only the samples outside it widen.
    void VisitWithin(ColumnPaint &paint, QRgb colour) {
        const auto i = static_cast<std::int32_t>(nextSegment_);
        const Row row = rows_.ClampedRow(curve_, i);
        if (!paintedWithin_) {
            const Row last = rows_.ClampedRow(curve_, static_cast<std::int32_t>(lastReached_));
            paintedWithin_ = RowSpan::Of(last).Including(row);
            paint.Paint(*paintedWithin_, colour);
        } else {
            // The sample's row lies outside the span painted so far, and its segment runs to a
            // sample inside: it adds the rows between the two.
            const RowSpan before = *paintedWithin_;
            paint.Paint(row < before.low ? RowSpan(row, before.low - 1)
                                         : RowSpan(before.high + 1, row),
                        colour);
            paintedWithin_ = before.Including(row);
        }
        const RowSpan painted = *paintedWithin_;
        if (paint.Decided({reachedWithin_.low, painted.low - 1}) &&
            paint.Decided({painted.high + 1, reachedWithin_.high})) {
            AfterWithin();
            return;
        }
        const std::int64_t previous = rows_.LastOutside(curve_, samples_.first, i - 1, painted);
        if (previous >= samples_.first)
            nextSegment_ = previous;
        else
            AfterWithin();
    }

    const CurveRows &rows_;
    int curve_;
    SamplesInColumn samples_;
    std::int64_t segments_; // the curve's segments drawn in the strip: 0 to segments_ - 1
    // The last sample in the column that a drawn segment reaches; below samples_.first when
    // none does.
    std::int64_t lastReached_;
    Stage stage_ = Stage::Done;
    std::int64_t nextSegment_ = -1;
    RowSpan reachedWithin_; // the rows of the samples within, from the first to the last reached
    std::optional<RowSpan> paintedWithin_; // the rows the segments within have painted so far
};

// The first of low to high at which `holds`, true from some point on, is true; else high + 1.
template <class Int, class Holds> Int FirstWhere(Int low, Int high, Holds holds) {
    Int end = high + 1;
    while (low < end) {
        const Int mid = low + (end - low) / 2;
        if (holds(mid))
            end = mid;
        else
            low = mid + 1;
    }
    return low;
}

// Paints, backward, what one strip draws in column x: its segments from the last down, and at
// each segment blue, then green, then red.
void PaintStrip(ColumnPaint &paint, const CurveRows &rows, const StripGeometry &geometry,
                std::int32_t strip, std::int64_t x, SamplesInColumn samples,
                const std::int32_t (&segments)[CurveCount]) {
    CurveInColumn curves[] = {{paint, rows, 2, segments[2], samples},
                              {paint, rows, 1, segments[1], samples},
                              {paint, rows, 0, segments[0], samples}};
    while (!paint.Finished()) {
        CurveInColumn *latest = nullptr;
        for (CurveInColumn &curve : curves)
            if (curve.Next() >= 0 && (!latest || curve.Next() > latest->Next()))
                latest = &curve;
        if (!latest)
            return;
        latest->Visit(paint, geometry, strip, x);
    }
}

} // namespace

void DrawStripsByColumn(forms::PictureBox &plot, const CurveRows &rows,
                        const StripGeometry &geometry, std::int32_t strips,
                        const std::int32_t (&segments)[CurveCount]) {
    // The last sample that a segment reaches.
    const std::int64_t last = *std::max_element(std::begin(segments), std::end(segments));
    const forms::Raster raster = plot.PixelsForDrawing();
    // A strip that lies wholly in one column draws there what it draws in any other: the
    // pattern of all its samples, which covers every pixel an earlier strip draws there.
    std::optional<ColumnPaint> wholeStrip;
    ColumnPaint paint(raster.height);
    for (std::int64_t x = 0; x < raster.width; ++x) {
        // The strips that reach column x follow one another.
        auto endsAtOrBeyondX = [&](std::int32_t k) { return geometry.Column(k, last) >= x; };
        auto startsBeyondX = [&](std::int32_t k) { return geometry.Column(k, 0) > x; };
        const std::int32_t firstStrip = FirstWhere(1, strips, endsAtOrBeyondX);
        const std::int32_t lastStrip = FirstWhere(1, strips, startsBeyondX) - 1;
        paint.Reset();
        for (std::int32_t k = lastStrip; k >= firstStrip && !paint.Finished(); --k) {
            auto atOrBeyondX = [&](std::int64_t i) { return geometry.Column(k, i) >= x; };
            auto beyondX = [&](std::int64_t i) { return geometry.Column(k, i) > x; };
            const SamplesInColumn samples{FirstWhere(std::int64_t{0}, last, atOrBeyondX),
                                          FirstWhere(std::int64_t{0}, last, beyondX) - 1};
            if (samples.first == 0 && samples.last == last) {
                if (!wholeStrip) {
                    wholeStrip.emplace(raster.height);
                    PaintStrip(*wholeStrip, rows, geometry, k, x, samples, segments);
                }
                paint.PaintUndecidedAs(*wholeStrip);
                break;
            }
            PaintStrip(paint, rows, geometry, k, x, samples, segments);
        }
        paint.WriteTo(raster, x);
    }
}

StripGeometry::StripGeometry(const forms::PictureBox &plot, std::int32_t strips, double N)
    : plot_(plot), width_(Div(100.0, strips)), N_(N) {}

std::int64_t StripGeometry::Column(std::int32_t strip, std::int64_t i) const {
    const double offset = Mul(width_, SubInt32(strip, 1));
    return plot_.PixelColumn(
        static_cast<float>(Add(offset, Div(Mul(width_, static_cast<double>(i)), N_))));
}

} // namespace Module1
