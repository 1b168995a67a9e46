#include "platform/Autostart.h"

#include "core/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kLauncherTail = QStringLiteral("/bin/alarm");
const QString kProgramTail = QStringLiteral("/lib/alarm/alarm");

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Text as a string value of a desktop entry: a backslash, newline, tab and carriage return by their escapes.
// Nothing for another control character, which a value cannot hold.
std::optional<QString> escapedValue(const QString &text)
{
    QString value;
    value.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            value += QLatin1String("\\\\");
            break;
        case u'\n':
            value += QLatin1String("\\n");
            break;
        case u'\t':
            value += QLatin1String("\\t");
            break;
        case u'\r':
            value += QLatin1String("\\r");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return std::nullopt;
            value += c;
        }
    }
    return value;
}

// Makes the folder and each missing one above it, a new one with mode 0700 as the XDG rules ask. Gives the reason
// it could not, or nothing.
QString makeFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return systemReason(errno);
        if (slash < 0)
            return {};
    }
}
} // namespace

QString autostartEntryPath()
{
    const QString config = xdgUserFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    return config.isEmpty() ? QString() : inFolder(inFolder(config, QStringLiteral("autostart")), kAutostartFileName);
}

QString launcherBeside(const QString &executable)
{
    if (!executable.endsWith(kProgramTail))
        return {};
    return executable.chopped(kProgramTail.size()) + kLauncherTail;
}

QString chooseAutostartProgram(const QString &executable, const QString &launcherTarget)
{
    const QString launcher = launcherBeside(executable);
    return !launcher.isEmpty() && launcherTarget == executable ? launcher : executable;
}

QString autostartProgram()
{
    const QString running = QCoreApplication::applicationFilePath();
    const QString resolved = QFileInfo(running).canonicalFilePath();
    const QString executable = resolved.isEmpty() ? running : resolved;
    const QString launcher = launcherBeside(executable);
    return chooseAutostartProgram(executable, launcher.isEmpty() ? QString() : QFileInfo(launcher).canonicalFilePath());
}

std::optional<QString> execArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c == u'%' ? QStringLiteral("%%") : QString(c);
    }
    quoted += u'"';
    return escapedValue(quoted);
}

std::optional<QByteArray> autostartEntry(const QString &program)
{
    const std::optional<QString> command = execArgument(program);
    if (!command)
        return std::nullopt;
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Alarm\n"
                          "Comment=Starts Alarm with your session while an alarm is set\n"
                          "Exec=%1 %2\n"
                          "Icon=net.halvane.Alarm\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(*command, kAutostartOption)
        .toUtf8();
}

XdgAutostart::XdgAutostart(QString program, std::function<void(const QString &)> say)
    : m_program(std::move(program)), m_say(std::move(say))
{
}

void XdgAutostart::sayOnStandardError(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

void XdgAutostart::followAlarm(bool alarmSet)
{
    const QString path = autostartEntryPath();
    QString problem;
    if (alarmSet)
        problem = writeEntry(path);
    else if (!path.isEmpty())
        problem = removeEntry(path);
    if (problem.isEmpty() || m_told)
        return;
    m_told = true;
    m_say(QStringLiteral("alarm: ") + problem);
}

QString XdgAutostart::writeEntry(const QString &path) const
{
    const QString notStarted =
        QCoreApplication::translate("Autostart", "Alarm will not start by itself with the session.");
    if (path.isEmpty())
        return QCoreApplication::translate(
                   "Autostart", "Cannot write the autostart entry: there is no home folder to keep it in. ") +
               notStarted;
    const QString cannot = QCoreApplication::translate("Autostart", "Cannot write %1: %2. ") + notStarted;
    const std::optional<QByteArray> entry = autostartEntry(m_program);
    if (!entry)
        return cannot.arg(path,
                          QCoreApplication::translate(
                              "Autostart", "the program's path %1 holds a character that a desktop entry cannot hold")
                              .arg(m_program));
    {
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.size() == entry->size() && existing.readAll() == *entry)
            return {}; // written before: left as it is
    }
    if (const QString reason = makeFolder(QFileInfo(path).path()); !reason.isEmpty())
        return cannot.arg(path, reason);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*entry) != entry->size() || !file.commit())
        return cannot.arg(path, file.errorString());
    return {};
}

QString XdgAutostart::removeEntry(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return {};
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR)
        return {}; // there is none
    return QCoreApplication::translate(
               "Autostart", "Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is "
                            "set.")
        .arg(path, systemReason(error));
}
