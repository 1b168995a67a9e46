/*
 * Works out where the program keeps its files and builds their paths. chooseProgramFolder takes
 * the executable's folder when this process may write there and it is outside /usr; otherwise it
 * takes "alarm" in the user's data folder, found from XDG_DATA_HOME or the home that userHome
 * gives. makeProgramFolder makes that per-user folder through openFolder and fills in any missing
 * alarm.dat and message.dat from the executable's folder, putting any failure into problem. The
 * path helpers join fixed names onto a program folder with inFolder.
 */
#include "core/Paths.h"

#include "core/Folders.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {
// The defaults each per-user program folder starts with; a copy that already exists is never
// overwritten.
const QStringList kCopiedForEachUser = {QStringLiteral("alarm.dat"), QStringLiteral("message.dat")};

bool writable(const QString &folder)
{
    // X_OK on a folder is needed to enter it, so both rights are needed to make a file inside.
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
    return xdgUserFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}
} // namespace

QString userHome()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    passwd entry{};
    passwd *found = nullptr;
    // Room for the entry's strings; where it is too small getpwuid_r fails and the home comes back
    // empty.
    std::vector<char> strings(16384);
    if (::getpwuid_r(::geteuid(), &entry, strings.data(), strings.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}

QString xdgUserFolder(const char *variable, const QString &inHome)
{
    const QString set = qEnvironmentVariable(variable);
    // An empty or relative value falls through to the home folder.
    if (set.startsWith(QLatin1Char('/')))
        return set;
    const QString home = userHome();
    return home.isEmpty() ? QString() : inFolder(home, inHome);
}

QString executableFolder()
{
    // Drops the last component, so "/opt/alarm/bin/alarm" gives "/opt/alarm/bin".
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString ProgramFolder(QString *problem)
{
    return makeProgramFolder(executableFolder(), usersDataFolder(), problem);
}

QString programFolderLocation()
{
    return chooseProgramFolder(executableFolder(), usersDataFolder());
}

QString chooseProgramFolder(const QString &executableFolder, const QString &userDataFolder)
{
    // For example an executable in /usr/bin makes the folder ~/.local/share/alarm, even for root.
    if (writable(executableFolder) && !systemFolder(executableFolder))
        return executableFolder;
    return userDataFolder.isEmpty() ? QString() : inFolder(userDataFolder, QStringLiteral("alarm"));
}

QString makeProgramFolder(const QString &executableFolder, const QString &userDataFolder, QString *problem)
{
    problem->clear();
    const QString folder = chooseProgramFolder(executableFolder, userDataFolder);
    if (folder.isEmpty()) {
        *problem = QCoreApplication::translate(
            "Paths", "Cannot make the settings folder: there is no home folder to keep it in (HOME is "
                     "not set, and the password database names none for this user)");
        return folder;
    }
    // The executable's own folder is used as it is: nothing is made or copied into it.
    if (folder == executableFolder)
        return folder;
    QString why;
    if (!openFolder(folder, Making::Missing, &why).isOpen()) {
        *problem = QCoreApplication::translate("Paths", "Cannot make the settings folder %1: %2").arg(folder, why);
        return folder;
    }
    // A default that cannot be copied shows at start-up, as the settings file that cannot be opened.
    for (const QString &name : kCopiedForEachUser) {
        const QString copy = inFolder(folder, name);
        // A failed copy is skipped quietly; a made copy gets owner read-write and read for all.
        if (!QFileInfo::exists(copy) && QFile::copy(inFolder(executableFolder, name), copy))
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return folder;
}

QString inFolder(const QString &folder, const QString &name)
{
    // Both "/a/" and "/a" with "b" give "/a/b".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString settingsPath(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("alarm.dat"));
}

QString schedulePath(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("schedule.dat"));
}

QString moreAlarmsPath(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("alarms.dat"));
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
    // With neither present the program folder's path is returned, so a later error names that
    // file.
    return QFileInfo::exists(shipped) ? shipped : own;
}

QString helpPath(const QString &programFolder)
{
    return programFile(programFolder, QStringLiteral("alarm.hlp"));
}
