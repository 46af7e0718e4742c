#include "forms/picture_box.h"

#include <QPainter>

namespace forms {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void PictureBox::SetPicture(const QImage &picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this); // clipped to the box, so a larger picture loses its right and bottom
    painter.drawImage(0, 0, picture_);
}

} // namespace forms
