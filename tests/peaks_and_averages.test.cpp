/*
 * Checks the searches for peaks and minima and the averages over the sampled waveforms. Some tests
 * compute the samples from circuit inputs through the full verification sequence, others store a
 * few samples by hand. Everything passes through the global RectifierState, so results, loop
 * counter and accumulator can be checked even after a fault has cut a loop short.
 */
#include "model/peaks_and_averages.h"

#include "model/conduction_boundaries.h"
#include "model/waveforms.h"
#include "tests/model_fixture.h"
#include "tests/shadow_memory_sanitizer.h"

#include <chrono>
#include <cstdint>
#include <iostream>
#include <limits>
#include <vector>

using Module1::FaultKind;
using Module1::RectifierState;

namespace {

class PeaksAndAverages : public ModelTest {
  protected:
    static void SetSamples(Module1::SampleArray &array, const std::vector<double> &values) {
        // Reallocate takes the highest index, not the count: three values give elements 0 to 2.
        array.Reallocate(static_cast<std::int32_t>(values.size()) - 1);
        for (std::size_t i = 0; i < values.size(); ++i)
            array[static_cast<std::int32_t>(i)] = values[i];
    }

    // The order matters: the two instants come first, then the waveforms, and only then the
    // searches and averages that read the samples. The load voltage is averaged before the diode
    // current.
    static void RunVerificationSequence() {
        Module1::FindCutOffTime();
        Module1::FindTurnOnTime();
        Module1::ComputeWaveforms();
        Module1::FindPeakDiodeCurrent();
        Module1::FindMinLoadVoltage();
        Module1::FindMaxLoadVoltage();
        Module1::AverageLoadVoltage();
        Module1::AverageDiodeCurrent();
    }
};

TEST_F(PeaksAndAverages, InitialInputsGiveTheVerificationFigures) {
    SetInitialInputs();
    RunVerificationSequence();
    // The tolerances are half a unit in the last decimal given, as 5e-9 for 0.02599992.
    EXPECT_NEAR(RectifierState.IdPicco, 0.02599992, 5e-9);
    EXPECT_EQ(RectifierState.Vomax, 10);
    EXPECT_NEAR(RectifierState.Vomin, 6.9749035, 5e-8);
    EXPECT_NEAR(RectifierState.VoDC, 8.5835, 5e-5);
    EXPECT_NEAR(RectifierState.IDCdiodi, 0.004293251, 5e-10);
}

TEST_F(PeaksAndAverages, SearchesTakeMagnitudesWhileAveragesKeepSigns) {
    RectifierState.N = 2;
    RectifierState.f = 1;
    RectifierState.SampleWeight = 0.5;
    SetSamples(RectifierState.Id, {0.5, -0.75, 0});
    SetSamples(RectifierState.Vo, {10, 8, 10});
    Module1::FindPeakDiodeCurrent();
    Module1::AverageDiodeCurrent();
    EXPECT_EQ(RectifierState.IdPicco, 0.75);
    // The signed sum is 0.5 - 0.75 + 0 = -0.25, and the weight of 0.5 makes it -0.125. The search
    // above takes the same -0.75 as 0.75.
    EXPECT_EQ(RectifierState.IDCdiodi, -0.125);
    Module1::AverageLoadVoltage();
    // (10 + 8 + 10) * 0.5 = 14, more than any of the samples.
    EXPECT_EQ(RectifierState.VoDC, 14); // N + 1 samples over N intervals
    Module1::FindMinLoadVoltage();
    EXPECT_EQ(RectifierState.Vomin, 8);
}

// With N = -1 the loops make no pass. The searches still start from element 0 and leave it with
// its sign, while the average stays at 0.
TEST_F(PeaksAndAverages, NegativeNGivesElementZeroAsStored) {
    RectifierState.N = -1;
    RectifierState.f = 50;
    SetSamples(RectifierState.Id, {-0.3});
    SetSamples(RectifierState.Vo, {-2});
    Module1::FindPeakDiodeCurrent();
    Module1::FindMaxLoadVoltage();
    Module1::FindMinLoadVoltage();
    Module1::AverageLoadVoltage();
    EXPECT_EQ(RectifierState.IdPicco, -0.3);
    EXPECT_EQ(RectifierState.Vomax, -2);
    EXPECT_EQ(RectifierState.Vomin, -2);
    EXPECT_EQ(RectifierState.VoDC, 0);
}

TEST_F(PeaksAndAverages, NegativeGeneratorVoltageKeepsTheSignedStartAsMinimum) {
    SetInitialInputs();
    RectifierState.Vp = -10;
    RunVerificationSequence();
    // The search starts from the signed first sample, -10, and then compares magnitudes, none of
    // which can be lower. The maximum does move, from -10 to 10.
    EXPECT_EQ(RectifierState.Vomin, -10);
    EXPECT_EQ(RectifierState.Vomax, 10);
    EXPECT_NEAR(RectifierState.IdPicco, 0.02599992, 5e-9);
}

TEST_F(PeaksAndAverages, AllZeroSamplesGiveZeroWithoutFault) {
    SetInitialInputs();
    RectifierState.Vp = 0;
    RunVerificationSequence();
    EXPECT_EQ(RectifierState.IdPicco, 0);
    EXPECT_EQ(RectifierState.Vomax, 0);
    EXPECT_EQ(RectifierState.Vomin, 0);
    EXPECT_EQ(RectifierState.VoDC, 0);
    EXPECT_EQ(RectifierState.IDCdiodi, 0);
}

TEST_F(PeaksAndAverages, StaleNBeyondTheArraysFaultsAfterTheLastElement) {
    SetSamples(RectifierState.Id, {1, 3, 2});
    SetSamples(RectifierState.Vo, {1, 3, 2});
    RectifierState.N = 5;
    // Passes 0 to 2 succeed and pass 3 meets the missing element. The peak of 3 found by then is
    // already stored, and the counter stays at the failing pass.
    ExpectFault(FaultKind::IndexOutOfRange, Module1::FindPeakDiodeCurrent);
    EXPECT_EQ(RectifierState.IdPicco, 3);
    EXPECT_EQ(RectifierState.LoopIndex, 3);
    // An N below the last index is no fault: the search just stops early, at elements 0 and 1 here
    // and at element 0 alone below.
    RectifierState.N = 1;
    Module1::FindMaxLoadVoltage();
    EXPECT_EQ(RectifierState.Vomax, 3);
    RectifierState.N = 0;
    Module1::FindMaxLoadVoltage();
    EXPECT_EQ(RectifierState.Vomax, 1);
}

// The read-out repeats the searches on every move and may take the last result while the
// samples and N are unchanged; any change must be seen.
TEST_F(PeaksAndAverages, RepeatedSearchSeesEveryChangeOfSamplesOrN) {
    SetSamples(RectifierState.Id, {1, 3, 2});
    RectifierState.N = 2;
    Module1::FindPeakDiodeCurrent();
    EXPECT_EQ(RectifierState.IdPicco, 3);
    // Clearing the result shows that a repeated search stores it again, even if it reuses what it
    // found before. The counter must also end at N + 1 = 3, as after a full loop.
    RectifierState.IdPicco = 0;
    Module1::FindPeakDiodeCurrent();
    EXPECT_EQ(RectifierState.IdPicco, 3);
    EXPECT_EQ(RectifierState.LoopIndex, 3);
    // The samples are now 1, -0.5 and 2, so the peak falls to 2. With N = 1 only 1 and -0.5
    // remain, and the peak is 1.
    RectifierState.Id[1] = -0.5;
    Module1::FindPeakDiodeCurrent();
    EXPECT_EQ(RectifierState.IdPicco, 2);
    RectifierState.N = 1;
    Module1::FindPeakDiodeCurrent();
    EXPECT_EQ(RectifierState.IdPicco, 1);
    // N is still 1, so only the new contents can change the answer.
    SetSamples(RectifierState.Id, {4, 1});
    Module1::FindPeakDiodeCurrent();
    EXPECT_EQ(RectifierState.IdPicco, 4);
}

TEST_F(PeaksAndAverages, UnallocatedArraysFault) {
    // Even without a pass the search reads element 0, so an unallocated array faults at N = -1
    // too.
    RectifierState.N = -1;
    ExpectFault(FaultKind::IndexOutOfRange, Module1::FindPeakDiodeCurrent);
    RectifierState.N = 3;
    ExpectFault(FaultKind::IndexOutOfRange, Module1::AverageLoadVoltage);
}

TEST_F(PeaksAndAverages, AverageBeyondTheDoubleRangeKeepsThePreviousResult) {
    RectifierState.N = 2;
    RectifierState.f = 1;
    RectifierState.SampleWeight = 1e300;
    RectifierState.VoDC = 7;
    SetSamples(RectifierState.Vo, {1, 1e10, 0});
    // The first term, 1 * 1e300, is added. The second would be 1e310 and overflows, so the
    // accumulator keeps 1e300 and VoDC is not written.
    ExpectFault(FaultKind::Overflow, Module1::AverageLoadVoltage);
    EXPECT_EQ(RectifierState.VoDC, 7);
    EXPECT_EQ(RectifierState.Accumulator, 1e300);
}

// Twice the sample spacing of 1e-300 Hz, times a sample of about 1e9, is about 1e305: the sum
// passes the double range some two thousand samples into the first average.
TEST_F(PeaksAndAverages, AFaultInTheMiddleOfAnAverageLeavesTheCounterAtItsPass) {
    for (Module1::ScanPolicy policy : {kPlainScan, ParallelScan()}) {
        SCOPED_TRACE(policy.threads);
        // The record is cleared for each policy because SetInitialInputs sets only the inputs; the
        // counter and VoDC would otherwise carry over from the plain scan.
        RectifierState = {};
        Module1::CurrentScanPolicy() = policy;
        SetInitialInputs();
        RectifierState.f = 1e-300;
        RectifierState.Vp = 1e9;
        // SetInitialInputs derived Omega and the weight from 50 Hz, so both are computed again for
        // the new f. The weight becomes 1 / (10000 * 1e-300) = 1e296.
        RectifierState.Omega = RectifierState.f * Module1::TwoPi;
        RectifierState.SampleWeight = 1 / (RectifierState.N * RectifierState.f);
        ExpectFault(FaultKind::Overflow, RunVerificationSequence);
        EXPECT_EQ(RectifierState.LoopIndex, 1910);
        EXPECT_EQ(RectifierState.VoDC, 0) << "the first average ended before its result";
    }
}

// An array up to the largest 32-bit index: the loops visit every element, then their last step
// overflows. The 16 GiB are calloc'ed and mostly never written, so they cost little memory.
TEST_F(PeaksAndAverages, LoopsUpToTheLargestIndexEndInTheOverflowOfTheirLastStep) {
#if defined(TALVENOR_UNDER_SHADOW_MEMORY_SANITIZER)
    GTEST_SKIP() << "the sanitizer's shadow of the 16 GiB array takes gigabytes of real memory; "
                    "ThreadSanitizer's, filled as the loops read it, outgrows the machine";
#endif
    constexpr std::int32_t last = std::numeric_limits<std::int32_t>::max();
    auto &s = RectifierState;
    try {
        s.Id.Reallocate(last);
    } catch (const Module1::RunTimeFault &) {
        GTEST_SKIP() << "no 16 GiB of address space here";
    }
    const auto started = std::chrono::steady_clock::now();
    // Element 7 gives a peak of 3, which only a visit to the very last element can raise to 4.
    s.Id[7] = -3;
    s.Id[last] = 4;
    s.N = last;
    s.f = 1;
    s.SampleWeight = 1;
    ExpectFault(FaultKind::Overflow, Module1::FindPeakDiodeCurrent);
    // The counter cannot step past the largest 32-bit integer, so it stays at `last`.
    EXPECT_EQ(s.LoopIndex, last);
    EXPECT_EQ(s.IdPicco, 4) << "the last element is visited too";
    ExpectFault(FaultKind::Overflow, Module1::AverageDiodeCurrent);
    EXPECT_EQ(s.LoopIndex, last);
    // -3 + 4 = 1 with a weight of 1: the sum is complete when the last step faults.
    EXPECT_EQ(s.Accumulator, 1);
    std::cout << "both loops over 2^31 elements took "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
              << " s\n";
    // The record is global, so the array would otherwise outlive this test.
    s.Id = {};
}

} // namespace
