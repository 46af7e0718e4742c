#include "forms/event_boundary.h"

#include "forms/message_box.h"
#include "model/run_time_fault.h"

#include <QCursor>
#include <QGuiApplication>
#include <QString>

#include <exception>
#include <new>
#include <optional>
#include <string>

namespace forms {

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
    return {};
}

class BusyCursor {
  public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The message that ends a request which `handler` ended with an exception, or none. Memory that
// runs out outside the model's checks ends the request as the model's own out-of-memory fault.
std::optional<std::u16string> RunToMessage(const std::function<void()> &handler) {
    try {
        handler();
    } catch (const Module1::RunTimeFault &fault) {
        return u"Errore di run-time: " + FaultName(fault.kind());
    } catch (const std::bad_alloc &) {
        return u"Errore di run-time: " + FaultName(Module1::FaultKind::OutOfMemory);
    } catch (const std::exception &error) {
        return u"Errore di run-time: errore imprevisto (" +
               QString::fromLocal8Bit(error.what()).toStdU16String() + u")";
    }
    return std::nullopt;
}

} // namespace

void RunEventHandler(const std::function<void()> &handler) {
    try {
        const BusyCursor busy;
        if (const auto message = RunToMessage(handler))
            ShowMessage(*message);
    } catch (const std::exception &) {
        // Not even the message could be shown; the program goes on all the same.
    }
}

void RunEventHandlerSilently(const std::function<void()> &handler) {
    try {
        RunToMessage(handler);
    } catch (const std::exception &) {
    }
}

} // namespace forms
