#include "core/RecordFile.h"

#include <algorithm>
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace RecordFile {
namespace {

// Far more than any field the program writes (a message of 2000 characters, a file path), and little enough
// for a text box to show at once: a field of megabytes is damage, and would take the message box minutes.
constexpr qsizetype kMaxFieldBytes = 64 * 1024;
// A real alarm.dat or message.dat is a few kilobytes; nine fields of the largest size fit with room to spare.
// Reading a larger file whole is what damage or a hostile file would make start-up do (100 MB of short lines
// took gigabytes of memory and most of a minute).
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// Length of the line end starting at `pos` (CR LF or a lone LF), or 0 if none starts there.
int lineEndAt(const QByteArray &bytes, qsizetype pos)
{
    if (pos < bytes.size() && bytes[pos] == '\n')
        return 1;
    if (pos + 1 < bytes.size() && bytes[pos] == '\r' && bytes[pos + 1] == '\n')
        return 2;
    return 0;
}

// Finds where quoted fields close, for one pass through the bytes from front to back.
// The closing quote is the first quote followed by a line end and then by the end of the file or the next
// field's opening quote, so quotes inside a text, even at the end of one of its lines, read back unchanged. The
// one ambiguous case: a text with a line that ends in a quote followed by a line that starts with one (or by a
// final line break, whose closing quote then starts the next line) is split there.
// A file that breaks this rule (hand-edited, with unquoted lines) falls back to the first quote followed by
// a line end or the end of the file; with no such quote the field runs to the end of the file.
class ClosingQuotes {
public:
    explicit ClosingQuotes(const QByteArray &bytes) : m_bytes(bytes) {}

    // The closing quote of the field whose text starts at `start`, or -1 if it has none. Calls must come
    // with `start` growing.
    qsizetype after(qsizetype start)
    {
        // Where the strict rule closes a field does not depend on where the field began, so one search to
        // the end serves every later field: searching again for each field that falls back would take time
        // growing with the square of the file's size (a hostile file of short lines would hang start-up).
        if (!m_searched || (m_strict >= 0 && start > m_strict)) {
            m_strict = -1;
            for (qsizetype q = m_bytes.indexOf('"', start); q >= 0 && m_strict < 0; q = m_bytes.indexOf('"', q + 1))
                if (closesStrictly(q))
                    m_strict = q;
            m_searched = true;
        }
        if (m_strict >= 0)
            return m_strict;
        for (qsizetype q = m_bytes.indexOf('"', start); q >= 0; q = m_bytes.indexOf('"', q + 1))
            if (lineEndAt(m_bytes, q + 1) > 0)
                return q;
        return -1;
    }

private:
    bool closesStrictly(qsizetype q) const
    {
        if (q + 1 == m_bytes.size())
            return true;
        const int end = lineEndAt(m_bytes, q + 1);
        const qsizetype next = q + 1 + end;
        return end > 0 && (next == m_bytes.size() || m_bytes[next] == '"');
    }

    const QByteArray &m_bytes;
    bool m_searched = false;
    qsizetype m_strict = -1; // the strict closing quote found by the last search, -1 for none up to the end
};

QString reason(const QFileDevice &file)
{
    return file.errorString().isEmpty() ? QCoreApplication::translate("RecordFile", "unknown error")
                                        : file.errorString();
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why this process may not do `access` (W_OK, X_OK) to the path, or an empty text when it may.
QString accessProblem(const QString &path, int access)
{
    return ::access(QFile::encodeName(path).constData(), access) == 0 ? QString() : systemError(errno);
}

// Why a save could not be opened: the file itself, its folder, or something else that Qt named.
QString whyNotWritable(const QString &path, const QFileDevice &file)
{
    QFileInfo target(path);
    if (target.exists()) // a symbolic link is written through, and its target's folder is the one that counts
        target.setFile(target.canonicalFilePath());
    const QString folder = target.absolutePath();
    const QString folderProblem = accessProblem(folder, W_OK | X_OK);
    const QString fileProblem = target.exists() ? accessProblem(target.filePath(), W_OK) : QString();
    if (!fileProblem.isEmpty() && !folderProblem.isEmpty())
        return QCoreApplication::translate("RecordFile", "the file cannot be written (%1), nor can its folder %2 (%3)")
            .arg(fileProblem, folder, folderProblem);
    if (!fileProblem.isEmpty())
        return QCoreApplication::translate("RecordFile", "the file cannot be written (%1)").arg(fileProblem);
    if (!folderProblem.isEmpty() && !target.exists())
        return QCoreApplication::translate("RecordFile",
                                           "its folder %1 cannot be written (%2), so the file cannot be made there")
            .arg(folder, folderProblem);
    return reason(file);
}

// Whether the open descriptor is the file at the path itself rather than a temporary file beside it.
bool isOpenAs(int fd, const QString &path)
{
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

QString kindOfFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RecordFile", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RecordFile", "a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RecordFile", "a device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RecordFile", "a socket");
    return QCoreApplication::translate("RecordFile", "a special file");
}

QList<QByteArray> parse(const QByteArray &bytes)
{
    QList<QByteArray> fields;
    ClosingQuotes closingQuotes(bytes);
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        if (bytes[pos] == '"') {
            const qsizetype close = closingQuotes.after(pos + 1);
            if (close < 0) { // unterminated: the rest of the file, less a final line end
                QByteArray text = bytes.mid(pos + 1);
                if (text.endsWith("\r\n"))
                    text.chop(2);
                else if (text.endsWith('\n'))
                    text.chop(1);
                fields << text;
                break;
            }
            fields << bytes.mid(pos + 1, close - pos - 1);
            pos = close + 1 + lineEndAt(bytes, close + 1);
        } else { // an unquoted line is read whole
            qsizetype nl = bytes.indexOf('\n', pos);
            if (nl < 0)
                nl = bytes.size();
            QByteArray line = bytes.mid(pos, nl - pos);
            if (line.endsWith('\r'))
                line.chop(1);
            fields << line;
            pos = nl + 1;
        }
    }
    return fields;
}

QByteArray serialize(const QList<QByteArray> &fields)
{
    QByteArray bytes;
    for (const QByteArray &field : fields)
        bytes += '"' + field + "\"\r\n";
    return bytes;
}

FileBytes readRegularFile(const QString &path, qint64 maxBytes)
{
    // Opening without O_NONBLOCK would wait for a writer of a named pipe for ever; checking the kind of file on
    // the open descriptor leaves no moment in which the path could be swapped for another file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {FileBytes::CannotOpen, {}, systemError(errno)};
    QFile file;
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {FileBytes::CannotRead, {}, systemError(errno)};
    if (!S_ISREG(status.st_mode)) {
        return {
            FileBytes::CannotRead,
            {},
            QCoreApplication::translate("RecordFile", "it is %1, not a regular file").arg(kindOfFile(status.st_mode))};
    }
    const auto tooLarge = [maxBytes](qint64 size) {
        return FileBytes{FileBytes::CannotRead,
                         {},
                         QCoreApplication::translate("RecordFile", "it is %1 bytes long, more than the %2 it may hold")
                             .arg(QString::number(size), QString::number(maxBytes))};
    };
    if (status.st_size > maxBytes)
        return tooLarge(status.st_size);
    // One byte more than allowed tells a file that grew since it was looked at.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {FileBytes::CannotRead, {}, reason(file)};
    if (bytes.size() > maxBytes)
        return tooLarge(bytes.size());
    return {FileBytes::Read, bytes, {}};
}

bool read(const QString &path, int count, QList<QByteArray> *fields, QString *error, int optionalCount)
{
    const FileBytes file = readRegularFile(path, kMaxFileBytes);
    if (file.status != FileBytes::Read) {
        *error =
            (file.status == FileBytes::CannotOpen ? QCoreApplication::translate("RecordFile", "Cannot open %1: %2")
                                                  : QCoreApplication::translate("RecordFile", "Cannot read %1: %2"))
                .arg(path, file.reason);
        return false;
    }
    const QByteArray &bytes = file.bytes;
    QList<QByteArray> found = parse(bytes);
    if (found.size() < count) {
        *error = QCoreApplication::translate("RecordFile", "Cannot read %1: it holds %2 of the %3 fields expected.")
                     .arg(path, QString::number(found.size()), QString::number(count));
        return false;
    }
    found.resize(std::min<qsizetype>(found.size(), count + optionalCount));
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (found[i].size() > kMaxFieldBytes) {
            *error = QCoreApplication::translate(
                         "RecordFile", "Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.")
                         .arg(path, QString::number(i + 1), QString::number(found[i].size()),
                              QString::number(kMaxFieldBytes));
            return false;
        }
    }
    *fields = found;
    return true;
}

bool write(const QString &path, const QList<QByteArray> &fields, QString *error)
{
    QSaveFile file(path);
    // Writing makes the file anew. Where the folder takes no new file but the file itself may be written (a
    // program folder of another user's, with alarm.dat open to all), it is truncated and written in place, and a
    // write that fails part of the way then leaves it cut off; elsewhere the atomic replacement keeps the old file.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QCoreApplication::translate("RecordFile", "Cannot write %1: %2").arg(path, whyNotWritable(path, file));
        return false;
    }
    const bool inPlace = isOpenAs(file.handle(), path);
    const QByteArray bytes = serialize(fields);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    // When the disk fills part of the way through, Qt may take the bytes it did write for success, and its
    // error, if any, names no reason: the size on disk tells. A cut-off temporary file is thrown away with `file`.
    if (file.size() != bytes.size()) {
        const QString cutOff =
            inPlace ? QCoreApplication::translate(
                          "RecordFile", "; its folder cannot be written, so it was written in place and is now cut off")
                    : QString();
        *error = QCoreApplication::translate(
                     "RecordFile", "Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)%4")
                     .arg(path, QString::number(file.size()), QString::number(bytes.size()), cutOff);
        return false;
    }
    if (!written || !file.commit()) {
        *error = QCoreApplication::translate("RecordFile", "Cannot write %1: %2").arg(path, reason(file));
        return false;
    }
    return true;
}

void removeStaleTemporaries(const QString &path)
{
    const QFileInfo target(path);
    const QRegularExpression temporaryName(QStringLiteral("^%1\\.(?=[A-Za-z]*[a-z])(?=[A-Za-z]*[A-Z])[A-Za-z]{6}$")
                                               .arg(QRegularExpression::escape(target.fileName())));
    const QDir folder = target.absoluteDir();
    // Symbolic links are never followed: only the temporary files themselves are removed.
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (entry.isFile() && !entry.isSymLink() && temporaryName.match(entry.fileName()).hasMatch())
            QFile::remove(entry.filePath());
    }
}

} // namespace RecordFile
