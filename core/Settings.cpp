/*
 * Turns alarm.dat's record into AlarmSettings and back. RecordFile splits the file into byte
 * fields. The first four fields are kept as their bytes, and the flags and the sound are matched
 * against fixed word tables. A flag word that no table holds is kept through FileFlag::unknown, so
 * that writing gives back flag.unknownWord(). loadSettings is the start-up's entry: it clears
 * stale temporaries, then reads, and reports any failure.
 */
#include "core/Settings.h"

#include "core/Paths.h"
#include "core/RecordFile.h"

#include <span>

namespace SettingsFile {
namespace {

// The words alarm.dat spells its flags with, letter case included.
template <class Value>
struct Word {
    Value value;
    const char *text;
};
// Matching is exact byte comparison, so "yes" matches nothing. "No" means false here but
// RepeatMode::Once in kRepeatWords, since each table is searched on its own.
constexpr Word<bool> kYesNo[] = {{true, "Yes"}, {false, "No"}};
constexpr Word<RepeatMode> kRepeatWords[] = {
    {RepeatMode::Once, "No"}, {RepeatMode::EveryFiveSeconds, "Five"}, {RepeatMode::EveryTenSeconds, "Ten"}};
constexpr char kNoSound[] = "None";

template <class Value>
FileFlag<Value> readFlag(const QByteArray &word, std::span<const Word<Value>> words)
{
    for (const Word<Value> &w : words)
        if (word == w.text)
            return w.value;
    // No entry matched: the flag carries the word as read instead of a default value.
    return FileFlag<Value>::unknown(word);
}

template <class Value>
QByteArray flagWord(const FileFlag<Value> &flag, std::span<const Word<Value>> words)
{
    for (const Word<Value> &w : words)
        if (flag == w.value)
            return w.text;
    return flag.unknownWord();
}

// Any word but the two names is a wave file's path, kept as its bytes.
AlarmSound readSound(const QByteArray &word)
{
    if (word == kNoSound)
        return AlarmSound::none();
    if (word == AlarmSound::kAlarmCallFile)
        return AlarmSound::alarmCall();
    // Every other word, whatever its bytes, is taken as a wave file path.
    return AlarmSound::waveFile(word);
}

QByteArray soundWord(const AlarmSound &sound)
{
    switch (sound.kind) {
    case AlarmSound::Kind::None:
        return kNoSound;
    case AlarmSound::Kind::AlarmCall:
        return AlarmSound::kAlarmCallFile;
    case AlarmSound::Kind::WaveFile:
        break;
    }
    // Only WaveFile reaches here, and it writes the path bytes it was read with.
    return sound.file;
}
} // namespace

bool read(const QString &path, AlarmSettings *settings, QString *error)
{
    QList<QByteArray> f;
    if (!RecordFile::read(path, kFieldCount, &f, error))
        return false;
    *settings = fromFields(f);
    return true;
}

AlarmSettings fromFields(const QList<QByteArray> &f)
{
    // Holds for read(), which asks RecordFile for kFieldCount fields; any other caller must pass
    // at least that many.
    Q_ASSERT(f.size() >= kFieldCount);
    return {f[0],
            f[1],
            f[2],
            f[3],
            readFlag<bool>(f[4], kYesNo),
            readSound(f[5]),
            readFlag<RepeatMode>(f[6], kRepeatWords),
            readFlag<bool>(f[7], kYesNo)};
}

QList<QByteArray> fields(const AlarmSettings &s)
{
    // Writes nine entries, the last always empty. fromFields reads back only the first eight.
    return {s.headField,
            s.hour,
            s.minute,
            s.message,
            flagWord<bool>(s.alarmSet, kYesNo),
            soundWord(s.sound),
            flagWord<RepeatMode>(s.repeatMode, kRepeatWords),
            flagWord<bool>(s.showInformation, kYesNo),
            QByteArray()};
}

bool write(const QString &path, const AlarmSettings &settings, QString *error)
{
    return RecordFile::write(path, fields(settings), error);
}

} // namespace SettingsFile

std::optional<AlarmSettings> loadSettings(const QString &programFolder, FileErrors &errors)
{
    // A save killed before its rename leaves its temporary file beside the real one.
    RecordFile::removeStaleTemporaries(settingsPath(programFolder));
    // Both files are cleared here, although only the settings file is read.
    RecordFile::removeStaleTemporaries(messagesPath(programFolder));
    AlarmSettings settings;
    QString error;
    if (!SettingsFile::read(settingsPath(programFolder), &settings, &error)) {
        errors.report(error);
        // Unlike a missing schedule, a settings read failure gives no default settings.
        return std::nullopt;
    }
    return settings;
}
