#pragma once

// The rectifier model of the calculator. A command of the main window reads the input texts
// into RectifierState, then calls the model's procedures in a fixed order:
//   FindCutOffTime, FindTurnOnTime  - the instants at which the diode stops and starts again
//   ComputeWaveforms                - samples Vo, Vs and Id over one half-period 0..1/(2f)
//   FindPeakDiodeCurrent, ...       - peaks and averages of those samples
// and reads the results back from the same record. Procedures take no arguments: they read and
// write the record's fields. A checked operation that fails throws RunTimeFault, which ends the
// request; what was stored before it stays stored.

#include "model/sample_array.h"

#include <cstdint>
#include <string>

namespace Module1 {

//! The shared state of the whole system; its one instance is RectifierState.
struct RectifierRecord {
    double Vp = 0;                // V, generator peak voltage
    double f = 0;                 // Hz
    double C = 0;                 // F while the model runs; µF as the design leaves it
    double R = 0;                 // ohm
    std::int32_t N = 0;           // sample intervals per half-period: samples 0 to N
    std::int32_t LoopIndex = 0;   // the model's and the plot's shared loop counter
    std::int32_t PeriodIndex = 0; // the plot's strip counter
    double Omega = 0;             // rad/s, f * 6.28318530717958
    double SampleTime = 0;        // s, scratch
    double CutOffTime = 0;        // s, 0 when the search finds none
    double TurnOnTime = 0;        // s, 0 when the search finds none
    double SampleWeight = 0;      // s, 1/(N f)
    double VoDC = 0;              // V, mean load voltage; the design's target
    double IoDC = 0;              // A, the design's mean load current
    double Ripple = 0;            // V, the design's peak-to-peak ripple
    double IDCdiodi = 0;          // A, mean diode current
    std::u16string EmptyFieldMessage;
    std::u16string BadCharacterMessage;
    std::u16string FieldText;
    std::int16_t ValidationFailed = 0; // 1 after the field check showed a message
    std::u16string FormattedValue;
    double Accumulator = 0; // scratch running sum of the averages
    std::int16_t Np = 0;    // half-period strips in the plot
    SampleArray Vo;         // V, load voltage samples
    SampleArray Vs;         // V, rectified generator voltage samples
    SampleArray Id;         // A, diode current samples
    double IdPicco = 0;     // A, peak diode current
    double Vomax = 0;       // V
    double Vomin = 0;       // V
};

extern RectifierRecord RectifierState;

//! The stored constant for 2π that Omega is formed with.
inline constexpr double TwoPi = 6.28318530717958;

} // namespace Module1
