#pragma once

#include <QImage>
#include <QWidget>

class QPaintEvent;

namespace forms {

//! A box that shows a bitmap at its natural size from its top-left corner, clipped to the box.
//! It takes the focus like any other tab stop.
class PictureBox : public QWidget {
  public:
    explicit PictureBox(QWidget *parent);

    void SetPicture(const QImage &picture);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QImage picture_;
};

} // namespace forms
