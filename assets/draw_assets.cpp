// Draws the program's pictures into the directory given as the only argument. The pictures in
// the source tree are this program's output; run it again after changing a drawing.

#include "assets/circuit_picture.h"
#include "assets/road_sign_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[]) {
    // The lettering needs the platform's fonts, which the offscreen platform has without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: draw_assets OUTPUT_DIRECTORY\n", stderr);
        return 2;
    }
    const QDir output(arguments[1]);
    const struct {
        const char *name;
        QImage image;
    } pictures[] = {{"circuits.png", assets::DrawCircuitPicture()},
                    {"icon-32.png", assets::DrawRoadSignIcon(32)},
                    {"icon-16.png", assets::DrawRoadSignIcon(16)}};
    for (const auto &picture : pictures) {
        const QString path = output.filePath(QString::fromLatin1(picture.name));
        if (!picture.image.save(path)) {
            std::fprintf(stderr, "draw_assets: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
