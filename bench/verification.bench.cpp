// Times a verification at the initial texts, clicked through the real window offscreen.
#include "forms/command_button.h"
#include "main_window/form1.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RunVerificationAtTheInitialTexts(benchmark::State &state) {
    Form1 window;
    window.show();
    for (auto _ : state)
        window.Command1->click();
}
BENCHMARK(BM_RunVerificationAtTheInitialTexts)->Unit(benchmark::kMillisecond);

} // namespace
