/*
 * Checks the two searches that step through candidate times for the diode's cut-off and turn-on.
 * Inputs and results travel through the shared RectifierState: a test fills it, calls
 * FindCutOffTime and then FindTurnOnTime, and reads back the times and the loop counter. The order
 * matters because the turn-on search works from the CutOffTime that the first search leaves. The
 * cases cover hits, misses, faults, and the agreement of the parallel scans with the plain one.
 */
#include "model/conduction_boundaries.h"

#include "tests/model_fixture.h"

#include <cstdint>
#include <optional>

using Module1::FaultKind;
using Module1::RectifierState;

namespace {

class ConductionBoundaries : public ModelTest {};

// Candidate i of the cut-off search, and of the turn-on search, as the search forms its time.
double CutOffCandidate(std::int32_t i) { return i / (40.0 * RectifierState.N * RectifierState.f); }
// With N 10000 and f 50 the candidates lie 1 / (40 * 10000 * 50) = 5e-8 s apart. Candidate 10047
// of the cut-off search is 0.00050235 s; the turn-on search starts a quarter period later, at
// 0.005 s, so its candidate 49134 is 0.0074567 s.
double TurnOnCandidate(std::int32_t i) { return CutOffCandidate(i) + 0.25 / RectifierState.f; }

TEST_F(ConductionBoundaries, InitialInputsFindTheFirstCandidatesWithinTolerance) {
    SetInitialInputs();
    Module1::FindCutOffTime();
    // Exact equality holds only while the search forms its time by the same operations in the same
    // order as the helper. The counter stays at the candidate that hit.
    EXPECT_EQ(RectifierState.CutOffTime, CutOffCandidate(10047));
    EXPECT_DOUBLE_EQ(RectifierState.CutOffTime, 0.00050235);
    EXPECT_EQ(RectifierState.LoopIndex, 10047);
    Module1::FindTurnOnTime();
    EXPECT_EQ(RectifierState.TurnOnTime, TurnOnCandidate(49134));
    EXPECT_DOUBLE_EQ(RectifierState.TurnOnTime, 0.0074567);
    EXPECT_EQ(RectifierState.LoopIndex, 49134);
}

struct InstantsCase {
    const char *name;
    std::int32_t N;
    double f;
    double microfarads;
    // Zero in either time stands for a search that found no candidate.
    double cutOff;
    double turnOn;
};

TEST_F(ConductionBoundaries, MissesLeaveZero) {
    const InstantsCase cases[] = {
        {"coarse grid misses the cut-off", 1000, 50, 10, 0, 0.0074235},
        {"large capacitor misses the cut-off", 10000, 50, 100, 0, 0.00904865},
        {"N 100 misses both", 100, 50, 10, 0, 0},
        {"negative frequency misses both", 10000, -50, 10, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RectifierState = {};
        SetInitialInputs();
        RectifierState.N = c.N;
        RectifierState.f = c.f;
        // Omega is stored apart from f, so a case that changes f must set both.
        RectifierState.Omega = c.f * Module1::TwoPi;
        RectifierState.C = c.microfarads * 1e-6;
        Module1::FindCutOffTime();
        EXPECT_EQ(RectifierState.CutOffTime, c.cutOff);
        Module1::FindTurnOnTime();
        EXPECT_DOUBLE_EQ(RectifierState.TurnOnTime, c.turnOn);
    }
}

TEST_F(ConductionBoundaries, NegativeEndValueMakesNoPass) {
    SetInitialInputs();
    RectifierState.N = -1;
    // The times start at 1 so that the zeros below show that a search clears its result even when
    // its loop makes no pass. N -1 gives the end value -10, below the start 0.
    RectifierState.CutOffTime = 1;
    RectifierState.TurnOnTime = 1;
    Module1::FindCutOffTime();
    Module1::FindTurnOnTime();
    EXPECT_EQ(RectifierState.CutOffTime, 0);
    EXPECT_EQ(RectifierState.TurnOnTime, 0);
    EXPECT_EQ(RectifierState.LoopIndex, 0);
}

struct FaultCase {
    const char *name;
    std::int32_t N;
    double f;
    double C;
    double R;
    FaultKind cutOffFault; // or, when the cut-off search passes, the turn-on search's
    bool cutOffFaults;
};

TEST_F(ConductionBoundaries, FaultsAriseAtTheirLimits) {
    // With N 214748365 the end value 10 N is 2147483650, past the 32 bit limit. With N 53687092 it
    // still fits, and it is 40 N = 2147483680 in the candidate's time that overflows. In the last
    // row R C is -1e-9, so a time only 1e-6 s after the cut-off already makes the exponent 1000,
    // beyond the limit near 709.78.
    const FaultCase cases[] = {
        {"N 0: first time is 0/0", 0, 50, 10e-6, 2000, FaultKind::InvalidOperation, true},
        {"f 0: first time is 0/0", 10000, 0, 10e-6, 2000, FaultKind::InvalidOperation, true},
        {"10 N beyond 32 bits", 214748365, 50, 10e-6, 2000, FaultKind::Overflow, true},
        {"negative 10 N beyond 32 bits", -214748365, 50, 10e-6, 2000, FaultKind::Overflow, true},
        {"40 N beyond 32 bits", 53687092, 50, 10e-6, 2000, FaultKind::Overflow, true},
        {"C times R zero", 10000, 50, 0, 2000, FaultKind::DivisionByZero, false},
        {"R times C zero", 10000, 50, 10e-6, 0, FaultKind::DivisionByZero, false},
        {"negative R C grows the exponential beyond range", 10000, 50, -1e-9, 1,
         FaultKind::Overflow, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RectifierState = {};
        RectifierState.Vp = 10;
        RectifierState.N = c.N;
        RectifierState.f = c.f;
        RectifierState.Omega = c.f * Module1::TwoPi;
        RectifierState.C = c.C;
        RectifierState.R = c.R;
        if (c.cutOffFaults) {
            ExpectFault(c.cutOffFault, Module1::FindCutOffTime);
        } else {
            // These rows must get through the cut-off search, since R C is first divided by in the
            // turn-on search.
            EXPECT_NO_THROW(Module1::FindCutOffTime());
            ExpectFault(c.cutOffFault, Module1::FindTurnOnTime);
        }
    }
}

TEST_F(ConductionBoundaries, EndValueOverflowFaultsBeforeAnythingIsReset) {
    // The end value is computed before the result and counter are reset, so values from an earlier
    // search survive this fault.
    RectifierState.N = 214748365;
    RectifierState.CutOffTime = 0.25;
    RectifierState.LoopIndex = 7;
    ExpectFault(FaultKind::Overflow, Module1::FindCutOffTime);
    EXPECT_EQ(RectifierState.CutOffTime, 0.25);
    EXPECT_EQ(RectifierState.LoopIndex, 7);
}

// A fault in the cut-off search skips the turn-on search, and the recorded outcome then shows the
// state at that point.
ModelOutcome RunBothSearches() {
    return RunAndRecord([] {
        Module1::FindCutOffTime();
        Module1::FindTurnOnTime();
    });
}

struct EquivalenceCase {
    const char *name;
    std::int32_t N;
    double C;
    double R;
};

// The searches run in chunks on several threads and reuse their last outcome; each must end
// exactly as the plain one-thread scan does, hits, misses and faults in the middle alike.
TEST_F(ConductionBoundaries, ParallelScanEndsExactlyAsThePlainScan) {
    const EquivalenceCase cases[] = {
        {"hit", 10000, 10e-6, 2000},
        {"hit in a large scan", 100003, 10e-6, 2000},
        {"cut-off miss, late turn-on", 250000, 100e-6, 2000},
        // (t - CutOffTime) / |RC| passes the exponential's limit halfway through the scan
        {"overflow halfway", 100000, -0.0075 / 709.78, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto run = [&](Module1::ScanPolicy policy) {
            SetFreshFiftyHertzCircuit(c.N, 0, c.C, c.R);
            Module1::CurrentScanPolicy() = policy;
            // The second run repeats the searches on unchanged inputs, where the last outcome can
            // be reused, and must not differ from the first.
            ModelOutcome first = RunBothSearches();
            ModelOutcome again = RunBothSearches();
            EXPECT_EQ(first, again);
            return first;
        };
        const ModelOutcome plain = run(kPlainScan);
        EXPECT_EQ(run(ParallelScan(8)), plain);
        EXPECT_EQ(run(ParallelScan(3)), plain);
    }
}

TEST_F(ConductionBoundaries, FaultHalfwayLeavesTheCounterAtTheFaultingCandidate) {
    RectifierState.N = 100000;
    RectifierState.f = 50;
    RectifierState.Omega = 50 * Module1::TwoPi;
    // R C is about -1.0567e-5 s, so with CutOffTime 0 the exponent reaches 709.78 at t = 0.0075 s.
    // That is 0.0025 s into the turn-on search at 5e-9 s a step, or near candidate 500000.
    RectifierState.C = -0.0075 / 709.78;
    RectifierState.R = 1;
    Module1::FindCutOffTime();
    // The exponents checked below leave CutOffTime out, which is right only while it is zero.
    ASSERT_EQ(RectifierState.CutOffTime, 0);
    ExpectFault(FaultKind::Overflow, Module1::FindTurnOnTime);
    const std::int32_t i = RectifierState.LoopIndex;
    EXPECT_GT(i, 400000);
    EXPECT_LT(i, 600000);
    EXPECT_EQ(RectifierState.SampleTime, TurnOnCandidate(i));
    const double rc = RectifierState.C * RectifierState.R;
    // The faulting candidate lies past the limit and the one before it does not, so the scan
    // stopped at the first that overflows.
    EXPECT_GT(-TurnOnCandidate(i) / rc, 709.7827); // the exponential's limit, ln of the largest
    EXPECT_LT(-TurnOnCandidate(i - 1) / rc, 709.7828);
}

} // namespace
