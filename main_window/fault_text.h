#pragma once

#include <exception>
#include <string>

//! The message of a request that `fault` ended: a run-time fault as "Errore di run-time: " and
//! its kind, memory exhausted anywhere as the out-of-memory fault, and any other standard
//! exception as an unexpected error with its own message.
std::u16string FaultText(const std::exception &fault);

//! Lets the event boundary of the windows tell faults in these words.
void UseFaultTexts();
