// The graph request's drawing (the wipe and the plot) at the initial circuit, beside the plot as
// it was before it drew column by column, and beside drawing every segment with its own
// QPainter call on an image of the same size.
#include "bench/graph_state.h"
#include "forms/picture_box.h"
#include "model/checked_arithmetic.h"
#include "model/counted_loop.h"
#include "waveform_window/curve_rows.h"
#include "waveform_window/form2.h"
#include "waveform_window/plot_waveforms.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

namespace {

// The plot's curves as they were drawn before: segment by segment, strip by strip, a strip
// skipped only when it lies in the one pixel column of the strip before it.
namespace before {

struct Curve {
    const Module1::SampleArray &samples;
    double peak;
    double zero;
    QRgb colour;
    float from = 0;
};

void DrawStrip(forms::PictureBox &plot, std::int32_t last, double width, double offset) {
    using namespace Module1;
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
    using namespace Module1;
    auto &s = RectifierState;
    const std::int32_t strips = s.Np;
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
            s.LoopIndex = s.N;
            return;
        }
        previousColumn = first == last ? std::optional(first) : std::nullopt;
        DrawStrip(plot, lastStep, width, offset);
    });
}

void PlotWaveforms() {
    using namespace Module1;
    auto &s = RectifierState;
    forms::PictureBox &plot = *Form2Instance().Picture1;
    plot.Scale(0, 100, 100, 0);
    Module1::CountedLoop(s.LoopIndex, 100, 1, -5, [&] {
        plot.Line(0, static_cast<float>(s.LoopIndex), 0.2f, static_cast<float>(s.LoopIndex));
    });
    Module1::CountedLoop(s.LoopIndex, 0, 100, 25, [&] {
        plot.Line(static_cast<float>(s.LoopIndex), 0, static_cast<float>(s.LoopIndex), 0.5f);
    });
    DrawCurves(plot);
    plot.Line(0, 50, 100, 50, Red);
    plot.Line(0, 0.1f, 100, 0.1f, Blue);
}

} // namespace before

// The waveforms are computed again only when N changes: at the largest N that takes seconds.
void PrepareState(const benchmark::State &state) {
    const auto N = static_cast<std::int32_t>(state.range(0));
    const auto Np = static_cast<std::int16_t>(state.range(1));
    auto &s = Module1::RectifierState;
    if (s.N != N || !s.Vo.allocated())
        PrepareGraphState(N, Np);
    s.Np = Np;
}

void SetCounters(benchmark::State &state) {
    state.counters["segments"] = 3.0 * static_cast<double>(state.range(0)) * state.range(1);
}

template <void (*Plot)()> void BM_GraphDrawing(benchmark::State &state) {
    PrepareState(state);
    Form2 &window = Form2Instance();
    window.show();
    for (auto _ : state) {
        window.Picture1->SetPicture(window.Picture2->Picture());
        Plot();
    }
    SetCounters(state);
}

void BM_PlotColumnByColumn(benchmark::State &state) {
    BM_GraphDrawing<Module1::PlotWaveforms>(state);
    // The summaries the plot keeps beside the sample arrays.
    const auto &s = Module1::RectifierState;
    const Module1::PlotCurves curves = Module1::CurvesOfTheState();
    forms::PictureBox &plot = *Form2Instance().Picture1;
    Module1::CurveRows rows(plot, plot.height(), curves, s.N);
    rows.Scan();
    const double arrays = 3.0 * (s.N + 2.0) * sizeof(double);
    state.counters["summary_bytes"] = static_cast<double>(rows.SummaryBytes());
    state.counters["summary_share_of_arrays"] = static_cast<double>(rows.SummaryBytes()) / arrays;
}

void BM_PlotSegmentBySegmentAsBefore(benchmark::State &state) {
    BM_GraphDrawing<before::PlotWaveforms>(state);
}

// The model's part of the request at the same N: the waveforms and the two peak searches.
void BM_ModelPart(benchmark::State &state) {
    for (auto _ : state)
        PrepareGraphState(static_cast<std::int32_t>(state.range(0)),
                          static_cast<std::int16_t>(state.range(1)));
}

void BM_SegmentBySegmentWithQPainter(benchmark::State &state) {
    PrepareState(state);
    const auto &s = Module1::RectifierState;
    QImage image(993, 585, QImage::Format_RGB32);
    const QPen red(QColor(255, 0, 0), 0), green(QColor(0, 255, 0), 0), blue(QColor(0, 0, 255), 0);
    for (auto _ : state) {
        image.fill(QColor(255, 224, 192));
        QPainter painter(&image);
        painter.setTransform(
            QTransform(image.width() / 100.0, 0, 0, -image.height() / 100.0, 0, image.height()));
        painter.setPen(QPen(Qt::black, 0));
        for (int y = 100; y >= 1; y -= 5)
            painter.drawLine(QLineF(0, y, 0.2f, y));
        for (int x = 0; x <= 100; x += 25)
            painter.drawLine(QLineF(x, 0, x, 0.5f));
        const double w = 100.0 / s.Np;
        for (int k = 1; k <= s.Np; ++k)
            for (int i = 0; i < s.N; ++i) {
                const auto x1 = static_cast<float>(w * (k - 1) + (w * i) / s.N);
                const auto x2 = static_cast<float>((w * (i + 1)) / s.N + w * (k - 1));
                painter.setPen(red);
                painter.drawLine(QLineF(x1, float(s.Id[i] * 48 / s.IdPicco + 50), x2,
                                        float(s.Id[i + 1] * 48 / s.IdPicco + 50)));
                painter.setPen(green);
                painter.drawLine(QLineF(x1, float(s.Vs[i] * 48 / s.Vp + 0.1), x2,
                                        float(s.Vs[i + 1] * 48 / s.Vp + 0.1)));
                painter.setPen(blue);
                painter.drawLine(QLineF(x1, float(s.Vo[i] * 48 / s.Vomax + 0.1), x2,
                                        float(s.Vo[i + 1] * 48 / s.Vomax + 0.1)));
            }
        painter.setPen(red);
        painter.drawLine(QLineF(0, 50, 100, 50));
        painter.setPen(blue);
        painter.drawLine(QLineF(0, 0.1f, 100, 0.1f));
    }
    SetCounters(state);
}

constexpr std::int64_t LargestN = 53687091;

} // namespace

// N and Np. The scale spans the 992 pixels from the first column's centre to the last one's, so
// strips of one pixel and of half a pixel are 992 and 1984 strips; 993 and 1986 fall just short.
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({10000, 4});
BENCHMARK(BM_PlotSegmentBySegmentAsBefore)->Unit(benchmark::kMillisecond)->Args({10000, 4});
BENCHMARK(BM_SegmentBySegmentWithQPainter)->Unit(benchmark::kMillisecond)->Args({10000, 4});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({10000, 32767});
BENCHMARK(BM_PlotSegmentBySegmentAsBefore)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({10000, 32767});
// About 983 million segments: minutes of drawing.
BENCHMARK(BM_SegmentBySegmentWithQPainter)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({10000, 32767});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({1000000, 992});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({1000000, 1984});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({1000000, 993});
BENCHMARK(BM_PlotSegmentBySegmentAsBefore)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({1000000, 993});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({1000000, 1986});
BENCHMARK(BM_PlotSegmentBySegmentAsBefore)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({1000000, 1986});
BENCHMARK(BM_ModelPart)->Unit(benchmark::kMillisecond)->Iterations(1)->Args({LargestN, 1});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({LargestN, 1});
BENCHMARK(BM_PlotSegmentBySegmentAsBefore)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({LargestN, 1});
// The plot as before did not end within a quarter of an hour here.
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({LargestN, 32767});
