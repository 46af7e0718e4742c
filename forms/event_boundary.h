#pragma once

#include <functional>

namespace forms {

//! Runs one event handler of the system under the busy cursor. A run-time fault ends the handler
//! and is shown in a message box as "Errore di run-time: " and its kind; the program goes on
//! with whatever the handler stored before it. Memory exhausted anywhere ends it as the
//! out-of-memory fault, and any other standard exception with its own message.
void RunEventHandler(const std::function<void()> &handler);

//! Runs the handler of an event that recurs at every move of the mouse: a run-time fault ends
//! it silently, as does any other standard exception, since a message box would come back at the
//! next move.
void RunEventHandlerSilently(const std::function<void()> &handler);

} // namespace forms
