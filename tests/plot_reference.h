#pragma once

#include "forms/picture_box.h"
#include "model/rectifier_state.h"
#include "model/run_time_fault.h"
#include "waveform_window/curve_rows.h"

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <optional>

//! What the plot leaves: its picture, the loop counters and the fault it ended with.
struct PlotOutcome {
    QImage image;
    std::int32_t loopIndex = 0, periodIndex = 0;
    std::optional<Module1::FaultKind> fault;
};

//! The plot as the plain loops draw it over `start`: the rulers, then every segment of every
//! strip in turn with its own line, then the zero lines.
inline PlotOutcome PlotEverySegmentInTurn(const QImage &start) {
    using namespace Module1;
    const auto &s = RectifierState;
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
    forms::PictureBox box(nullptr);
    box.resize(start.size());
    box.SetPicture(start);
    box.Scale(0, 100, 100, 0);
    PlotOutcome outcome;
    std::int32_t &loop = outcome.loopIndex;
    std::int32_t &period = outcome.periodIndex;
    for (loop = 100; loop >= 1; loop -= 5)
        box.Line(0, float(loop), 0.2f, float(loop));
    for (loop = 0; loop <= 100; loop += 25)
        box.Line(float(loop), 0, float(loop), 0.5f);
    const PlotCurve curves[] = {{s.Id, s.IdPicco, 50.0}, {s.Vs, s.Vp, 0.1}, {s.Vo, s.Vomax, 0.1}};
    const QRgb colours[] = {red, green, blue};
    try {
        for (period = 1; period <= s.Np; ++period) {
            const double w = 100.0 / s.Np, offset = w * (period - 1);
            float from[3] = {};
            for (loop = 0; loop <= s.N - 1; ++loop) {
                const std::int32_t i = loop;
                const auto x1 = float(offset + (w * i) / s.N);
                const auto x2 = float((w * (i + 1)) / s.N + offset);
                for (int c = 0; c < 3; ++c) {
                    if (i == 0)
                        from[c] = curves[c].HeightAt(i);
                    const float to = curves[c].HeightAt(i + 1);
                    box.Line(x1, from[c], x2, to, colours[c]);
                    from[c] = to;
                }
            }
        }
        box.Line(0, 50, 100, 50, red);
        box.Line(0, 0.1f, 100, 0.1f, blue);
    } catch (const RunTimeFault &fault) {
        outcome.fault = fault.kind();
    }
    outcome.image = box.PersistentImage();
    return outcome;
}

//! The same over the plot as a graph request's wipe leaves it: its back colour only.
inline PlotOutcome PlotEverySegmentInTurnAfterTheWipe(QSize size) {
    QImage wiped(size, QImage::Format_RGB32);
    wiped.fill(qRgb(255, 224, 192));
    return PlotEverySegmentInTurn(wiped);
}
