#pragma once
// message.dat: the five standard messages, a quoted-line record file of exactly five fields (core/RecordFile.h).
// Nothing is kept between uses: each window reads the file when it loads, and the editor writes it.

#include <QString>
#include <QStringList>

constexpr int kStandardMessageCount = 5;
constexpr int kStandardMessageLength = 40; // characters a user may type into one message in the editor

// Reads the five texts in file order, decoded for display (UTF-8, or Windows-1252 where the bytes are not
// UTF-8). A file that cannot be read or holds fewer than five fields is reported and ends the program.
QStringList loadStandardMessages(const QString &path);

// Writes the five texts, in order, as UTF-8, replacing the file atomically. A failed write is reported and
// ends the program.
void saveStandardMessages(const QString &path, const QStringList &texts);
