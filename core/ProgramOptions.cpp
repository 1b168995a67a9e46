#include "core/ProgramOptions.h"

#include "core/Paths.h"
#include "core/RecordFile.h"

#include <QFile>

namespace {
constexpr qint64 kMaxOptionsBytes = 64 * 1024;
const QByteArray kRingEvenWhenMuted = "ringEvenWhenMuted";
const QByteArray kOn = "on";
const QByteArray kOff = "off";
} // namespace

QString optionsPath(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("options.dat"));
}

namespace OptionsFile {

ProgramOptions read(const QString &path, QString *error)
{
    ProgramOptions options;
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
        if (equals > 0 && name == kRingEvenWhenMuted && (value == kOn || value == kOff))
            options.ringEvenWhenMuted = value == kOn;
    }
    return options;
}

bool write(const QString &path, const ProgramOptions &options, QString *error)
{
    return RecordFile::write(path, {kRingEvenWhenMuted + '=' + (options.ringEvenWhenMuted ? kOn : kOff)}, error);
}

} // namespace OptionsFile
