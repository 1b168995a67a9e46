#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {
const QStringList kCopiedForEachUser = {QStringLiteral("alarm.dat"), QStringLiteral("message.dat")};

bool writable(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

// /usr holds what the system's packages install, shared and read-only by rule: even root, who may write there,
// keeps the settings in a folder of its own, where an upgrade of the package cannot overwrite them.
bool systemFolder(const QString &folder)
{
    return folder == QLatin1String("/usr") || folder.startsWith(QLatin1String("/usr/"));
}

QString usersDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
} // namespace

QString executableFolder()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString ProgramFolder()
{
    return makeProgramFolder(executableFolder(), usersDataFolder());
}

QString programFolderLocation()
{
    return chooseProgramFolder(executableFolder(), usersDataFolder());
}

QString chooseProgramFolder(const QString &executableFolder, const QString &userDataFolder)
{
    return writable(executableFolder) && !systemFolder(executableFolder)
               ? executableFolder
               : inFolder(userDataFolder, QStringLiteral("alarm"));
}

QString makeProgramFolder(const QString &executableFolder, const QString &userDataFolder)
{
    const QString folder = chooseProgramFolder(executableFolder, userDataFolder);
    if (folder == executableFolder)
        return folder;
    // What cannot be made or copied here shows at start-up, as the settings file that cannot be opened.
    QDir().mkpath(folder);
    for (const QString &name : kCopiedForEachUser) {
        const QString copy = inFolder(folder, name);
        if (!QFileInfo::exists(copy) && QFile::copy(inFolder(executableFolder, name), copy))
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return folder;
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

QString programFile(const QString &programFolder, const QString &name)
{
    const QString own = inFolder(programFolder, name);
    if (QFileInfo::exists(own))
        return own;
    const QString shipped = inFolder(executableFolder(), name);
    return QFileInfo::exists(shipped) ? shipped : own;
}

QString helpPath(const QString &programFolder)
{
    return programFile(programFolder, QStringLiteral("alarm.hlp"));
}
