/*
 * Keeps the alarm's wish for a raised output in step with an OutputLoudness, whose answers arrive
 * through the two callbacks set in the constructor. m_raising and m_restoring let only one request
 * be open at a time. m_wanted holds what the ringing wants now, so an answer that comes after that
 * changed is followed by the opposite request. m_raisedFrom mirrors output.dat: both are set when
 * a raise is answered and both are cleared once the output is put back.
 */
#include "core/OutputRaise.h"

#include "core/Paths.h"
#include "core/RecordFile.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

namespace {
// output.dat holds three short fields; anything larger is damage.
constexpr qint64 kMaxRecordBytes = 4096;
constexpr int kMaxChannels = 32;
// The top of the desktops' volume sliders: a record that asks for more is damage, never played out loud.
constexpr quint32 kMaxVolume = kFullVolume * 3 / 2;
const QByteArray kMuted = "muted";
const QByteArray kUnmuted = "unmuted";

void warn(const QString &line)
{
    qWarning().noquote() << line;
}
} // namespace

namespace OutputRecord {

std::optional<OutputLevel> read(const QString &path, QString *error)
{
    // A missing file gives nothing and leaves error empty, which startUp takes as no record rather
    // than damage.
    if (!QFile::exists(path))
        return std::nullopt;
    const RecordFile::FileBytes file = RecordFile::readRegularFile(path, kMaxRecordBytes);
    if (file.status != RecordFile::FileBytes::Read) {
        *error = QStringLiteral("Cannot read %1: %2").arg(path, file.reason);
        return std::nullopt;
    }
    const QList<QByteArray> fields = RecordFile::parse(file.bytes);
    const auto damaged = [&](const char *why) {
        *error = QStringLiteral("%1 is damaged: %2").arg(path, QLatin1String(why));
        return std::nullopt;
    };
    if (fields.size() != 3)
        return damaged("it does not hold three fields");
    OutputLevel level;
    level.output = fields[0];
    if (level.output.isEmpty() || level.output.size() > 1024 ||
        std::any_of(level.output.begin(), level.output.end(), [](char c) { return uchar(c) < 0x20; }))
        return damaged("no output name");
    if (fields[1] != kMuted && fields[1] != kUnmuted)
        return damaged("neither muted nor unmuted");
    level.muted = fields[1] == kMuted;
    // The third field is the channels' volumes as comma-separated decimals. An empty field splits
    // into one empty entry, which is no number, so a record with no volumes counts as damaged.
    const QList<QByteArray> volumes = fields[2].split(',');
    if (volumes.size() > kMaxChannels)
        return damaged("too many channels");
    for (const QByteArray &volume : volumes) {
        bool number = false;
        const uint value = volume.toUInt(&number);
        if (!number || value > kMaxVolume)
            return damaged("a volume that is no volume");
        level.volumes << value;
    }
    return level;
}

bool write(const QString &path, const OutputLevel &before, QString *error)
{
    QList<QByteArray> volumes;
    for (const quint32 volume : before.volumes)
        volumes << QByteArray::number(volume);
    return RecordFile::write(path, {before.output, before.muted ? kMuted : kUnmuted, volumes.join(',')}, error);
}

} // namespace OutputRecord

QString outputRecordPath(const QString &programFolder)
{
    return inFolder(programFolder, QStringLiteral("output.dat"));
}

OutputRaise::OutputRaise(OutputLoudness *loudness, const QString &programFolder)
    : m_loudness(loudness), m_recordPath(outputRecordPath(programFolder))
{
    if (!m_loudness)
        return;
    // The callbacks hold this, so they must not be called after this OutputRaise is gone.
    m_loudness->onRaised = [this](const std::optional<OutputLevel> &before) { takeRaised(before); };
    m_loudness->onRestored = [this](bool restored) { takeRestored(restored); };
}

void OutputRaise::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Turning it on again does not raise an output while the alarm rings; that waits for the next
    // raise.
    if (!enabled)
        putBack();
}

void OutputRaise::startUp()
{
    if (!m_loudness)
        return;
    RecordFile::removeStaleTemporaries(m_recordPath);
    QString error;
    // A record found here means an earlier run left the output raised. A damaged record is warned
    // about and removed, so the next start does not find it.
    if (std::optional<OutputLevel> before = OutputRecord::read(m_recordPath, &error)) {
        m_raisedFrom = std::move(before);
        putBack();
    } else if (!error.isEmpty()) {
        warn(QStringLiteral("Output not put back: %1").arg(error));
        QFile::remove(m_recordPath);
    }
}

void OutputRaise::raise(int percent)
{
    // The wish and the percent are kept even when nothing is asked now, so takeRestored can raise
    // again with the latest percent.
    m_wanted = true;
    m_percent = percent;
    // While m_raisedFrom is set, a second raise asking for another percent leaves the level as it
    // is.
    if (!m_loudness || !m_enabled || m_raising || m_raisedFrom)
        return; // raised already, or on the way
    m_raising = true;
    m_loudness->raise(percent, kQuietOutputPercent);
}

void OutputRaise::putBack()
{
    m_wanted = false;
    // During a raise this only clears m_wanted; takeRaised sees that and puts the output back once
    // the raise is answered.
    if (!m_loudness || !m_raisedFrom || m_raising || m_restoring)
        return;
    m_restoring = true;
    m_loudness->restore(*m_raisedFrom);
}

void OutputRaise::leave()
{
    putBack();
    if (m_loudness)
        m_loudness->finish();
}

// Written before anything else, so that a crash from here on leaves the record behind.
void OutputRaise::takeRaised(const std::optional<OutputLevel> &before)
{
    m_raising = false;
    // With no earlier level given, there is nothing to put back or record.
    if (!before)
        return;
    m_raisedFrom = before;
    QString error;
    // A failed write only warns: the output stays raised and is still put back in this run.
    if (!OutputRecord::write(m_recordPath, *before, &error))
        warn(QStringLiteral("Output raised, but not recorded: %1").arg(error));
    if (!m_wanted)
        putBack(); // the ringing ended while the output was being raised
}

// One not put back (the sound server gone meanwhile) is tried again as the ringing ends next, or at the next start.
void OutputRaise::takeRestored(bool restored)
{
    m_restoring = false;
    if (!restored || !m_raisedFrom)
        return;
    m_raisedFrom.reset();
    // Failing to remove the file matters only if it is still there.
    if (!QFile::remove(m_recordPath) && QFile::exists(m_recordPath))
        warn(QStringLiteral("Cannot remove %1: the output may be put back again at the next start").arg(m_recordPath));
    // m_raising is false and m_raisedFrom is empty by now, so raise passes its guard and asks
    // again.
    if (m_wanted)
        raise(m_percent); // it rings again already
}
