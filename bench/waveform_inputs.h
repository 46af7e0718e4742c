#pragma once

#include "model/peaks_and_averages.h"
#include "model/rectifier_state.h"
#include "model/waveforms.h"

#include <cstdint>

//! The state that a graph request at the initial texts leaves, with its own N and Np.
inline void PrepareGraphState(std::int32_t N, std::int16_t Np) {
    auto &s = Module1::RectifierState;
    s.Vp = 10;
    s.f = 50;
    s.C = 10 * 1e-6;
    s.R = 2000;
    s.N = N;
    s.Np = Np;
    s.Omega = s.f * Module1::TwoPi;
    Module1::ComputeWaveforms();
    Module1::FindPeakDiodeCurrent();
    Module1::FindMaxLoadVoltage();
}
