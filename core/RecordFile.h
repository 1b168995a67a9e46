#pragma once
// The quoted-line record file that holds the settings (alarm.dat) and the standard messages (message.dat):
// one field per line, each written as a double quote, the field's bytes unchanged, a double quote and CR LF.

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

namespace RecordFile {

// Every field found in the bytes of a record file, in order.
QList<QByteArray> parse(const QByteArray &bytes);

// The bytes of a record file holding the fields.
QByteArray serialize(const QList<QByteArray> &fields);

// Reads the first `count` fields of the file, and up to `optionalCount` more where the file holds them. On failure (also when it is not a regular file, is larger than
// 1 MiB, or one of the fields is longer than 64 KiB) returns false and sets `error` to a sentence that names the
// file and the reason.
bool read(const QString &path, int count, QList<QByteArray> *fields, QString *error, int optionalCount = 0);

// Writes the file anew with the fields. Where its folder takes new files the file is replaced atomically: either
// the whole new file is in place afterwards or the old one is untouched. Where only the file itself may be
// written, it is truncated and written in place. On failure returns false and sets `error` to a sentence that
// starts "Cannot write <path>: " and says whether the file, its folder or the disk was the obstacle.
bool write(const QString &path, const QList<QByteArray> &fields, QString *error);

// Removes what a save killed before its rename left beside the file: regular files named like the save's
// temporary files, "<file name>.XXXXXX" (six letters, mixed case as the random ones are, so that a name such as
// "alarm.dat.backup" is kept). Anything it cannot remove is left alone.
void removeStaleTemporaries(const QString &path);

// A whole file's bytes, or why they could not be had.
struct FileBytes {
    enum Status { Read, CannotOpen, CannotRead };
    Status status = Read;
    QByteArray bytes;
    QString reason; // for CannotOpen and CannotRead: why, to follow "Cannot open <path>: " or "Cannot read <path>: "
};

// What a file that is not a regular one is, as a message names it: "a folder", "a named pipe", "a device"...
QString kindOfFile(mode_t mode);

// Reads a regular file of at most `maxBytes` bytes. Never blocks: a named pipe or a device (also behind a
// symbolic link) is refused as "not a regular file" without waiting for it, a larger file as too large.
FileBytes readRegularFile(const QString &path, qint64 maxBytes);

} // namespace RecordFile
