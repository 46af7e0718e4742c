// The graph request's drawing (the wipe and the plot) at the initial circuit, beside the tests'
// drawing of every segment with its own line (tests/plot_reference.h) on the same plot area.
#include "bench/graph_state.h"
#include "forms/picture_box.h"
#include "tests/plot_reference.h"
#include "waveform_window/curve_rows.h"
#include "waveform_window/form2.h"
#include "waveform_window/plot_curves.h"
#include "waveform_window/plot_waveforms.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// The every-segment drawing of the tests on the window's plot area, counting in the state's
// loop counters as the plot does.
void DrawEverySegmentOnTheWindow() {
    auto &s = Module1::RectifierState;
    DrawEverySegmentInTurn(*Form2Instance().Picture1, s.LoopIndex, s.PeriodIndex);
}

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

void BM_PlotEverySegmentInTurn(benchmark::State &state) {
    BM_GraphDrawing<DrawEverySegmentOnTheWindow>(state);
}

// The model's part of the request at the same N: the waveforms and the two peak searches.
void BM_ModelPart(benchmark::State &state) {
    for (auto _ : state)
        PrepareGraphState(static_cast<std::int32_t>(state.range(0)),
                          static_cast<std::int16_t>(state.range(1)));
}

constexpr std::int64_t LargestN = 53687091;

} // namespace

// N and Np. The scale spans the 992 pixels from the first column's centre to the last one's, so
// strips of one pixel and of half a pixel are 992 and 1984 strips; 993 and 1986 fall just short.
// Drawing every segment takes some 50 ns a segment here: minutes at billions of segments.
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({10000, 4});
BENCHMARK(BM_PlotEverySegmentInTurn)->Unit(benchmark::kMillisecond)->Args({10000, 4});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({10000, 32767});
BENCHMARK(BM_PlotEverySegmentInTurn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({10000, 32767});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({1000000, 992});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({1000000, 1984});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({1000000, 993});
BENCHMARK(BM_PlotEverySegmentInTurn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({1000000, 993});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({1000000, 1986});
BENCHMARK(BM_PlotEverySegmentInTurn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({1000000, 1986});
BENCHMARK(BM_ModelPart)->Unit(benchmark::kMillisecond)->Iterations(1)->Args({LargestN, 1});
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({LargestN, 1});
BENCHMARK(BM_PlotEverySegmentInTurn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({LargestN, 1});
// Some 5 million million segments: drawing every one would take days.
BENCHMARK(BM_PlotColumnByColumn)->Unit(benchmark::kMillisecond)->Args({LargestN, 32767});
