#include "waveform_window/plot_waveforms.h"

#include "forms/picture_box.h"
#include "model/checked_arithmetic.h"
#include "model/counted_loop.h"
#include "model/rectifier_state.h"
#include "waveform_window/form2.h"

#include <QRgb>

#include <cstdint>
#include <optional>

namespace Module1 {

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);

// The height of a sample: a peak-sized sample rises 48 units above the curve's zero line.
float Height(double sample, double peak, double zero) {
    return static_cast<float>(Add(Div(Mul(sample, 48.0), peak), zero));
}

struct Curve {
    const SampleArray &samples;
    double peak;
    double zero;
    QRgb colour;
    float from = 0; // the height at the segment's start, which the previous segment ended at
};

// One strip: the three curves over samples 0 to N, a segment of each colour per sample step,
// red, green, blue. A segment starts where the one before it ended: the same coordinates,
// computed the same way, so they are taken over rather than computed again.
void DrawStrip(forms::PictureBox &plot, std::int32_t last, double width, double offset) {
    auto &s = RectifierState;
    const double N = s.N;
    Curve curves[] = {
        {s.Id, s.IdPicco, 50.0, Red}, {s.Vs, s.Vp, 0.1, Green}, {s.Vo, s.Vomax, 0.1, Blue}};
    float x1 = 0;
    CountedLoop(s.LoopIndex, 0, last, 1, [&] {
        const std::int32_t i = s.LoopIndex;
        const std::int32_t next = AddInt32(i, 1);
        if (i == 0)
            x1 = static_cast<float>(Add(offset, Div(Mul(width, i), N)));
        const auto x2 = static_cast<float>(Add(Div(Mul(width, next), N), offset));
        for (Curve &curve : curves) {
            if (i == 0)
                curve.from = Height(curve.samples[i], curve.peak, curve.zero);
            const float to = Height(curve.samples[next], curve.peak, curve.zero);
            plot.Line(x1, curve.from, x2, to, curve.colour);
            curve.from = to;
        }
        x1 = x2;
    });
}

void DrawCurves(forms::PictureBox &plot) {
    auto &s = RectifierState;
    const std::int32_t strips = s.Np;
    // Every strip draws the same heights; only its offset differs. A strip that lies wholly in
    // the one pixel column of the strip before it would draw exactly the pixels that one drew,
    // in the same order, so it leaves the picture as it is and is not drawn again.
    std::optional<std::int64_t> previousColumn;
    CountedLoop(s.PeriodIndex, 1, strips, 1, [&] {
        const std::int32_t lastStep = SubInt32(s.N, 1);
        if (lastStep < 0) {
            s.LoopIndex = 0;
            return;
        }
        const double width = Div(100.0, strips);
        const double offset = Mul(width, SubInt32(s.PeriodIndex, 1));
        const std::int64_t first = plot.PixelColumn(static_cast<float>(offset));
        const std::int64_t last = plot.PixelColumn(
            static_cast<float>(Add(Div(Mul(width, s.N), static_cast<double>(s.N)), offset)));
        if (first == last && previousColumn == first) {
            s.LoopIndex = s.N; // where the strip's own loop would have left it
            return;
        }
        previousColumn = first == last ? std::optional(first) : std::nullopt;
        DrawStrip(plot, lastStep, width, offset);
    });
}

} // namespace

void PlotWaveforms() {
    auto &s = RectifierState;
    Form2 &form = Form2Instance();
    form.show();
    form.raise();
    form.activateWindow();
    forms::PictureBox &plot = *form.Picture1;
    plot.Scale(0, 100, 100, 0);
    CountedLoop(s.LoopIndex, 100, 1, -5, [&] {
        plot.Line(0, static_cast<float>(s.LoopIndex), 0.2f, static_cast<float>(s.LoopIndex));
    });
    CountedLoop(s.LoopIndex, 0, 100, 25, [&] {
        plot.Line(static_cast<float>(s.LoopIndex), 0, static_cast<float>(s.LoopIndex), 0.5f);
    });
    DrawCurves(plot);
    plot.Line(0, 50, 100, 50, Red);
    plot.Line(0, 0.1f, 100, 0.1f, Blue);
}

} // namespace Module1
