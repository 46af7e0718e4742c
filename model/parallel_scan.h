#pragma once

#include "model/run_time_fault.h"

#include <cstdint>
#include <functional>

namespace Module1 {

//! Scans a counted loop for its first event (a hit, or a run-time fault) as the plain loop, the
//! same passes run first..last in one thread (`scanChunk(first, last)`), would meet it.
//! `scanChunk(b, e)` runs passes b..e in order and returns the index of its first event, or
//! e + 1 when there is none; chunks may run concurrently on several threads. Returns the lowest
//! event index over first..last, or last + 1. An exception from a chunk is rethrown only when no
//! event lies before that chunk, as the plain loop would have stopped there first.
std::int64_t
FindFirstEvent(std::int64_t first, std::int64_t last,
               const std::function<std::int64_t(std::int64_t, std::int64_t)> &scanChunk);

//! FindFirstEvent over a pass `probe(i)` that returns true at a hit and may throw RunTimeFault;
//! a fault counts as an event at its index, any other exception ends its chunk. The caller
//! replays the event's pass itself.
template <class Probe>
std::int64_t FindFirstPass(std::int64_t first, std::int64_t last, Probe probe) {
    return FindFirstEvent(first, last, [&probe](std::int64_t begin, std::int64_t end) {
        std::int64_t i = begin;
        try {
            for (; i <= end; ++i)
                if (probe(i))
                    return i;
        } catch (const RunTimeFault &) {
            return i;
        }
        return end + 1;
    });
}

} // namespace Module1
