#include "waveform_window/strip_columns.h"

#include "forms/line_raster.h"
#include "forms/picture_box.h"
#include "model/checked_arithmetic.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Module1 {

namespace {

// One pixel column being painted backward through the drawing order: every row takes the
// colour of the first thing that reaches it, that is the last one drawn over it.
class ColumnPaint {
  public:
    explicit ColumnPaint(std::int64_t height)
        : colour_(height), decided_(height), undecided_(height) {}

    void Paint(std::int64_t first, std::int64_t last, QRgb colour) {
        first = std::max<std::int64_t>(first, 0);
        last = std::min<std::int64_t>(last, Height() - 1);
        for (std::int64_t row = first; row <= last; ++row)
            if (!decided_[row]) {
                decided_[row] = 1;
                colour_[row] = colour;
                --undecided_;
            }
    }

    //! Gives the rows still undecided here the colours another column decided.
    void PaintUndecidedAs(const ColumnPaint &other) {
        for (std::int64_t row = 0; row < Height(); ++row)
            if (other.decided_[row])
                Paint(row, row, other.colour_[row]);
    }

    bool Finished() const { return undecided_ == 0; }
    bool Decided(std::int64_t first, std::int64_t last) const {
        first = std::max<std::int64_t>(first, 0);
        last = std::min<std::int64_t>(last, Height() - 1);
        for (std::int64_t row = first; row <= last; ++row)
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
        undecided_ = Height();
    }

  private:
    std::vector<QRgb> colour_;
    std::vector<std::uint8_t> decided_;
    std::int64_t undecided_;
};

// The samples of one strip that lie in one column: a to b, with a > b when its only segment
// there passes over the column from sample b to sample a.
struct SampleRange {
    std::int64_t a, b;
};

// One curve of one strip within one column, visited backward: the segment leaving the column,
// the segments within it (only those that reach a row the later ones did not), then the
// segment entering it.
class CurveInColumn {
  public:
    CurveInColumn(const ColumnPaint &paint, const CurveRows &rows, int curve, std::int64_t segments,
                  SampleRange range)
        : rows_(rows), curve_(curve), range_(range), segments_(segments),
          top_(std::min(range.b, segments)) {
        if (range.b < segments)
            Go(Stage::Leaving, range.b);
        else
            GoWithin(paint);
    }

    //! The segment to visit next, or -1 when this curve is done.
    std::int64_t Next() const { return stage_ == Stage::Done ? -1 : next_; }
    int Curve() const { return curve_; }

    void Visit(ColumnPaint &paint, const StripGeometry &geometry, std::int32_t strip,
               std::int64_t x, QRgb colour) {
        switch (stage_) {
        case Stage::Leaving:
        case Stage::Entering: {
            const std::int64_t i = next_;
            const auto rows = forms::LineRowsInColumn(
                geometry.Column(strip, i), rows_.Row(curve_, static_cast<std::int32_t>(i)),
                geometry.Column(strip, i + 1), rows_.Row(curve_, static_cast<std::int32_t>(i + 1)),
                x, paint.Height());
            paint.Paint(rows.first, rows.last, colour);
            if (stage_ == Stage::Leaving)
                GoWithin(paint);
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

    void Go(Stage stage, std::int64_t next) {
        stage_ = stage;
        next_ = next;
    }

    // The segments within the column reach no row beyond those of their samples: once those
    // rows are decided, the segments within have nothing left to paint.
    void GoWithin(const ColumnPaint &paint) {
        if (top_ - 1 >= range_.a) {
            reached_ = rows_.RowsReached(curve_, range_.a, top_);
            if (!paint.Decided(reached_.first, reached_.second)) {
                first_ = true;
                Go(Stage::Within, top_ - 1);
                return;
            }
        }
        GoEntering();
    }

    void GoEntering() {
        const std::int64_t a = range_.a;
        if (a >= 1 && a <= range_.b && a - 1 < segments_)
            Go(Stage::Entering, a - 1);
        else
            stage_ = Stage::Done;
    }

    // Within the column, the segments from sample i up to the top cover the rows from the
    // lowest to the highest of theirs, one interval that only the samples leaving it widen.
    void VisitWithin(ColumnPaint &paint, QRgb colour) {
        const auto i = static_cast<std::int32_t>(next_);
        const int row = rows_.ClampedRow(curve_, i);
        if (first_) {
            const int top = rows_.ClampedRow(curve_, static_cast<std::int32_t>(top_));
            low_ = std::min(row, top);
            high_ = std::max(row, top);
            paint.Paint(low_, high_, colour);
            first_ = false;
        } else if (row < low_) {
            paint.Paint(row, low_ - 1, colour);
            low_ = row;
        } else {
            paint.Paint(high_ + 1, row, colour);
            high_ = row;
        }
        if (paint.Decided(reached_.first, low_ - 1) && paint.Decided(high_ + 1, reached_.second)) {
            GoEntering();
            return;
        }
        const std::int64_t previous = rows_.LastOutside(curve_, range_.a, i, low_, high_);
        if (previous >= range_.a)
            next_ = previous;
        else
            GoEntering();
    }

    const CurveRows &rows_;
    int curve_;
    SampleRange range_;
    std::int64_t segments_;
    std::int64_t top_;
    Stage stage_ = Stage::Done;
    std::int64_t next_ = -1;
    bool first_ = false;
    int low_ = 0, high_ = 0;
    std::pair<int, int> reached_;
};

// The first of low to high - 1 at which `holds`, true from some point on, is true; else high.
template <class Int, class Holds> Int FirstWhere(Int low, Int high, Holds holds) {
    while (low < high) {
        const Int mid = low + (high - low) / 2;
        if (holds(mid))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

// Paints, backward, what one strip draws in column x: its segments from the last down, and at
// each segment blue, then green, then red.
void PaintStrip(ColumnPaint &paint, const CurveRows &rows, const StripGeometry &geometry,
                std::int32_t strip, std::int64_t x, SampleRange range,
                const std::int32_t (&segments)[CurveCount]) {
    CurveInColumn curves[] = {{paint, rows, 2, segments[2], range},
                              {paint, rows, 1, segments[1], range},
                              {paint, rows, 0, segments[0], range}};
    while (!paint.Finished()) {
        CurveInColumn *latest = nullptr;
        for (CurveInColumn &curve : curves)
            if (curve.Next() >= 0 && (!latest || curve.Next() > latest->Next()))
                latest = &curve;
        if (!latest)
            return;
        latest->Visit(paint, geometry, strip, x, rows.Colour(latest->Curve()));
    }
}

} // namespace

void DrawStripsByColumn(forms::PictureBox &plot, const CurveRows &rows,
                        const StripGeometry &geometry, std::int32_t strips,
                        const std::int32_t (&segments)[CurveCount]) {
    const std::int64_t last = *std::max_element(std::begin(segments), std::end(segments));
    const forms::Raster raster = plot.PixelsForDrawing();
    // A strip that lies wholly in one column draws there what it draws in any other: the
    // pattern of all its samples, which covers every pixel an earlier strip draws there.
    std::optional<ColumnPaint> whole;
    ColumnPaint paint(raster.height);
    for (std::int64_t x = 0; x < raster.width; ++x) {
        // The strips that reach column x follow one another.
        auto endsAtOrBeyondX = [&](std::int32_t k) { return geometry.Column(k, last) >= x; };
        auto startsBeyondX = [&](std::int32_t k) { return geometry.Column(k, 0) > x; };
        const std::int32_t firstStrip = FirstWhere(1, strips + 1, endsAtOrBeyondX);
        const std::int32_t lastStrip = FirstWhere(1, strips + 1, startsBeyondX) - 1;
        paint.Reset();
        for (std::int32_t k = lastStrip; k >= firstStrip && !paint.Finished(); --k) {
            auto atOrBeyondX = [&](std::int64_t i) { return geometry.Column(k, i) >= x; };
            auto beyondX = [&](std::int64_t i) { return geometry.Column(k, i) > x; };
            const SampleRange range{FirstWhere(std::int64_t{0}, last + 1, atOrBeyondX),
                                    FirstWhere(std::int64_t{0}, last + 1, beyondX) - 1};
            if (range.a == 0 && range.b == last) {
                if (!whole) {
                    whole.emplace(raster.height);
                    PaintStrip(*whole, rows, geometry, k, x, range, segments);
                }
                paint.PaintUndecidedAs(*whole);
                break;
            }
            PaintStrip(paint, rows, geometry, k, x, range, segments);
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
