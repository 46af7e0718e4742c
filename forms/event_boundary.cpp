#include "forms/event_boundary.h"

#include "forms/message_box.h"
#include "model/run_time_fault.h"

#include <QCursor>
#include <QGuiApplication>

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

} // namespace

void RunEventHandler(const std::function<void()> &handler) {
    const BusyCursor busy;
    try {
        handler();
    } catch (const Module1::RunTimeFault &fault) {
        ShowMessage(u"Errore di run-time: " + FaultName(fault.kind()));
    }
}

void RunEventHandlerSilently(const std::function<void()> &handler) {
    try {
        handler();
    } catch (const Module1::RunTimeFault &) {
    }
}

} // namespace forms
