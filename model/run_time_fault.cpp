/*
 * Turns a fault kind into a thrown RunTimeFault that carries both the kind and a fixed text for
 * what().
 */
#include "model/run_time_fault.h"

namespace Module1 {

namespace {

const char *Describe(FaultKind kind) {
    switch (kind) {
    case FaultKind::DivisionByZero:
        return "division by zero";
    case FaultKind::InvalidOperation:
        return "invalid floating-point operation";
    case FaultKind::Overflow:
        return "overflow";
    case FaultKind::IndexOutOfRange:
        return "index out of range";
    case FaultKind::OutOfMemory:
        return "out of memory";
    }
    // Reached only if kind holds a value outside the enumerators, each of which returns above.
    return "run-time fault";
}

} // namespace

RunTimeFault::RunTimeFault(FaultKind kind) : std::runtime_error(Describe(kind)), kind_(kind) {}

void RaiseFault(FaultKind kind) { throw RunTimeFault(kind); }

} // namespace Module1
