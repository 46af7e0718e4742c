#include "forms/message_box.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>

namespace forms {

namespace {

MessageRecorder &Recorder() {
    static MessageRecorder recorder;
    return recorder;
}

// Guarded: a request may close its own window before it shows a message.
QPointer<QWidget> &Owner() {
    static QPointer<QWidget> owner;
    return owner;
}

// A message box waits for the user, so the busy cursor of a computing handler gives way to the
// ordinary pointer while it is open.
class BusyCursorLifted {
  public:
    BusyCursorLifted() : busy_(QGuiApplication::overrideCursor() != nullptr) {
        if (busy_)
            QGuiApplication::restoreOverrideCursor();
    }
    ~BusyCursorLifted() {
        if (busy_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    BusyCursorLifted(const BusyCursorLifted &) = delete;
    BusyCursorLifted &operator=(const BusyCursorLifted &) = delete;

  private:
    bool busy_;
};

} // namespace

void ShowMessage(const std::u16string &text) {
    const BusyCursorLifted pointer;
    const QString message = QString::fromStdU16String(text);
    const QString caption = QGuiApplication::applicationName();
    if (Recorder()) {
        Recorder()(message, caption);
        return;
    }
    QMessageBox box(Owner());
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

MessageOwner::MessageOwner(QWidget *window) : previous_(Owner()) { Owner() = window; }

MessageOwner::~MessageOwner() { Owner() = previous_; }

void SetMessageRecorder(MessageRecorder recorder) { Recorder() = std::move(recorder); }

} // namespace forms
