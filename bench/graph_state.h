#pragma once

#include "bench/initial_circuit.h"
#include "model/peaks_and_averages.h"
#include "model/waveforms.h"

#include <cstdint>

//! The state that a graph request at the initial texts leaves, with its own N and Np.
inline void PrepareGraphState(std::int32_t N, std::int16_t Np) {
    SetInitialCircuit(N);
    Module1::RectifierState.Np = Np;
    Module1::ComputeWaveforms();
    Module1::FindPeakDiodeCurrent();
    Module1::FindMaxLoadVoltage();
}
