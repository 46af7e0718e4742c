/*
 * Checks the sampled output voltage, generator voltage and diode current that ComputeWaveforms
 * writes to RectifierState from the inputs stored there. A run allocates the arrays, searches for
 * the cut-off and turn-on instants, and then samples the three intervals they separate. Tests set
 * the inputs first, call it, and read the arrays, the two times and the loop variables afterwards.
 * Missed searches, odd values of N and f, and faults at each stage are covered, as is agreement
 * between plain and parallel scans.
 */
#include "model/waveforms.h"

#include "tests/model_fixture.h"

#include <cmath>
#include <cstdint>

using Module1::FaultKind;
using Module1::RectifierState;

namespace {

class Waveforms : public ModelTest {};

struct SampleRow {
    std::int32_t k;
    // The current is given in milliamperes, while the model's array holds amperes; ExpectSamples
    // multiplies by 1000 before comparing.
    double Vo, Vs, IdMilliamperes;
};

// Figures to the digits they are worked out to; `tolerance` is half a unit of the last digit.
void ExpectSamples(std::initializer_list<SampleRow> rows, double tolerance) {
    for (const auto &row : rows) {
        SCOPED_TRACE(row.k);
        EXPECT_NEAR(RectifierState.Vo[row.k], row.Vo, tolerance);
        EXPECT_NEAR(RectifierState.Vs[row.k], row.Vs, tolerance);
        EXPECT_NEAR(RectifierState.Id[row.k] * 1000, row.IdMilliamperes, tolerance);
    }
}

// Sample k lies at k / (2 N f), here k microseconds, so the N steps span half a period. Cut-off at
// 502.35 steps makes 503 the first sample with the diode off, and turn-on at 7456.7 steps makes
// 7457 the first with it conducting again. Element 10001 is beyond the last sample and stays zero.
TEST_F(Waveforms, InitialInputsSampleTheThreeIntervals) {
    SetInitialInputs();
    Module1::ComputeWaveforms();
    ASSERT_EQ(RectifierState.Vo.upper(), 10001);
    ASSERT_EQ(RectifierState.Vs.upper(), 10001);
    ASSERT_EQ(RectifierState.Id.upper(), 10001);
    EXPECT_DOUBLE_EQ(RectifierState.CutOffTime, 0.00050235);
    EXPECT_DOUBLE_EQ(RectifierState.TurnOnTime, 0.0074567);
    ExpectSamples({{0, 10, 10, 5.000000},
                   {1, 9.9999995, 9.9999995, 4.990130},
                   {500, 9.876883, 9.876883, 0.023908},
                   {503, 9.8754048, 9.8754047, 0},
                   {7456, 6.975453, 6.972652, 0},
                   {7457, 6.974904, 6.974904, 25.999922},
                   {10000, 10, 10, 5.000000},
                   {10001, 0, 0, 0}},
                  5e-7);
    EXPECT_NEAR(RectifierState.Vo[5000], 7.886854, 5e-7);
    // A quarter period in, the generator voltage is zero only mathematically; the rounded value of
    // pi leaves a tiny remainder.
    EXPECT_LT(RectifierState.Vs[5000], 1e-13);
    EXPECT_EQ(RectifierState.Id[5000], 0);
    // The loop variable is left one past the last sample, as after a completed counting loop.
    EXPECT_EQ(RectifierState.LoopIndex, 10001);
}

// With N = 1000 the cut-off search finds nothing and its time stays 0, so the discharge starts at
// the crest: after one step of 10 microseconds, 10 exp(-0.00001 / 0.02) = 9.995001. The turn-on is
// still found, at 742.35 steps, so conduction resumes at sample 743.
TEST_F(Waveforms, MissedCutOffDischargesFromTheCrest) {
    SetInitialInputs();
    RectifierState.N = 1000;
    Module1::ComputeWaveforms();
    EXPECT_EQ(RectifierState.CutOffTime, 0);
    EXPECT_DOUBLE_EQ(RectifierState.TurnOnTime, 0.0074235);
    ExpectSamples({{0, 10, 10, 5}, {743, 6.913870, 6.913870, 26.154459}}, 5e-7);
    EXPECT_NEAR(RectifierState.Vo[1], 9.995001, 5e-7);
    EXPECT_EQ(RectifierState.Id[1], 0);
    EXPECT_EQ(RectifierState.Id[742], 0);
}

TEST_F(Waveforms, BothSearchesMissedFollowTheGeneratorAsWithoutACapacitor) {
    SetInitialInputs();
    RectifierState.N = 100;
    Module1::ComputeWaveforms();
    EXPECT_NEAR(RectifierState.Id[0] * 1000, 5, 5e-7);
    for (std::int32_t k = 0; k <= 100; ++k)
        ASSERT_EQ(RectifierState.Vo[k], RectifierState.Vs[k]) << k;
    // At a quarter period the resistor carries nothing and the capacitor current peaks at C times
    // Omega times Vp: 10e-6 * 314.159 * 10 is 31.4159 mA.
    EXPECT_NEAR(RectifierState.Id[50] * 1000, 31.415927, 5e-7);
}

// A negative f makes each sample time after the first negative, outside the intervals that fill Vo
// and Id. The generator voltage is still computed, and stays positive.
TEST_F(Waveforms, NegativeFrequencyFillsOnlyTheCrestAndTheGeneratorVoltage) {
    SetInitialInputs();
    RectifierState.f = -50;
    RectifierState.Omega = -50 * Module1::TwoPi;
    Module1::ComputeWaveforms();
    EXPECT_EQ(RectifierState.Vo[0], 10);
    EXPECT_EQ(RectifierState.Id[0], 10 / 2000.0);
    for (std::int32_t k : {1, 5000, 10000}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(RectifierState.Vo[k], 0);
        EXPECT_EQ(RectifierState.Id[k], 0);
        EXPECT_GT(RectifierState.Vs[k], 0);
    }
}

TEST_F(Waveforms, NMinusOneGivesOneZeroElement) {
    SetInitialInputs();
    RectifierState.N = -1;
    Module1::ComputeWaveforms();
    // The upper bound is N + 1 = 0, so the arrays are valid but hold a single element, and not
    // even the crest is written to it.
    ASSERT_EQ(RectifierState.Vo.upper(), 0);
    EXPECT_EQ(RectifierState.Vo[0], 0);
    EXPECT_EQ(RectifierState.Vs[0], 0);
    EXPECT_EQ(RectifierState.Id[0], 0);
    EXPECT_EQ(RectifierState.CutOffTime, 0);
    EXPECT_EQ(RectifierState.TurnOnTime, 0);
}

struct ReallocationFault {
    const char *name;
    std::int32_t N;
    FaultKind kind;
};

// Both values fail while the new bounds are worked out: 2147483647 + 1 does not fit, and N = -2
// gives an upper bound of -1. The old contents must survive, hence a good run precedes each fault.
TEST_F(Waveforms, IndexRangeFaultsKeepThePreviousArrays) {
    const ReallocationFault cases[] = {
        {"N + 1 beyond 32 bits", 2147483647, FaultKind::Overflow},
        {"empty index range", -2, FaultKind::IndexOutOfRange},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RectifierState = {};
        SetInitialInputs();
        Module1::ComputeWaveforms();
        RectifierState.N = c.N;
        ExpectFault(c.kind, Module1::ComputeWaveforms);
        ASSERT_EQ(RectifierState.Vo.upper(), 10001);
        EXPECT_EQ(RectifierState.Vo[0], 10);
    }
}

// With C = 0 the product RC is zero and the search divides by it. The upper bound of 2001 in place
// of 51 shows that the arrays were already replaced, and the zero at index 0 that sampling had not
// begun.
TEST_F(Waveforms, SearchFaultLeavesFreshZeroArrays) {
    SetInitialInputs();
    RectifierState.N = 50;
    Module1::ComputeWaveforms();
    RectifierState.C = 0;
    RectifierState.N = 2000;
    ExpectFault(FaultKind::DivisionByZero, Module1::ComputeWaveforms);
    ASSERT_EQ(RectifierState.Vo.upper(), 2001);
    EXPECT_EQ(RectifierState.Vo[0], 0);
    EXPECT_EQ(RectifierState.Id[0], 0);
}

// Inputs whose third-interval current overflows: |sin| (C w Vp) + |cos| (Vp / R) with both
// products at 1.5e308 passes the double range where |sin| + |cos| > 1.2, as it is where a diode
// turns on again.
void SetOverflowingCurrent(std::int32_t N) {
    auto &s = RectifierState;
    s.N = N;
    s.f = 50;
    s.Omega = 50 * Module1::TwoPi;
    s.Vp = 1.5e308;
    s.R = 1;
    // Needs Omega set first. It makes C times Omega times Vp equal Vp, and with R = 1 the other
    // product is Vp too; 1.2 times 1.5e308 is 1.8e308, just above the largest double.
    s.C = 1 / s.Omega;
}

TEST_F(Waveforms, SamplingFaultStopsAtTheFaultingSample) {
    for (Module1::ScanPolicy policy : {kPlainScan, ParallelScan()}) {
        SCOPED_TRACE(policy.threads);
        RectifierState = {};
        Module1::CurrentScanPolicy() = policy;
        SetOverflowingCurrent(200000);
        ExpectFault(FaultKind::Overflow, Module1::ComputeWaveforms);
        const std::int32_t k = RectifierState.LoopIndex;
        // These bounds also keep k - 1 and k + 1 within the arrays for the reads below.
        ASSERT_GT(k, 1000);
        ASSERT_LT(k, 200000);
        // A turn-on time was found, so the fault comes from the sampling and not from the
        // searches.
        EXPECT_GT(RectifierState.TurnOnTime, 0);
        EXPECT_EQ(RectifierState.SampleTime, k / (2.0 * RectifierState.N * RectifierState.f));
        // The faulting sample got its voltage, not its current nor its generator voltage.
        EXPECT_GT(RectifierState.Vo[k], 0);
        EXPECT_EQ(RectifierState.Id[k], 0);
        EXPECT_EQ(RectifierState.Vs[k], 0);
        EXPECT_GT(RectifierState.Vs[k - 1], 0);
        // Under the parallel policy, chunks beyond the fault may already have been worked on, so
        // elements near and far past k must read zero just as after the plain loop. The middle
        // index is skipped when it passes N.
        for (std::int32_t j : {k + 1, k + 70000, 200000}) {
            if (j > 200000)
                continue;
            SCOPED_TRACE(j);
            EXPECT_EQ(RectifierState.Vo[j], 0);
            EXPECT_EQ(RectifierState.Vs[j], 0);
            EXPECT_EQ(RectifierState.Id[j], 0);
        }
    }
}

TEST_F(Waveforms, ParallelSamplingMatchesThePlainLoopBitForBit) {
    auto run = [](Module1::ScanPolicy policy) {
        RectifierState = {};
        Module1::CurrentScanPolicy() = policy;
        RectifierState.Vp = 10;
        RectifierState.f = 50;
        RectifierState.Omega = 50 * Module1::TwoPi;
        RectifierState.C = 10e-6;
        RectifierState.R = 2000;
        RectifierState.N = 300007;
        Module1::ComputeWaveforms();
        // The samples are copied out because the next run resets the shared record. Each array
        // contributes N + 2 values, the unused last element included.
        std::vector<double> all;
        for (const auto *a : {&RectifierState.Vo, &RectifierState.Vs, &RectifierState.Id})
            all.insert(all.end(), a->data(), a->data() + a->upper() + 1);
        return all;
    };
    const auto plain = run(kPlainScan);
    const auto parallel = run(ParallelScan());
    ASSERT_EQ(plain.size(), parallel.size());
    // No tolerance is allowed: splitting the samples among threads must not alter how any one of
    // them is computed.
    EXPECT_TRUE(plain == parallel);
}

} // namespace
