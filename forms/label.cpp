/*
 * Adapts QLabel to UTF-16 captions and a background taken from its palette.
 */
#include "forms/label.h"

#include <QColor>
#include <QPalette>
#include <QString>

namespace forms {

Label::Label(QWidget *parent) : QLabel(parent) {
    // QLabel's automatic format would show a caption that looks like HTML as rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // Without this a child label leaves its Window colour unpainted, and SetBackColor would show
    // nothing.
    setAutoFillBackground(true);
}

std::u16string Label::Caption() const { return text().toStdU16String(); }

void Label::SetCaption(const std::u16string &caption) {
    setText(QString::fromStdU16String(caption));
}

void Label::SetBackColor(const QColor &colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

void Label::SetFixedSingleBorder() {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

} // namespace forms
