// One mouse move over the plot area, sent as a real event to the offscreen window, alternately
// in the current and the voltage region; beside the same moves with every peak search redone.
#include "bench/graph_state.h"
#include "forms/picture_box.h"
#include "model/scan_policy.h"
#include "waveform_window/form2.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>

#include <benchmark/benchmark.h>

namespace {

void Moves(benchmark::State &state, Module1::ScanPolicy policy) {
    PrepareGraphState(static_cast<std::int32_t>(state.range(0)), 4);
    Module1::CurrentScanPolicy() = policy;
    Form2 &window = Form2Instance();
    window.show();
    forms::PictureBox &plot = *window.Picture1;
    const QPointF places[] = {{300, 100}, {500, 400}}; // current region, voltage region
    int n = 0;
    for (auto _ : state) {
        const QPointF at = places[n++ % 2];
        QMouseEvent move(QEvent::MouseMove, at, plot.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&plot, &move);
    }
    Module1::CurrentScanPolicy() = {};
}

void BM_ReadoutMove(benchmark::State &state) { Moves(state, {}); }
void BM_ReadoutMoveSearchingEveryTime(benchmark::State &state) { Moves(state, {0, false}); }

} // namespace

BENCHMARK(BM_ReadoutMove)->Unit(benchmark::kMicrosecond)->Arg(10'000)->Arg(10'000'000);
BENCHMARK(BM_ReadoutMoveSearchingEveryTime)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(10'000)
    ->Arg(10'000'000);
