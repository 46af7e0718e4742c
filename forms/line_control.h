#pragma once

#include <QColor>
#include <QWidget>

class QPaintEvent;

namespace forms {

//! A line drawn on a form between two points in twips, in one colour and a width in pixels. It
//! takes neither the focus nor the mouse.
class LineControl : public QWidget {
  public:
    LineControl(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour, int width);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QPoint from_, to_; // within the control
    QColor colour_;
    int width_;
};

} // namespace forms
