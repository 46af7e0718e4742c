#include "assets/road_sign_icon.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <stdexcept>

namespace assets {

namespace {

// Hard-edged, in two colours, as on the small icons of old desktops: every shape is whole
// pixels, so the diamond's edges are clean staircases at both sizes.
const QColor SignYellow{255, 255, 0};
const QColor SignBlack{0, 0, 0};

struct IconLayout {
    int rim;       // pixels of black at each end of every row of the diamond
    QRect stem;    // the arrow's rising part
    QRect bar;     // the part that turns right
    int headX;     // the column of the head's base, just right of the bar
    int headExtra; // rows by which the head's base overhangs the bar above and below
};

IconLayout LayoutFor(int size) {
    switch (size) {
    case 32:
        return {3, QRect(10, 15, 4, 8), QRect(10, 11, 8, 4), 18, 3};
    case 16:
        return {1, QRect(5, 8, 2, 4), QRect(5, 6, 4, 2), 9, 2};
    }
    throw std::invalid_argument("the icon is drawn at 16 or 32 pixels only");
}

// Row y of a diamond filling the image spans, in its upper half, the 2(y + 1) middle pixels;
// `inset` pixels come off each end.
void FillDiamond(QPainter &p, int size, int inset, const QColor &colour) {
    const int half = size / 2;
    for (int y = 0; y < size; ++y) {
        const int fromCentre = y < half ? half - 1 - y : y - half;
        const int width = 2 * (half - fromCentre) - 2 * inset;
        if (width > 0)
            p.fillRect(QRect(half - width / 2, y, width, 1), colour);
    }
}

// A head pointing right: each column one pixel shorter at both ends than the one before.
void FillHead(QPainter &p, const IconLayout &layout) {
    int top = layout.bar.top() - layout.headExtra;
    int bottom = layout.bar.bottom() + layout.headExtra;
    for (int x = layout.headX; top <= bottom; ++x, ++top, --bottom)
        p.fillRect(QRect(x, top, 1, bottom - top + 1), SignBlack);
}

} // namespace

QImage DrawRoadSignIcon(int size) {
    const IconLayout layout = LayoutFor(size);
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    FillDiamond(p, size, 0, SignBlack);
    FillDiamond(p, size, layout.rim, SignYellow);
    p.fillRect(layout.stem, SignBlack);
    p.fillRect(layout.bar, SignBlack);
    FillHead(p, layout);
    return image;
}

} // namespace assets
