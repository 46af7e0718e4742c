#include "form1_fixture.h"

#include "forms/picture_box.h"

#include <QImage>
#include <QtGlobal>

#include <cstdlib>

namespace {

// The mean difference per colour channel between two images of one size, 0 to 255.
double MeanDifference(const QImage &a, const QImage &b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// Run with a device pixel ratio of 1.25, as at 120 dpi: the drawing is scaled on the screen.
TEST_F(Form1Test, AtOneTwentyDotsPerInchTheCircuitDrawingIsResampledSmoothly) {
    ASSERT_EQ(form->devicePixelRatio(), 1.25);
    const QImage shown = form->Picture1->grab().toImage();
    const QSize pixels = shown.size();
    ASSERT_EQ(pixels, QSize(581, 501));
    const QImage cut = form->Picture1->Picture().copy(QRect(QPoint(0, 0), form->Picture1->size()));
    const QImage smooth = cut.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blocky = cut.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const double fromSmooth = MeanDifference(shown, smooth);
    const double fromBlocky = MeanDifference(shown, blocky);
    EXPECT_LT(fromSmooth, fromBlocky / 2)
        << "mean differences from smooth and blocky: " << fromSmooth << " " << fromBlocky;
}

} // namespace
