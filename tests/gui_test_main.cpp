// The GUI tests drive the real windows on Qt's offscreen platform, so they need no display.
#include "main_window/application_identity.h"
#include "main_window/fault_text.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    SetApplicationIdentity();
    UseFaultTexts();
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
