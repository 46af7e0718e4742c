/*
 * Turns the exception that ended a request into Italian message text. FaultText tries the model's
 * own fault first, then std::bad_alloc, and falls back on the exception's own what() text;
 * UseFaultTexts hands the function to the forms layer.
 */
#include "main_window/fault_text.h"

#include "forms/event_boundary.h"
#include "model/run_time_fault.h"

#include <QString>

#include <new>

namespace {

std::u16string FaultName(Module1::FaultKind kind) {
    switch (kind) {
    case Module1::FaultKind::DivisionByZero:
        return u"divisione per zero";
    case Module1::FaultKind::InvalidOperation:
        return u"operazione non valida";
    case Module1::FaultKind::Overflow:
        return u"overflow";
    case Module1::FaultKind::IndexOutOfRange:
        return u"indice non compreso nell'intervallo";
    case Module1::FaultKind::OutOfMemory:
        return u"memoria insufficiente";
    }
    // Reached by a value that matches none of the cases; the message then ends after its colon.
    return {};
}

} // namespace

std::u16string FaultText(const std::exception &fault) {
    // A dynamic_cast on a pointer gives null on a mismatch, so a different exception type falls
    // through to the next test.
    if (const auto *runTime = dynamic_cast<const Module1::RunTimeFault *>(&fault))
        return u"Errore di run-time: " + FaultName(runTime->kind());
    // Memory that runs out outside the model's checks ends the request as its own fault does.
    if (dynamic_cast<const std::bad_alloc *>(&fault) != nullptr)
        return u"Errore di run-time: " + FaultName(Module1::FaultKind::OutOfMemory);
    // what() returns bytes, read here in the local encoding before they become UTF-16.
    return u"Errore di run-time: errore imprevisto (" +
           QString::fromLocal8Bit(fault.what()).toStdU16String() + u")";
}

void UseFaultTexts() { forms::SetFaultText(FaultText); }
