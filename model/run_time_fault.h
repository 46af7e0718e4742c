#pragma once

#include <stdexcept>

namespace Module1 {

//! The kinds of run-time fault that end a request; the user interface names them.
enum class FaultKind { DivisionByZero, InvalidOperation, Overflow, IndexOutOfRange, OutOfMemory };

//! The one exception of the system: thrown at the checked operation, caught only at an event
//! boundary.
class RunTimeFault : public std::runtime_error {
  public:
    explicit RunTimeFault(FaultKind kind);
    FaultKind kind() const noexcept { return kind_; }

  private:
    FaultKind kind_;
};

[[noreturn]] void RaiseFault(FaultKind kind);

} // namespace Module1
