/*
 * Reads and writes options.dat as record-file fields of the form "name=value". read starts from
 * the defaults of ProgramOptions and lets each known name with a valid value override one. write
 * always writes all three options.
 */
#include "core/ProgramOptions.h"

#include "core/Paths.h"
#include "core/RecordFile.h"

#include <QFile>

#include <optional>

namespace {
// The cap passed to readRegularFile; a larger file is refused and the defaults are kept.
constexpr qint64 kMaxOptionsBytes = 64 * 1024;
const QByteArray kRingEvenWhenMuted = "ringEvenWhenMuted";
const QByteArray kAlarmVolume = "alarmVolume";
const QByteArray kGentleStart = "gentleStart";
const QByteArray kOn = "on";
const QByteArray kOff = "off";

// A switch's value; nothing for one that is neither on nor off.
std::optional<bool> onOff(const QByteArray &value)
{
    // Only exactly "on" or "off" counts: "On" or "1" gives nothing.
    if (value == kOn || value == kOff)
        return value == kOn;
    return std::nullopt;
}

QByteArray onOff(bool on)
{
    return on ? kOn : kOff;
}

// A volume's value: one of the steps, written as a plain number; nothing for anything else.
std::optional<int> volume(const QByteArray &value)
{
    // Compared as text, so "50" matches while "050" or "60" do not.
    for (const int step : kAlarmVolumeSteps)
        if (value == QByteArray::number(step))
            return step;
    return std::nullopt;
}
} // namespace

QString optionsPath(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("options.dat"));
}

namespace OptionsFile {

ProgramOptions read(const QString &path, QString *error)
{
    ProgramOptions options;
    // A missing file is no failure: the defaults, with error left untouched.
    if (!QFile::exists(path))
        return options;
    const RecordFile::FileBytes file = RecordFile::readRegularFile(path, kMaxOptionsBytes);
    if (file.status != RecordFile::FileBytes::Read) {
        *error = QStringLiteral("Cannot read %1: %2").arg(path, file.reason);
        return options;
    }
    for (const QByteArray &field : RecordFile::parse(file.bytes)) {
        const qsizetype equals = field.indexOf('=');
        const QByteArray name = field.left(equals), value = field.mid(equals + 1);
        // Skips a field with no '=' or an empty name, such as "=on".
        if (equals <= 0)
            continue;
        // An invalid value sets the default rather than keeping an earlier line, so
        // "alarmVolume=50" then "alarmVolume=60" ends at 100.
        if (name == kRingEvenWhenMuted)
            options.ringEvenWhenMuted = onOff(value).value_or(ProgramOptions{}.ringEvenWhenMuted);
        else if (name == kAlarmVolume)
            options.alarmVolume = volume(value).value_or(ProgramOptions{}.alarmVolume);
        else if (name == kGentleStart)
            options.gentleStart = onOff(value).value_or(ProgramOptions{}.gentleStart);
    }
    return options;
}

bool write(const QString &path, const ProgramOptions &options, QString *error)
{
    // Fixed order, e.g. "ringEvenWhenMuted=on", "alarmVolume=100", "gentleStart=off".
    return RecordFile::write(path,
                             {kRingEvenWhenMuted + '=' + onOff(options.ringEvenWhenMuted),
                              kAlarmVolume + '=' + QByteArray::number(options.alarmVolume),
                              kGentleStart + '=' + onOff(options.gentleStart)},
                             error);
}

} // namespace OptionsFile
