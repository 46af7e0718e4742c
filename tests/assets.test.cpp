/*
 * Checks the embedded circuit picture and the drawn application icon by loading them through Qt
 * and sampling size, alpha and a few pixels. The icon test runs once for each size, 16 and 32.
 */
#include "assets/app_icon.h"

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CircuitPicture, IsEmbeddedAtItsFixedSizeWithoutAlpha) {
    const QImage picture(QStringLiteral(":/circuits.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(482, 407));
    EXPECT_FALSE(picture.hasAlphaChannel());
}

// The margins allow for shades near black, but the pixel must be fully opaque.
bool IsBlack(const QColor &c) {
    return c.alpha() == 255 && c.red() < 50 && c.green() < 50 && c.blue() < 50;
}

bool IsYellow(const QColor &c) {
    return c.alpha() == 255 && c.red() > 200 && c.green() > 180 && c.blue() < 80;
}

class AppIconAtSize : public ::testing::TestWithParam<int> {};

TEST_P(AppIconAtSize, IsABlackRimmedYellowDiamondOnTransparent) {
    const int size = GetParam();
    const QIcon icon = assets::AppIcon();
    // QIcon can shrink a larger pixmap to the size asked for, so without this check a missing 16
    // pixel drawing could pass as a scaled 32.
    ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));

    // The points scale with the size: at 16 the rim is read at (0, 8) and the face at (4, 8), at
    // 32 at (0, 16) and (8, 16).
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "outside the diamond";
    EXPECT_TRUE(IsBlack(image.pixelColor(0, size / 2))) << "the rim at the left tip";
    EXPECT_TRUE(IsYellow(image.pixelColor(size / 4, size / 2))) << "the face left of the arrow";
}

INSTANTIATE_TEST_SUITE_P(BothDrawnSizes, AppIconAtSize, ::testing::Values(16, 32),
                         [](const auto &info) { return "Px" + std::to_string(info.param); });

} // namespace

int main(int argc, char *argv[]) {
    // Icons render through QPixmap, which needs an application object but no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
