// The graph request's drawing (the wipe and the plot) at the initial inputs and at the largest
// Np, beside drawing every segment with its own QPainter call on an image of the same size.
#include "bench/graph_state.h"
#include "forms/picture_box.h"
#include "waveform_window/form2.h"
#include "waveform_window/plot_waveforms.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <benchmark/benchmark.h>

namespace {

void BM_GraphDrawing(benchmark::State &state) {
    PrepareGraphState(10000, static_cast<std::int16_t>(state.range(0)));
    Form2 &window = Form2Instance();
    window.show();
    for (auto _ : state) {
        window.Picture1->SetPicture(window.Picture2->Picture());
        Module1::PlotWaveforms();
    }
    state.counters["segments"] = 3.0 * state.range(0) * 10000;
}

void BM_SegmentBySegmentWithQPainter(benchmark::State &state) {
    PrepareGraphState(10000, static_cast<std::int16_t>(state.range(0)));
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
    state.counters["segments"] = 3.0 * state.range(0) * 10000;
}

} // namespace

BENCHMARK(BM_GraphDrawing)->Unit(benchmark::kMillisecond)->Arg(4);
BENCHMARK(BM_SegmentBySegmentWithQPainter)->Unit(benchmark::kMillisecond)->Arg(4);
BENCHMARK(BM_GraphDrawing)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(32767);
// About 983 million segments: minutes of drawing.
BENCHMARK(BM_SegmentBySegmentWithQPainter)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(32767);
