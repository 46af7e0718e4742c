#include "forms/command_button.h"

#include "forms/event_boundary.h"
#include "forms/focus_mark.h"
#include "forms/message_box.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include <utility>

namespace forms {

namespace {

// Qt keeps the mouse and the keys from a window that a modal box blocks, but not a click by
// other routes, such as a screen reader's press action.
bool BlockedByModalWindow(const QWidget &widget) {
    const QWidget *modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != widget.window();
}

} // namespace

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::pressed, this, [this] {
        if (BlockedByModalWindow(*this))
            ++blockedPresses_;
    });
}

void CommandButton::SetCaption(const std::u16string &caption) {
    setText(QString::fromStdU16String(caption));
}

void CommandButton::SetBackColor(const QColor &colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Button, colour);
    setPalette(colours);
}

// Styles shade a button's face from its colour, and tint it under their focus frame; drawing the
// face and the focus mark ourselves keeps it the colour itself, and leaves the caption to the
// style.
void CommandButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &face);

    QStyleOptionButton label;
    initStyleOption(&label);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);

    if (hasFocus())
        DrawFocusMark(painter, rect().adjusted(4, 4, -4, -4),
                      palette().color(QPalette::ButtonText));
}

// The toolkit the windows follow clicks a focused button on Enter as well as on Space.
void CommandButton::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// A click pressed while a message box blocks the window starts nothing, even when it lands after
// the box has closed: a screen reader's press lands a moment after it is made. Every press ends
// in one click, and presses may overlap, so the blocked ones are counted.
void CommandButton::SetClickHandler(std::function<void()> handler) {
    connect(this, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        if (blockedPresses_ > 0) {
            --blockedPresses_;
            return;
        }
        if (BlockedByModalWindow(*this))
            return;
        const MessageOwner owner(window());
        RunEventHandler(handler);
    });
}

} // namespace forms
