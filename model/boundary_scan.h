#pragma once

// The first-hit scan shared by the two boundary searches: candidates 0 to `end`, the first whose
// time passes the test is the instant. The scan runs in parallel chunks; the main thread then
// replays the first event's candidate, so the counter, the scratch time, the hit and any fault
// end exactly as the plain loop leaves them: every candidate in order in one thread, which is
// what FindFirstEvent runs under the one-thread policy ScanPolicy{1, false}.

#include "model/checked_arithmetic.h"
#include "model/parallel_scan.h"
#include "model/rectifier_state.h"
#include "model/scan_policy.h"

#include <cstdint>
#include <optional>

namespace Module1 {

//! The event index of the last scan and the inputs it was found for.
template <class Inputs> struct BoundaryScanMemo {
    std::optional<Inputs> inputs;
    std::int64_t event = 0;
};

template <class Inputs, class Time, class Passes>
void RunBoundaryScan(BoundaryScanMemo<Inputs> &memo, const Inputs &in, std::int32_t end,
                     Time candidateTime, Passes passes, double &instant) {
    if (!CurrentScanPolicy().reuse || memo.inputs != in) {
        memo.inputs.reset();
        memo.event =
            FindFirstPass(0, end, [&](std::int64_t i) { return passes(in, candidateTime(in, i)); });
        memo.inputs = in;
    }
    auto &s = RectifierState;
    const std::int64_t event = memo.event;
    if (event > 0)
        s.SampleTime = candidateTime(in, event - 1);
    if (event > end) {
        s.LoopIndex = AddInt32(end, 1);
        return;
    }
    s.LoopIndex = static_cast<std::int32_t>(event);
    s.SampleTime = candidateTime(in, event);
    if (passes(in, s.SampleTime))
        instant = s.SampleTime;
}

} // namespace Module1
