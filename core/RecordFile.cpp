#include "core/RecordFile.h"

#include <QFile>
#include <QSaveFile>

namespace RecordFile {
namespace {

// Far more than any field the program writes (a message of 2000 characters, a file path), and little enough
// for a text box to show at once: a field of megabytes is damage, and would take the message box minutes.
constexpr qsizetype kMaxFieldBytes = 64 * 1024;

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
    return file.errorString().isEmpty() ? QStringLiteral("unknown error") : file.errorString();
}

} // namespace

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

bool read(const QString &path, int count, QList<QByteArray> *fields, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Cannot open %1: %2").arg(path, reason(file));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("Cannot read %1: %2").arg(path, reason(file));
        return false;
    }
    file.close();
    QList<QByteArray> found = parse(bytes);
    if (found.size() < count) {
        *error = QStringLiteral("Cannot read %1: it holds %2 of the %3 fields expected.")
                     .arg(path).arg(found.size()).arg(count);
        return false;
    }
    found.resize(count);
    for (qsizetype i = 0; i < count; ++i) {
        if (found[i].size() > kMaxFieldBytes) {
            *error = QStringLiteral("Cannot read %1: field %2 is %3 bytes long, more than the %4 a field may hold.")
                         .arg(path).arg(i + 1).arg(found[i].size()).arg(kMaxFieldBytes);
            return false;
        }
    }
    *fields = found;
    return true;
}

bool write(const QString &path, const QList<QByteArray> &fields, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = serialize(fields);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    // When the disk fills part of the way through, Qt may take the bytes it did write for success, and its
    // error, if any, names no reason: the size on disk tells. The cut-off file is thrown away with `file`.
    if (file.isOpen() && file.size() != bytes.size()) {
        *error = QStringLiteral("Cannot write %1: only %2 of its %3 bytes could be written (is the disk full?)")
                     .arg(path).arg(file.size()).arg(bytes.size());
        return false;
    }
    if (!written || !file.commit()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(path, reason(file));
        return false;
    }
    return true;
}

} // namespace RecordFile
