#pragma once
// The program's own choices that alarm.dat's nine fields have no room for, kept in options.dat beside it as
// "name=value" lines: a folder without the file, or a name the program does not know, has the defaults.

#include <QList>
#include <QString>

// The steps of Sounds > Alarm Volume, in percent of the sound as recorded.
inline const QList<int> kAlarmVolumeSteps{25, 50, 75, 100};

struct ProgramOptions {
    bool ringEvenWhenMuted = true; // a muted or nearly silent output is raised while the alarm rings
    int alarmVolume = 100;         // the alarm's own level, one of kAlarmVolumeSteps
    bool gentleStart = false;      // the alarm's sound rises from quiet to its level over its first seconds
    bool operator==(const ProgramOptions &) const = default;
};

QString optionsPath(const QString &programFolder);

namespace OptionsFile {

// The options in the file; the defaults where it is missing, with `error` saying why where it cannot be read.
ProgramOptions read(const QString &path, QString *error);
// Writes the file anew, never half written (see RecordFile::write).
bool write(const QString &path, const ProgramOptions &options, QString *error);

} // namespace OptionsFile
