#pragma once

namespace Module1 {

//! Reallocates Vo, Vs and Id to 0..N+1, runs both boundary searches and fills samples 0 to N
//! of the load voltage, the rectified generator voltage and the diode current.
void ComputeWaveforms();

} // namespace Module1
