// The plot: the rulers, the curves of every strip and the zero lines. The curves leave the
// picture, the counters and the fault that drawing every segment of every strip in turn leaves
// (tests/plot_reference.h), but are drawn column by column.
#include "waveform_window/plot_waveforms.h"

#include "forms/picture_box.h"
#include "model/checked_arithmetic.h"
#include "model/counted_loop.h"
#include "model/rectifier_state.h"
#include "waveform_window/curve_rows.h"
#include "waveform_window/form2.h"
#include "waveform_window/plot_curves.h"
#include "waveform_window/rulers_and_zero_lines.h"
#include "waveform_window/strip_columns.h"

#include <cstdint>
#include <optional>

namespace Module1 {

namespace {

// Every strip draws the same curves over its own part of the plot, so all of them are drawn
// at once, at the first strip. A height that cannot be formed is met in the first strip: the
// segments before it are drawn, and the fault arises.
void DrawEveryStrip(forms::PictureBox &plot) {
    auto &s = RectifierState;
    const PlotCurves curves = CurvesOfTheState();
    CurveRows rows(plot, plot.PersistentImage().height(), curves, s.N);
    const StripGeometry geometry(plot, s.Np, s.N);
    const std::optional<HeightFault> fault = rows.Scan();
    if (!fault) {
        const std::int32_t segments[] = {s.N, s.N, s.N};
        DrawStripsByColumn(plot, rows, geometry, s.Np, segments);
        return;
    }
    std::int32_t segments[CurveCount];
    for (int c = 0; c < CurveCount; ++c)
        segments[c] = SegmentsDrawnBefore(*fault, c);
    s.LoopIndex = PassFormingHeight(*fault);
    DrawStripsByColumn(plot, rows, geometry, 1, segments);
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
    DrawRulers(plot, s.LoopIndex);
    DrawCurves(plot);
    DrawZeroLines(plot);
}

} // namespace Module1
