#include "platform/FatalError.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

void reportFileErrorAndExit(const QString &message)
{
    std::fprintf(stderr, "alarm: %s\n", qUtf8Printable(message));
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QMessageBox::critical(nullptr, QStringLiteral("Alarm"), message);
    std::exit(1);
}
