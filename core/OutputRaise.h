#pragma once
// A muted or nearly silent output never silences the alarm: while it rings the output it plays on is unmuted and
// raised, and afterwards put back exactly as it was. What was changed is kept in output.dat beside alarm.dat until
// it has been put back, so that the next start puts it back after a crash.

#include "core/Services.h"

#include <QString>

#include <optional>

// An output quieter than this, in percent of its full volume, is raised while the alarm rings.
inline constexpr int kQuietOutputPercent = 30;

namespace OutputRecord {

// Reads output.dat. Gives nothing when there is none; nothing, with `error` saying why, when it is damaged (then
// nothing in it is to be trusted).
std::optional<OutputLevel> read(const QString &path, QString *error);
// Writes output.dat anew, never half written.
bool write(const QString &path, const OutputLevel &before, QString *error);

} // namespace OutputRecord

QString outputRecordPath(const QString &programFolder);

class OutputRaise {
public:
    // loudness may be null: then nothing is raised or put back.
    OutputRaise(OutputLoudness *loudness, const QString &programFolder);

    // Turned off, the output is left as the user has it ("Ring Even When Muted"); one raised now is put back.
    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }

    // An output left raised by a run that did not end well is put back; a damaged record is removed.
    void startUp();
    // The alarm rings: raise the output to percent if it is muted or too quiet.
    void raise(int percent);
    // The ringing has ended: the output goes back as it was.
    void putBack();
    // The program leaves: the output goes back as it was, within a short bound.
    void leave();

private:
    void takeRaised(const std::optional<OutputLevel> &before);
    void takeRestored(bool restored);

    OutputLoudness *m_loudness;
    QString m_recordPath;
    bool m_enabled = true;
    bool m_wanted = false;                   // the alarm rings, and wants the output raised
    bool m_raising = false;                  // a raise was asked for and not answered yet
    bool m_restoring = false;                // the same for putting it back
    int m_percent = 100;                     // the level the ringing alarm asked for
    std::optional<OutputLevel> m_raisedFrom; // how the output was before it was raised, until it is put back
};
