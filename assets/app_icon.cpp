/*
 * Builds an icon from two embedded PNG resources, each registered with its pixel size.
 */
#include "assets/app_icon.h"

#include <QIcon>
#include <QSize>
#include <QString>

namespace assets {

QIcon AppIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icon-32.png"), QSize(32, 32));
    return icon;
}

} // namespace assets
