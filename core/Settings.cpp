#include "core/Settings.h"

#include "core/Paths.h"
#include "core/RecordFile.h"

namespace SettingsFile {
namespace {
constexpr int kFieldCount = 9;
}

bool read(const QString &path, AlarmSettings *settings, QString *error)
{
    QList<QByteArray> f;
    if (!RecordFile::read(path, kFieldCount, &f, error))
        return false;
    *settings = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    return true;
}

bool write(const QString &path, const AlarmSettings &s, QString *error)
{
    return RecordFile::write(path, {s.HeadField, s.hour, s.minute, s.message, s.AlarmSet, s.SoundFile, s.RepeatMode,
                                    s.ShowInfo, QByteArray()},
                             error);
}

} // namespace SettingsFile

std::optional<AlarmSettings> LoadSettings(const QString &programFolder, FileErrors &errors)
{
    // A save killed before its rename leaves its temporary file beside the real one.
    RecordFile::removeStaleTemporaries(settingsPath(programFolder));
    RecordFile::removeStaleTemporaries(messagesPath(programFolder));
    AlarmSettings settings;
    QString error;
    if (!SettingsFile::read(settingsPath(programFolder), &settings, &error)) {
        errors.report(error);
        return std::nullopt;
    }
    return settings;
}
