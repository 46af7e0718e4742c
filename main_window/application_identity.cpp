/*
 * Uses QCoreApplication's static setters, so no application object has to exist yet.
 */
#include "main_window/application_identity.h"

#include <QCoreApplication>
#include <QString>

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Vorelant1"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
}
