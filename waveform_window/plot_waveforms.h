#pragma once

namespace Module1 {

//! Shows the waveform window and draws, on its plot area, the tick marks, the diode current,
//! the rectified generator voltage and the load voltage over Np half-period strips, and the
//! two zero lines. It adds to what the plot area holds and clears nothing.
void PlotWaveforms();

} // namespace Module1
