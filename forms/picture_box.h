#pragma once

#include "forms/line_raster.h"

#include <QColor>
#include <QImage>
#include <QRgb>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

namespace forms {

//! A picture box: shows a bitmap at its natural size from its top-left corner, clipped to the
//! box, and keeps what is drawn on it in a persistent image over its back colour and picture.
//! Drawing takes user coordinates, whose scale is set by two corners. It takes the focus like
//! any other tab stop, and shows it with a mark over the image that is no part of the image.
class PictureBox : public QWidget {
  public:
    explicit PictureBox(QWidget *parent);

    //! Assigning a picture, an empty one too, discards everything drawn.
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return picture_; }
    void SetBackColor(const QColor &colour);

    //! The user scale: (left, top) is the upper-left corner, (right, bottom) the lower-right.
    void Scale(float left, float top, float right, float bottom);
    //! A 1-pixel solid line between two points in user coordinates, in the fore colour.
    void Line(float x1, float y1, float x2, float y2);
    void Line(float x1, float y1, float x2, float y2, QRgb colour);
    //! The pixel column in which a line drawn to or from user x lies.
    std::int64_t PixelColumn(float x) const;
    //! User coordinates as the pixel coordinates that lines are drawn between. The user range
    //! spans the pixel centres from the first pixel to the last, so both edges of the scale are
    //! drawn inside the box and the pointer on a drawn pixel reads its coordinate.
    double PixelX(float x) const { return (x - scaleLeft_) * pixelSpanX_ / scaleWidth_; }
    double PixelY(float y) const { return (y - scaleTop_) * pixelSpanY_ / scaleHeight_; }
    //! The drawing's pixels, to be written directly; the box shows them once the event loop
    //! comes back.
    Raster PixelsForDrawing();

    //! The image as it is shown: back colour, picture and drawing.
    const QImage &PersistentImage() const { return image_; }

    void SetToolTipText(const std::u16string &text);
    //! Mouse-button state, shift state and the pointer's place in user coordinates.
    using MouseMoveHandler =
        std::function<void(std::int16_t button, std::int16_t shift, float x, float y)>;
    void SetMouseMoveHandler(MouseMoveHandler handler);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    void Clear();

    QImage picture_;
    QImage image_;
    Raster raster_{}; // image_'s size; its pixels are taken afresh for every line
    QColor backColour_;
    QRgb foreColour_ = qRgb(0, 0, 0);
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    double pixelSpanX_ = 1, pixelSpanY_ = 1; // from the first pixel centre to the last, at least 1
    bool repaintPending_ = false;
    MouseMoveHandler mouseMove_;
};

//! A line as a picture box was asked to draw it, for tests that read the drawing back.
struct DrawnLine {
    const PictureBox *box;
    float x1, y1, x2, y2;
    QRgb colour;
};

//! Notes every line drawn, besides drawing it; an empty recorder stops noting.
void SetLineRecorder(std::function<void(const DrawnLine &)> recorder);

} // namespace forms
