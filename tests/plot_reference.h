#pragma once

// The plot drawn the simple way, every segment of every strip with its own line in the order the
// strip loops meet them: the oracle that the tests hold the column plot to, and the drawing that
// the benchmarks time it beside. It shares with the plot only the curves, the rulers and the
// zero lines (waveform_window/plot_curves.h, waveform_window/rulers_and_zero_lines.h).

#include "forms/picture_box.h"
#include "model/rectifier_state.h"
#include "model/run_time_fault.h"
#include "waveform_window/plot_curves.h"
#include "waveform_window/rulers_and_zero_lines.h"

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <optional>

//! Draws the plot of the state on `box` with the strip loops counting in `loopIndex` and
//! `periodIndex`: the rulers, then every segment of every strip in turn, then the zero lines. A
//! height that cannot be formed raises its fault where the loops meet it.
inline void DrawEverySegmentInTurn(forms::PictureBox &box, std::int32_t &loopIndex,
                                   std::int32_t &periodIndex) {
    using namespace Module1;
    const auto &s = RectifierState;
    box.Scale(0, 100, 100, 0);
    DrawRulers(box, loopIndex);
    const PlotCurves curves = CurvesOfTheState();
    for (periodIndex = 1; periodIndex <= s.Np; ++periodIndex) {
        const double w = 100.0 / s.Np, offset = w * (periodIndex - 1);
        float from[CurveCount] = {};
        for (loopIndex = 0; loopIndex <= s.N - 1; ++loopIndex) {
            const std::int32_t i = loopIndex;
            const auto x1 = float(offset + (w * i) / s.N);
            const auto x2 = float((w * (i + 1)) / s.N + offset);
            for (int c = 0; c < CurveCount; ++c) {
                if (i == 0)
                    from[c] = curves[c].HeightAt(i);
                const float to = curves[c].HeightAt(i + 1);
                box.Line(x1, from[c], x2, to, curves[c].colour);
                from[c] = to;
            }
        }
    }
    DrawZeroLines(box);
}

//! What the plot leaves: its picture, the loop counters and the fault it ended with.
struct PlotOutcome {
    QImage image;
    std::int32_t loopIndex = 0, periodIndex = 0;
    std::optional<Module1::FaultKind> fault;
};

//! The plot drawn every segment in turn over `start`, on a picture box of its own.
inline PlotOutcome PlotEverySegmentInTurn(const QImage &start) {
    forms::PictureBox box(nullptr);
    box.resize(start.size());
    box.SetPicture(start);
    PlotOutcome outcome;
    try {
        DrawEverySegmentInTurn(box, outcome.loopIndex, outcome.periodIndex);
    } catch (const Module1::RunTimeFault &fault) {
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
