#pragma once

#include <QLabel>

#include <string>

class QColor;

namespace forms {

//! An opaque label: a plain-text caption, top-aligned and wrapped at word boundaries within the
//! label, as the form's layout expects of it.
class Label : public QLabel {
  public:
    explicit Label(QWidget *parent);

    std::u16string Caption() const;
    void SetCaption(const std::u16string &caption);
    void SetBackColor(const QColor &colour);
    //! The thin sunken frame of a result field.
    void SetFixedSingleBorder();
};

} // namespace forms
