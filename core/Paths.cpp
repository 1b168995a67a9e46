#include "core/Paths.h"

#include <QFileInfo>

QString ProgramFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString inFolder(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString settingsPath(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("alarm.dat"));
}

QString messagesPath(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("message.dat"));
}

QString helpPath(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("alarm.hlp"));
}
