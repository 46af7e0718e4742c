#include "forms/message_box.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QWidget>

#include <algorithm>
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

// Qt places a dialog over its owner by the size that it has before a message box fits itself to
// its text, so the box is centred again once it has its size, before it appears; like Qt, kept on
// the owner's screen.
class CentredMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent *event) override {
        QMessageBox::showEvent(event);
        if (parentWidget() == nullptr)
            return;
        const QWidget &owner = *parentWidget()->window();
        const QRect screen = owner.screen()->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(owner.frameGeometry().center());
        // A rectangle's right and bottom are its last pixels: the box may reach the screen's.
        frame.moveRight(std::min(frame.right(), screen.right()));
        frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
        frame.moveLeft(std::max(frame.left(), screen.left()));
        frame.moveTop(std::max(frame.top(), screen.top()));
        move(frame.topLeft());
    }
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
    CentredMessageBox box(Owner());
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
