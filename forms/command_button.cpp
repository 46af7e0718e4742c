#include "forms/command_button.h"

#include "forms/event_boundary.h"
#include "forms/focus_mark.h"
#include "forms/message_box.h"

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

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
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

void CommandButton::SetClickHandler(std::function<void()> handler) {
    connect(this, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        const MessageOwner owner(window());
        RunEventHandler(handler);
    });
}

} // namespace forms
