#include "forms/picture_box.h"

#include "forms/event_boundary.h"
#include "forms/focus_mark.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace forms {

namespace {

std::function<void(const DrawnLine &)> &Recorder() {
    static std::function<void(const DrawnLine &)> recorder;
    return recorder;
}

// The event's button and shift states as the toolkit codes them: 1 left, 2 right, 4 middle;
// 1 shift, 2 control, 4 alt.
std::int16_t ButtonState(Qt::MouseButtons buttons) {
    return static_cast<std::int16_t>((buttons & Qt::LeftButton ? 1 : 0) |
                                     (buttons & Qt::RightButton ? 2 : 0) |
                                     (buttons & Qt::MiddleButton ? 4 : 0));
}

std::int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                                     (modifiers & Qt::ControlModifier ? 2 : 0) |
                                     (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent), backColour_(palette().color(QPalette::Button)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const QImage &picture) {
    picture_ = picture;
    Clear();
}

void PictureBox::SetBackColor(const QColor &colour) {
    backColour_ = colour;
    Clear();
}

void PictureBox::Clear() {
    image_ = QImage(size(), QImage::Format_RGB32);
    image_.fill(backColour_);
    raster_ = {nullptr, image_.width(), image_.height(), image_.bytesPerLine() / 4};
    if (!picture_.isNull()) {
        QPainter painter(&image_);
        painter.drawImage(0, 0, picture_);
    }
    update();
}

void PictureBox::resizeEvent(QResizeEvent *) {
    if (image_.size() != size())
        Clear();
}

void PictureBox::paintEvent(QPaintEvent *) {
    repaintPending_ = false;
    QPainter painter(this);
    // Above 96 dpi the image is scaled up to the screen's pixels: resampled smoothly, its strokes
    // keep an even weight. At 96 dpi it is copied pixel for pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, image_);
    if (hasFocus())
        DrawFocusMark(painter, rect().adjusted(4, 4, -4, -4), QColor(foreColour_));
}

void PictureBox::Scale(float left, float top, float right, float bottom) {
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = double(right) - left;
    scaleHeight_ = double(bottom) - top;
    pixelSpanX_ = std::max(width() - 1, 1);
    pixelSpanY_ = std::max(height() - 1, 1);
}

std::int64_t PictureBox::PixelColumn(float x) const { return NearestPixel(PixelX(x)); }

void PictureBox::Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, foreColour_); }

void PictureBox::Line(float x1, float y1, float x2, float y2, QRgb colour) {
    RasterizeLine(PixelsForDrawing(), PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), colour);
    if (Recorder())
        Recorder()({this, x1, y1, x2, y2, colour});
}

Raster PictureBox::PixelsForDrawing() {
    // bits() each time: it detaches the image from any copy taken of it since the last drawing.
    // A detaching copy that cannot be allocated leaves a null image, with no pixels to draw on.
    raster_.bits = reinterpret_cast<QRgb *>(image_.bits());
    if (raster_.bits == nullptr)
        return {};
    // One repaint shows however much is drawn before the event loop comes back.
    if (!repaintPending_) {
        repaintPending_ = true;
        update();
    }
    return raster_;
}

void PictureBox::SetToolTipText(const std::u16string &text) {
    setToolTip(QString::fromStdU16String(text));
}

void PictureBox::SetMouseMoveHandler(MouseMoveHandler handler) {
    mouseMove_ = std::move(handler);
    setMouseTracking(static_cast<bool>(mouseMove_));
}

void PictureBox::mouseMoveEvent(QMouseEvent *event) {
    if (!mouseMove_)
        return;
    const QPointF at = event->position();
    const auto x = static_cast<float>(scaleLeft_ + at.x() * scaleWidth_ / pixelSpanX_);
    const auto y = static_cast<float>(scaleTop_ + at.y() * scaleHeight_ / pixelSpanY_);
    RunEventHandlerSilently(
        [&] { mouseMove_(ButtonState(event->buttons()), ShiftState(event->modifiers()), x, y); });
    // A read-out follows the pointer, so its tip is shown where the pointer is now. A tip keeps its
    // place while its text stays the same, unless the pointer leaves the tip's rectangle: that
    // rectangle is the pointer's pixel, so the same tip moves on without being shown anew.
    if (!toolTip().isEmpty())
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this,
                           QRect(at.toPoint(), QSize(1, 1)));
}

void SetLineRecorder(std::function<void(const DrawnLine &)> recorder) {
    Recorder() = std::move(recorder);
}

} // namespace forms
