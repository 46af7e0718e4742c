/*
 * Sets up a right-aligned QLineEdit and passes UTF-16 text and palette colours to it.
 */
#include "forms/text_box.h"

#include <QColor>
#include <QPalette>
#include <QString>

#include <limits>

namespace forms {

TextBox::TextBox(QWidget *parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // QLineEdit would stop at 32767 characters
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::u16string TextBox::Text() const { return text().toStdU16String(); }

// QLineEdit's setText emits textChanged but not textEdited, and clears the undo history.
void TextBox::SetText(const std::u16string &text) { setText(QString::fromStdU16String(text)); }

void TextBox::SetBackColor(const QColor &colour) {
    // Starting from the current palette keeps the text colour that SetForeColor may have set.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    setPalette(colours);
}

void TextBox::SetForeColor(const QColor &colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colour);
    setPalette(colours);
}

} // namespace forms
