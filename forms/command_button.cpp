#include "forms/command_button.h"

#include "forms/event_boundary.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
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

// Styles shade a button's face from its colour; drawing the face ourselves keeps it the colour
// itself, and leaves the caption and the focus frame to the style.
void CommandButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), isDown(), &face);

    QStyleOptionButton label;
    initStyleOption(&label);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void CommandButton::SetClickHandler(std::function<void()> handler) {
    connect(this, &QPushButton::clicked, this,
            [handler = std::move(handler)] { RunEventHandler(handler); });
}

} // namespace forms
