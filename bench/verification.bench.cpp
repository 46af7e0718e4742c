// Times a verification at the initial texts, clicked through the real window offscreen, and
// reports the peak address space of the process.
#include "forms/command_button.h"
#include "main_window/form1.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// VmPeak of /proc/self/status, in MiB.
double PeakAddressSpaceMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmPeak:", 0) == 0)
            return std::stod(line.substr(7)) / 1024;
    return 0;
}

void BM_RunVerificationAtTheInitialTexts(benchmark::State &state) {
    Form1 window;
    window.show();
    static const double before = PeakAddressSpaceMiB(); // with the window, before any click
    for (auto _ : state)
        window.Command1->click();
    state.counters["VmPeak_before_MiB"] = before;
    state.counters["VmPeak_MiB"] = PeakAddressSpaceMiB();
}
BENCHMARK(BM_RunVerificationAtTheInitialTexts)->Unit(benchmark::kMillisecond);

} // namespace
