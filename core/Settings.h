#pragma once
// alarm.dat: the nine settings, read at start-up and written on every save.

#include <QByteArray>
#include <QString>

struct AlarmSettings {
    QByteArray HeadField;
    QByteArray hour;
    QByteArray minute;
    QByteArray message;
    QByteArray AlarmSet;
    QByteArray SoundFile;
    QByteArray RepeatMode;
    QByteArray ShowInfo;
    // The ninth field, the trailer, is read and thrown away, and always written empty.
};

// Reads fields 1 to 9. On failure returns false with `error` naming the file and the reason.
bool LoadSettings(const QString &path, AlarmSettings *settings, QString *error);

// Writes all nine fields, replacing the file atomically.
bool SaveSettings(const QString &path, const AlarmSettings &settings, QString *error);
