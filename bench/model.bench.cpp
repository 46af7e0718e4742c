// The verification's model sequence at the initial inputs, for several N, beside the plain
// sequential scan (ScanPolicy {1, false} of model/scan_policy.h: one thread, no reuse of the
// repeated searches) in the same run.

#include "bench/initial_circuit.h"
#include "model/conduction_boundaries.h"
#include "model/peaks_and_averages.h"
#include "model/rectifier_state.h"
#include "model/scan_policy.h"
#include "model/waveforms.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>

namespace {

// A search on other inputs, so that the next verification starts without a kept outcome.
void ForgetLastSearches() {
    SetInitialCircuit(1);
    Module1::FindCutOffTime();
    Module1::FindTurnOnTime();
}

void RunVerificationModel() {
    Module1::FindCutOffTime();
    Module1::FindTurnOnTime();
    Module1::ComputeWaveforms();
    Module1::FindPeakDiodeCurrent();
    Module1::FindMinLoadVoltage();
    Module1::FindMaxLoadVoltage();
    Module1::AverageLoadVoltage();
    Module1::AverageDiodeCurrent();
}

void Verification(benchmark::State &state, Module1::ScanPolicy policy) {
    Module1::CurrentScanPolicy() = policy;
    const auto N = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ForgetLastSearches();
        SetInitialCircuit(N);
        state.ResumeTiming();
        RunVerificationModel();
        benchmark::DoNotOptimize(Module1::RectifierState.VoDC);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["arrays_MB"] = 3.0 * (N + 2) * sizeof(double) / (1024 * 1024);
    Module1::CurrentScanPolicy() = {};
}

void Fast(benchmark::State &state) { Verification(state, {}); }
void Plain(benchmark::State &state) { Verification(state, {1, false}); }

void Sizes(benchmark::internal::Benchmark *b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    b->Arg(10'000)->Arg(1'000'000);
}
void LargeSizes(benchmark::internal::Benchmark *b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
    b->Arg(10'000'000)->Arg(53'687'091);
}

} // namespace

BENCHMARK(Fast)->Apply(Sizes);
BENCHMARK(Plain)->Apply(Sizes);
BENCHMARK(Fast)->Apply(LargeSizes)->Name("Fast/large");
BENCHMARK(Plain)->Apply(LargeSizes)->Name("Plain/large");

BENCHMARK_MAIN();
