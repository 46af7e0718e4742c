#pragma once

// The boundary that every event handler of the system runs in: the one place where an exception
// that ends a request is caught and told to the user, so that the program goes on.

#include <exception>
#include <functional>
#include <string>

namespace forms {

//! The message that tells the user of the exception that ended a handler.
using FaultText = std::function<std::u16string(const std::exception &fault)>;

//! Sets the wording of faults, which belongs to the application; until it is set a fault is told
//! by its own what().
void SetFaultText(FaultText text);

//! Runs one event handler of the system under the busy cursor. A standard exception ends the
//! handler and is shown in a message box in the wording of SetFaultText; the program goes on
//! with whatever the handler stored before it.
void RunEventHandler(const std::function<void()> &handler);

//! Runs the handler of an event that recurs at every move of the mouse: a standard exception ends
//! it silently, since a message box would come back at the next move.
void RunEventHandlerSilently(const std::function<void()> &handler);

} // namespace forms
