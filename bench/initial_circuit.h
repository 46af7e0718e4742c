#pragma once

#include "model/rectifier_state.h"

#include <cstdint>

//! The verification panel's initial circuit, as a request stores it, with its own N.
inline void SetInitialCircuit(std::int32_t N) {
    auto &s = Module1::RectifierState;
    s.Vp = 10;
    s.f = 50;
    s.C = 10 * 1e-6;
    s.R = 2000;
    s.N = N;
    s.Omega = s.f * Module1::TwoPi;
    s.SampleWeight = 1 / (s.N * s.f);
}
