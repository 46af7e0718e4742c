#include "waveform_window/plot_waveforms.h"

#include "forms/picture_box.h"
#include "model/checked_arithmetic.h"
#include "model/counted_loop.h"
#include "model/rectifier_state.h"
#include "waveform_window/curve_rows.h"
#include "waveform_window/form2.h"
#include "waveform_window/strip_columns.h"

#include <QRgb>

#include <cstdint>
#include <optional>

namespace Module1 {

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);

// Every strip draws the same curves over its own part of the plot, so all of them are drawn
// at once, at the first strip. A height that cannot be formed is met in the first strip: the
// segments before it are drawn, and the fault arises.
void DrawEveryStrip(forms::PictureBox &plot) {
    auto &s = RectifierState;
    const PlotCurves curves = {{s.Id, s.IdPicco, 50.0}, {s.Vs, s.Vp, 0.1}, {s.Vo, s.Vomax, 0.1}};
    const QRgb colours[] = {Red, Green, Blue};
    CurveRows rows(plot, plot.PersistentImage().height(), curves, s.N);
    const StripGeometry geometry(plot, s.Np, s.N);
    const std::optional<HeightFault> fault = rows.Scan();
    if (!fault) {
        const std::int32_t segments[] = {s.N, s.N, s.N};
        DrawStripsByColumn(plot, rows, geometry, s.Np, segments, colours);
        return;
    }
    // At the fault's pass the plain loop has drawn the segments of the curves before the faulty
    // one; every earlier pass drew all three.
    const std::int32_t j = fault->sample;
    std::int32_t segments[CurveCount];
    for (int c = 0; c < CurveCount; ++c)
        segments[c] = j <= 1 ? (c < fault->curve ? 1 : 0) : (c < fault->curve ? j : j - 1);
    s.LoopIndex = j <= 1 ? 0 : j - 1;
    DrawStripsByColumn(plot, rows, geometry, 1, segments, colours);
    rows.FormHeight(*fault);
}

void DrawCurves(forms::PictureBox &plot) {
    auto &s = RectifierState;
    CountedLoop(s.PeriodIndex, 1, s.Np, 1, [&] {
        if (SubInt32(s.N, 1) < 0) {
            s.LoopIndex = 0;
            return;
        }
        if (s.PeriodIndex == 1)
            DrawEveryStrip(plot);
        s.LoopIndex = s.N; // where the strip's own loop ends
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
