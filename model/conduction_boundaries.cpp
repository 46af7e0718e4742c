#include "model/conduction_boundaries.h"

#include "model/boundary_scan.h"
#include "model/checked_arithmetic.h"
#include "model/rectifier_state.h"

#include <cmath>

namespace Module1 {

namespace {

constexpr double Tolerance = 0.0001;

// Candidate i of either search lies i/(40 N f) into its quarter period; 40 N is formed anew
// for each candidate, as a 32-bit product.
double CandidateOffset(std::int32_t N, double f, std::int64_t i) {
    const double fortyN = static_cast<double>(MulInt32(40, N));
    return Div(static_cast<double>(i), Mul(fortyN, f));
}

struct CutOffInputs {
    std::int32_t N;
    double f, Omega, R, C;
    bool operator==(const CutOffInputs &) const = default;
};

double CutOffCandidateTime(const CutOffInputs &in, std::int64_t i) {
    return CandidateOffset(in.N, in.f, i);
}

bool CutOffPasses(const CutOffInputs &in, double t) {
    const double s = Sin(Mul(in.Omega, t));
    const double c = Cos(Mul(in.Omega, t));
    const double slope = Mul(Mul(Mul(in.R, in.Omega), in.C), s);
    return std::abs(Sub(c, slope)) <= Tolerance;
}

struct TurnOnInputs {
    std::int32_t N;
    double f, Omega, C, R, CutOffTime;
    bool operator==(const TurnOnInputs &) const = default;
};

double TurnOnCandidateTime(const TurnOnInputs &in, std::int64_t i) {
    const double offset = CandidateOffset(in.N, in.f, i);
    return Add(offset, Div(0.25, in.f));
}

bool TurnOnPasses(const TurnOnInputs &in, double t) {
    const double elapsed = Sub(t, in.CutOffTime);
    const double e = Exp(Div(-elapsed, Mul(in.C, in.R)));
    const double capacitor = Mul(std::abs(Cos(Mul(in.Omega, in.CutOffTime))), e);
    const double generator = std::abs(Cos(Mul(in.Omega, t)));
    return std::abs(Sub(capacitor, generator)) <= Tolerance;
}

// ComputeWaveforms runs both searches again right after the verification ran them; the scans
// are pure functions of these inputs, so the last outcome is kept.
BoundaryScanMemo<CutOffInputs> cutOffMemo;
BoundaryScanMemo<TurnOnInputs> turnOnMemo;

} // namespace

void FindCutOffTime() {
    auto &s = RectifierState;
    const std::int32_t end = MulInt32(10, s.N);
    s.SampleTime = 0;
    s.CutOffTime = 0;
    s.LoopIndex = 0;
    if (end < 0)
        return;
    const CutOffInputs in{s.N, s.f, s.Omega, s.R, s.C};
    RunBoundaryScan(cutOffMemo, in, end, CutOffCandidateTime, CutOffPasses, s.CutOffTime);
}

void FindTurnOnTime() {
    auto &s = RectifierState;
    const std::int32_t end = MulInt32(10, s.N);
    s.SampleTime = 0;
    s.TurnOnTime = 0;
    s.LoopIndex = 0;
    if (end < 0)
        return;
    const TurnOnInputs in{s.N, s.f, s.Omega, s.C, s.R, s.CutOffTime};
    RunBoundaryScan(turnOnMemo, in, end, TurnOnCandidateTime, TurnOnPasses, s.TurnOnTime);
}

} // namespace Module1
