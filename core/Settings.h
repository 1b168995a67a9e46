#pragma once
// alarm.dat: the nine settings, read at start-up and written on every save.

#include "core/Services.h"
#include "core/SharedState.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct AlarmSettings {
    QByteArray headField;
    QByteArray hour;    // the hour box's text, as stored
    QByteArray minute;  // the minute box's text, as stored
    QByteArray message; // the message box's text, as stored
    FileFlag<bool> alarmSet = false;
    AlarmSound sound;
    FileFlag<RepeatMode> repeatMode = RepeatMode::Once;
    FileFlag<bool> showInformation = true;
    // The ninth field, the trailer, is read and thrown away, and always written empty.
};

namespace SettingsFile {

constexpr int kFieldCount = 9;

// Reads fields 1 to 9. On failure returns false with `error` naming the file and the reason.
bool read(const QString &path, AlarmSettings *settings, QString *error);

// The nine fields as the file holds them, in order.
QList<QByteArray> fields(const AlarmSettings &settings);
// The settings the first nine of the fields hold (any word is a setting: nothing in them is damage).
AlarmSettings fromFields(const QList<QByteArray> &fields);

// Writes all nine fields, replacing the file (see RecordFile::write).
bool write(const QString &path, const AlarmSettings &settings, QString *error);

} // namespace SettingsFile

// The start-up's reading of alarm.dat in the program folder (after removing what a killed save left beside it),
// or nothing once a file that cannot be read has been reported.
std::optional<AlarmSettings> loadSettings(const QString &programFolder, FileErrors &errors);
