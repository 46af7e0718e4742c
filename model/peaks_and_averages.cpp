#include "model/peaks_and_averages.h"

#include "model/checked_arithmetic.h"
#include "model/counted_loop.h"
#include "model/rectifier_state.h"
#include "model/scan_policy.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

enum class Extreme { Largest, Smallest };

// The last complete search of each kind, kept while its array and N stay the same: the mouse
// read-out repeats the search on every move.
struct SearchMemo {
    std::uint64_t version = 0;
    std::int32_t N = -1;
    double result = 0;
};

// The counted loop over elements 0 to N of `array`. The elements in range are visited without a
// check each; the first index past the array, when the loop gets there, then faults.
template <class Visit> void ForEachSample(const SampleArray &array, Visit visit) {
    auto &s = RectifierState;
    const std::int32_t end = s.N;
    const std::int32_t inRange = std::min(end, array.upper());
    const double *samples = array.data();
    CountedLoop(s.LoopIndex, 0, inRange, 1, [&] { visit(samples[s.LoopIndex]); });
    if (end > inRange)
        array.CheckIndex(s.LoopIndex);
}

// The result field holds the best value of the elements visited so far, so a fault leaves the
// best of those before it.
template <Extreme Kind>
void SearchMagnitudes(const SampleArray &array, double &result, SearchMemo &memo) {
    auto &s = RectifierState;
    result = array[0];
    const std::int32_t end = s.N;
    if (end >= 0 && CurrentScanPolicy().reuse && memo.version == array.version() && memo.N == end) {
        result = memo.result;
        s.LoopIndex = AddInt32(end, 1);
        return;
    }
    ForEachSample(array, [&](double sample) {
        const double m = std::abs(sample);
        if (Kind == Extreme::Largest ? m >= result : m <= result)
            result = m;
    });
    memo = {array.version(), end, result};
}

void Average(const SampleArray &array, double &result) {
    auto &s = RectifierState;
    s.Accumulator = 0;
    ForEachSample(array, [&](double sample) {
        s.Accumulator = Add(Mul(s.SampleWeight, sample), s.Accumulator);
    });
    result = Mul(s.f, s.Accumulator);
}

} // namespace

void FindPeakDiodeCurrent() {
    static SearchMemo memo;
    SearchMagnitudes<Extreme::Largest>(RectifierState.Id, RectifierState.IdPicco, memo);
}

void FindMaxLoadVoltage() {
    static SearchMemo memo;
    SearchMagnitudes<Extreme::Largest>(RectifierState.Vo, RectifierState.Vomax, memo);
}

void FindMinLoadVoltage() {
    static SearchMemo memo;
    SearchMagnitudes<Extreme::Smallest>(RectifierState.Vo, RectifierState.Vomin, memo);
}

void AverageLoadVoltage() { Average(RectifierState.Vo, RectifierState.VoDC); }

void AverageDiodeCurrent() { Average(RectifierState.Id, RectifierState.IDCdiodi); }

} // namespace Module1
