#pragma once

// The plot's three curves: which samples each draws, in which colour, and how a sample's value
// becomes a height on the plot's 100 x 100 scale. The column plot, the every-segment drawing of
// the tests (tests/plot_reference.h) and the benchmarks all take them from here.

#include "model/checked_arithmetic.h"
#include "model/rectifier_state.h"
#include "model/sample_array.h"

#include <QRgb>

#include <array>
#include <cstdint>

namespace Module1 {

inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Green = qRgb(0, 255, 0);
inline constexpr QRgb Blue = qRgb(0, 0, 255);

//! The height of a sample: a peak-sized sample rises 48 units above the curve's zero line.
inline float Height(double sample, double peak, double zero) {
    return static_cast<float>(Add(Div(Mul(sample, 48.0), peak), zero));
}

//! One curve of the plot: its samples, the scale of their heights and its colour.
struct PlotCurve {
    const SampleArray &samples;
    double peak; // the value drawn 48 units above the zero line
    double zero; // the height of the zero line
    QRgb colour;

    float HeightAt(std::int32_t i) const { return Height(samples[i], peak, zero); }
};

//! The plot's curves in drawing order: red, green, blue.
constexpr int CurveCount = 3;
using PlotCurves = std::array<PlotCurve, CurveCount>;

//! The curves of the state: the diode current on the upper half, the rectified generator
//! voltage and the load voltage on the lower half.
inline PlotCurves CurvesOfTheState() {
    const auto &s = RectifierState;
    return {{{s.Id, s.IdPicco, 50.0, Red}, {s.Vs, s.Vp, 0.1, Green}, {s.Vo, s.Vomax, 0.1, Blue}}};
}

} // namespace Module1
