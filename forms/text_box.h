#pragma once

#include <QLineEdit>

#include <string>

class QColor;

namespace forms {

//! A single-line text box with right-aligned text and no length limit.
class TextBox : public QLineEdit {
  public:
    explicit TextBox(QWidget *parent);

    std::u16string Text() const;
    void SetText(const std::u16string &text);
    void SetBackColor(const QColor &colour);
    //! The colour of the text, for what is there and for what is typed later.
    void SetForeColor(const QColor &colour);
};

} // namespace forms
