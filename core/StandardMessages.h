#pragma once
// message.dat: the five standard messages, a quoted-line record file of exactly five fields (core/RecordFile.h).
// Nothing is kept between uses: each window reads the file when it loads, and the editor writes it.

#include "core/Services.h"

#include <QString>
#include <QStringList>

#include <optional>

constexpr int kStandardMessageCount = 5;
constexpr int kStandardMessageLength = 40; // characters a user may type into one message in the editor

class StandardMessagesFile {
public:
    StandardMessagesFile(QString path, FileErrors &errors);

    const QString &path() const { return m_path; }

    // The five texts in file order, decoded for display (UTF-8, or Windows-1252 where the bytes are not UTF-8);
    // or nothing, once a file that cannot be read or holds fewer than five fields has been reported.
    std::optional<QStringList> load() const;

    // Writes the five texts, in order, as UTF-8, replacing the file; a failed write is reported. Returns
    // whether the file was written.
    bool save(const QStringList &texts) const;

private:
    QString m_path;
    FileErrors &m_errors;
};
