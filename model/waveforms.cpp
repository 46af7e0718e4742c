#include "model/waveforms.h"

#include "model/checked_arithmetic.h"
#include "model/conduction_boundaries.h"
#include "model/parallel_scan.h"
#include "model/rectifier_state.h"

#include <cmath>
#include <cstring>

namespace Module1 {

namespace {

struct SampleInputs {
    std::int32_t N;
    double f, Omega, Vp, C, R, CutOffTime, TurnOnTime;
    // The arrays were just allocated for 0 to N + 1, so every sample index lies within them.
    double *Vo, *Vs, *Id;
};

double SampleTimeOf(const SampleInputs &in, std::int64_t k) {
    const double twoN = static_cast<double>(MulInt32(2, in.N));
    return Div(static_cast<double>(k), Mul(twoN, in.f));
}

// One pass of the sampling loop. The three interval tests are independent and made in order,
// so a sample that passes two takes the later one's values.
void ComputeSample(const SampleInputs &in, std::int32_t k, double &sampleTime) {
    const double t = sampleTime = SampleTimeOf(in, k);
    if (t >= 0 && t <= in.CutOffTime) {
        in.Vo[k] = Mul(in.Vp, Cos(Mul(in.Omega, t)));
        const double charging = Mul(Mul(Mul(-in.C, in.Omega), in.Vp), Sin(Mul(in.Omega, t)));
        const double load = Mul(Div(in.Vp, in.R), Cos(Mul(in.Omega, t)));
        in.Id[k] = Add(charging, load);
    }
    if (t > in.CutOffTime && t <= in.TurnOnTime) {
        in.Id[k] = 0;
        const double held = Mul(in.Vp, Cos(Mul(in.Omega, in.CutOffTime)));
        const double elapsed = Sub(t, in.CutOffTime);
        in.Vo[k] = Mul(held, Exp(Div(-elapsed, Mul(in.R, in.C))));
    }
    if (t > in.TurnOnTime) {
        in.Vo[k] = Mul(std::abs(Cos(Mul(in.Omega, t))), in.Vp);
        const double charging =
            Mul(std::abs(Sin(Mul(in.Omega, t))), Mul(Mul(in.C, in.Omega), in.Vp));
        const double load = Mul(std::abs(Cos(Mul(in.Omega, t))), Div(in.Vp, in.R));
        in.Id[k] = Add(charging, load);
    }
    in.Vs[k] = Mul(std::abs(Cos(Mul(in.Omega, t))), in.Vp);
}

void ClearFrom(double *samples, std::int32_t first, std::int32_t upper) {
    std::memset(samples + first, 0, sizeof(double) * (upper + 1 - first));
}

// The sampling loop over 0 to N, run in parallel chunks, then ended as the plain loop ends it:
// every pass in order in one thread, which FindFirstEvent runs under ScanPolicy{1, false}.
void SampleHalfPeriod(const SampleInputs &in) {
    auto &s = RectifierState;
    const std::int64_t fault = FindFirstPass(0, in.N, [&in](std::int64_t k) {
        double sampleTime; // each thread's own: the record's field is the main thread's
        ComputeSample(in, static_cast<std::int32_t>(k), sampleTime);
        return false; // only a fault stops the sampling
    });
    if (fault > 0)
        s.SampleTime = SampleTimeOf(in, fault - 1);
    if (fault <= in.N) {
        // Later chunks ran past the faulting sample; the plain loop never reached them.
        const auto k = static_cast<std::int32_t>(fault);
        const std::int32_t upper = in.N + 1;
        ClearFrom(in.Vo, k, upper);
        ClearFrom(in.Vs, k, upper);
        ClearFrom(in.Id, k, upper);
        s.LoopIndex = k;
        ComputeSample(in, k, s.SampleTime); // raises the fault again, at the same step
    }
}

} // namespace

void ComputeWaveforms() {
    auto &s = RectifierState;
    s.Vo.Reallocate(AddInt32(s.N, 1));
    s.Vs.Reallocate(AddInt32(s.N, 1));
    s.Id.Reallocate(AddInt32(s.N, 1));
    FindCutOffTime();
    FindTurnOnTime();

    const std::int32_t end = s.N;
    s.LoopIndex = 0;
    if (end < 0)
        return;
    s.Vo.Write([&](double *Vo) {
        s.Vs.Write([&](double *Vs) {
            s.Id.Write([&](double *Id) {
                SampleHalfPeriod(
                    {s.N, s.f, s.Omega, s.Vp, s.C, s.R, s.CutOffTime, s.TurnOnTime, Vo, Vs, Id});
            });
        });
    });
    s.LoopIndex = AddInt32(end, 1);
}

} // namespace Module1
