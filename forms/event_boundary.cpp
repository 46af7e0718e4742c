#include "forms/event_boundary.h"

#include "forms/message_box.h"

#include <QCursor>
#include <QGuiApplication>
#include <QString>

#include <optional>
#include <utility>

namespace forms {

namespace {

FaultText &Wording() {
    static FaultText wording;
    return wording;
}

class BusyCursor {
  public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The message that ends a request which `handler` ended with an exception, or none.
std::optional<std::u16string> RunToMessage(const std::function<void()> &handler) {
    try {
        handler();
    } catch (const std::exception &fault) {
        if (Wording())
            return Wording()(fault);
        return QString::fromLocal8Bit(fault.what()).toStdU16String();
    }
    return std::nullopt;
}

} // namespace

void SetFaultText(FaultText text) { Wording() = std::move(text); }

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
