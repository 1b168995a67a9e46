#include "platform/Autostart.h"

#include "core/Folders.h"
#include "core/Paths.h"
#include "core/RecordFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
const QString kLauncherTail = QStringLiteral("/bin/alarm");
const QString kProgramTail = QStringLiteral("/lib/alarm/alarm");
const QString kLinkFolder = QStringLiteral("alarm-autostart");
const QString kLinkName = QStringLiteral("alarm");

// A real entry is a few kilobytes, one with every translation of a desktop's tens; more is no entry.
constexpr qint64 kMaxEntryBytes = 1024 * 1024;

// Whether the entry says the session must not start it, as GLib reads a desktop entry: in its [Desktop Entry]
// group, Hidden is true, or X-GNOME-Autostart-enabled (GNOME's switch) is false. Keys as written, in that case;
// spaces around the = and the value do not count, and true and false may also be written 1 and 0. A key given
// twice counts if either says so.
bool isTurnedOff(const QByteArray &entry)
{
    bool inEntryGroup = false;
    for (const QByteArray &rawLine : entry.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inEntryGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inEntryGroup || line.startsWith('#') || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && (value == "true" || value == "1")) ||
            (key == "X-GNOME-Autostart-enabled" && (value == "false" || value == "0")))
            return true;
    }
    return false;
}

// What is at the entry's name.
struct ExistingEntry {
    enum State {
        None,        // nothing
        Replaceable, // an entry that the session starts, or a link: the program's to replace and to remove
        TurnedOff,   // an entry that the user turned off: left as it is
        NotAnEntry,  // a folder, a named pipe, a device: left as it is
        Unreadable,  // cannot be looked at, so it is left as it is
    };
    State state = None;
    QByteArray bytes;
    QString reason; // for NotAnEntry and Unreadable
};

// Looks at the entry's name in the open folder without waiting for it (a named pipe without a writer would
// wait for ever) and without following a link, which the program replaces and never writes through.
ExistingEntry lookAtEntry(int folder)
{
    const int fd = ::openat(folder, QFile::encodeName(kAutostartFileName).constData(),
                            O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        if (errno == ELOOP)
            return {ExistingEntry::Replaceable, {}, {}};
        return {ExistingEntry::Unreadable, {}, systemReason(errno)};
    }
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {ExistingEntry::Unreadable, {}, systemReason(errno)};
    if (!S_ISREG(status.st_mode))
        return {ExistingEntry::NotAnEntry,
                {},
                QCoreApplication::translate("Autostart", "it is %1, not a regular file")
                    .arg(RecordFile::kindOfFile(status.st_mode))};
    // One byte more than allowed tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(kMaxEntryBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {ExistingEntry::Unreadable, {}, file.errorString()};
    if (bytes.size() > kMaxEntryBytes)
        return {ExistingEntry::Unreadable,
                {},
                QCoreApplication::translate("Autostart", "it is longer than %1 bytes").arg(kMaxEntryBytes)};
    return {isTurnedOff(bytes) ? ExistingEntry::TurnedOff : ExistingEntry::Replaceable, bytes, {}};
}

// Puts a new file or link at the name in the open folder: `make` makes it under a temporary name beside the name
// (giving 0, or the errno of its failure, having removed what it made), and the rename puts it in place at once,
// replacing what was there; a link there is replaced, never followed. Gives the reason it could not.
QString replaceInFolder(int folder, const QString &name, const std::function<int(const char *temporary)> &make)
{
    constexpr int kAttempts = 16; // a name taken by chance sixteen times over is a folder that something fills
    int error = EEXIST;
    for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
        QByteArray temporary = '.' + QFile::encodeName(name) + '.';
        for (int letter = 0; letter < 6; ++letter)
            temporary += char('a' + QRandomGenerator::global()->bounded(26));
        error = make(temporary.constData());
        if (error == 0) {
            if (::renameat(folder, temporary.constData(), folder, QFile::encodeName(name).constData()) == 0)
                return {};
            error = errno;
            ::unlinkat(folder, temporary.constData(), 0);
        }
    }
    return systemReason(error);
}

// A new file with the bytes, made in the open folder under the name, or the errno of the failure.
int makeFile(int folder, const char *name, const QByteArray &bytes)
{
    const int fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int error = 0;
    for (qsizetype written = 0; written < bytes.size() && error == 0;) {
        const ssize_t part = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (part >= 0)
            written += part;
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::unlinkat(folder, name, 0);
    return error;
}

// The folder of a path in it.
QString folderOf(const QString &path)
{
    return QFileInfo(path).path();
}
} // namespace

QString autostartEntryPath()
{
    const QString config = xdgUserFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
    return config.isEmpty() ? QString() : inFolder(inFolder(config, QStringLiteral("autostart")), kAutostartFileName);
}

QString autostartLinkPath()
{
    const QString state = xdgUserFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    return state.isEmpty() ? QString() : inFolder(inFolder(state, kLinkFolder), kLinkName);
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

std::optional<QString> execArgument(const QString &path)
{
    // Escapes are what launchers disagree on: GLib halves %% before it looks for the program, systemd's generator
    // does not undo the value's backslashes before the Exec key's own; and a name that is not UTF-8 is no text at
    // all. Quoted, every other character is taken as it is.
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::ReplacementCharacter || c == u'"' || c == u'`' ||
            c == u'$' || c == u'\\' || c == u'%')
            return std::nullopt;
    }
    return u'"' + path + u'"';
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

bool XdgAutostart::turnedOffByUser() const
{
    const QString path = autostartEntryPath();
    if (path.isEmpty())
        return false;
    QString problem;
    const Descriptor folder = openFolder(folderOf(path), Making::None, &problem);
    return folder.isOpen() && lookAtEntry(folder.get()).state == ExistingEntry::TurnedOff;
}

std::optional<QString> XdgAutostart::programInEntry(QString *problem) const
{
    if (execArgument(m_program))
        return m_program;
    if (m_program.contains(QChar::ReplacementCharacter)) {
        *problem = QCoreApplication::translate("Autostart",
                                               "the program's path %1 is not UTF-8, which a desktop entry cannot hold")
                       .arg(m_program);
        return std::nullopt;
    }
    const QString link = autostartLinkPath();
    if (!execArgument(link)) {
        *problem =
            QCoreApplication::translate(
                "Autostart", "the program's path %1 holds a character that not every launcher takes as written (%, \\, "
                             "\", `, $ or a control character), and so does the path of a link to it, %2")
                .arg(m_program, link);
        return std::nullopt;
    }
    const QString folderPath = folderOf(link);
    const Descriptor folder = openFolder(folderPath, Making::Missing, problem);
    if (!folder.isOpen() || !(*problem = anotherUsersFolder(folder.get(), QFile::encodeName(folderPath))).isEmpty()) {
        *problem =
            QCoreApplication::translate(
                "Autostart", "cannot make the link %1 to the program, whose path holds a character that not every "
                             "launcher takes as written: %2")
                .arg(link, *problem);
        return std::nullopt;
    }
    const QByteArray target = QFile::encodeName(m_program);
    QByteArray found(target.size() + 1, '\0');
    if (::readlinkat(folder.get(), QFile::encodeName(kLinkName).constData(), found.data(), size_t(found.size())) ==
            target.size() &&
        found.startsWith(target))
        return link; // made before
    if (const QString reason =
            replaceInFolder(folder.get(), kLinkName,
                            [&](const char *temporary) {
                                return ::symlinkat(target.constData(), folder.get(), temporary) == 0 ? 0 : errno;
                            });
        !reason.isEmpty()) {
        *problem =
            QCoreApplication::translate(
                "Autostart", "cannot make the link %1 to the program, whose path holds a character that not every "
                             "launcher takes as written: %2")
                .arg(link, reason);
        return std::nullopt;
    }
    return link;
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
    const QString folderPath = folderOf(path);
    QString problem;
    const Descriptor folder = openFolder(folderPath, Making::Missing, &problem);
    if (!folder.isOpen())
        return cannot.arg(path, problem);
    if (problem = anotherUsersFolder(folder.get(), QFile::encodeName(folderPath)); !problem.isEmpty())
        return cannot.arg(path, problem);
    const ExistingEntry existing = lookAtEntry(folder.get());
    if (existing.state == ExistingEntry::TurnedOff)
        return {}; // the user's word, kept
    if (existing.state == ExistingEntry::NotAnEntry || existing.state == ExistingEntry::Unreadable)
        return cannot.arg(path, existing.reason);
    const std::optional<QString> program = programInEntry(&problem);
    if (!program)
        return cannot.arg(path, problem);
    const QByteArray entry = autostartEntry(*program).value();
    if (existing.state == ExistingEntry::Replaceable && existing.bytes == entry)
        return {}; // written before: left as it is
    if (const QString reason =
            replaceInFolder(folder.get(), kAutostartFileName,
                            [&](const char *temporary) { return makeFile(folder.get(), temporary, entry); });
        !reason.isEmpty())
        return cannot.arg(path, reason);
    return {};
}

QString XdgAutostart::removeEntry(const QString &path)
{
    const QString cannot = QCoreApplication::translate(
        "Autostart", "Cannot remove %1: %2. Alarm may start by itself with the session although no alarm is set.");
    const QString folderPath = folderOf(path);
    QString problem;
    const Descriptor folder = openFolder(folderPath, Making::None, &problem);
    if (!folder.isOpen())
        return problem.isEmpty() ? QString() : cannot.arg(path, problem);
    const ExistingEntry existing = lookAtEntry(folder.get());
    if (existing.state == ExistingEntry::Unreadable)
        return cannot.arg(path, existing.reason);
    if (existing.state != ExistingEntry::Replaceable)
        return {}; // none, the user's own turned off, or nothing the session starts
    if (problem = anotherUsersFolder(folder.get(), QFile::encodeName(folderPath)); !problem.isEmpty())
        return cannot.arg(path, problem);
    if (::unlinkat(folder.get(), QFile::encodeName(kAutostartFileName).constData(), 0) == 0 || errno == ENOENT)
        return {};
    return cannot.arg(path, systemReason(errno));
}
