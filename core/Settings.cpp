#include "core/Settings.h"

#include "core/RecordFile.h"

namespace {
constexpr int kFieldCount = 9;
}

bool LoadSettings(const QString &path, AlarmSettings *settings, QString *error)
{
    QList<QByteArray> f;
    if (!RecordFile::read(path, kFieldCount, &f, error))
        return false;
    *settings = {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    return true;
}

bool SaveSettings(const QString &path, const AlarmSettings &s, QString *error)
{
    return RecordFile::write(path, {s.HeadField, s.hour, s.minute, s.message, s.AlarmSet, s.SoundFile, s.RepeatMode,
                                    s.ShowInfo, QByteArray()},
                             error);
}
