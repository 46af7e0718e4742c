#pragma once

#include "model/checked_arithmetic.h"

#include <cstdint>

namespace Module1 {

//! A counted loop whose counter is a field of the shared state: `counter` goes from `start` in
//! steps of `step` while it has not passed `end`; the end and the step are fixed before the
//! first pass, the body reads the counter from the field, and every step is checked.
template <class Body>
void CountedLoop(std::int32_t &counter, std::int32_t start, std::int32_t end, std::int32_t step,
                 Body body) {
    for (counter = start; step > 0 ? counter <= end : counter >= end;
         counter = AddInt32(counter, step))
        body();
}

} // namespace Module1
