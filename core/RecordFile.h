#pragma once
// The quoted-line record file that holds the settings (alarm.dat) and the standard messages (message.dat):
// one field per line, each written as a double quote, the field's bytes unchanged, a double quote and CR LF.

#include <QByteArray>
#include <QList>
#include <QString>

namespace RecordFile {

// Every field found in the bytes of a record file, in order.
QList<QByteArray> parse(const QByteArray &bytes);

// The bytes of a record file holding the fields.
QByteArray serialize(const QList<QByteArray> &fields);

// Reads the first `count` fields of the file. On failure (also when one of them is longer than 64 KiB) returns
// false and sets `error` to a sentence that names the file and the reason.
bool read(const QString &path, int count, QList<QByteArray> *fields, QString *error);

// Replaces the file atomically with the fields: either the whole new file is in place afterwards or the old
// one is untouched. On failure returns false and sets `error` to a sentence that names the file and the reason.
bool write(const QString &path, const QList<QByteArray> &fields, QString *error);

} // namespace RecordFile
