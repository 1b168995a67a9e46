#pragma once
// Check Alarm: for the alarm as it is set, whether it will ring, be heard, wake the computer and come back with the
// session, each said in one line with a plain verdict. Worked out here from what the alarm and the services say,
// so that the window only shows the lines.

#include "core/OutputRaise.h"
#include "core/Services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the check is worked out from.
struct AlarmFacts {
    QDateTime now;
    QDateTime nextRing;         // when the alarm rings next; invalid when it is not set
    QString timeZone;           // the zone the alarm's times are in, as the user knows it
    QDateTime otherRingsSooner; // when another set alarm rings before this one; invalid when none does
    // The sound.
    bool noSound = false;              // No Sound is chosen
    std::optional<OutputLevel> output; // how the output it plays on is now; nothing when that is not known
    bool raisesOutput = true;          // Ring Even When Muted
    int floorPercent = kQuietOutputPercent;
    int alarmPercent = 100;
    // Waking from sleep: nothing while the answer is awaited.
    enum class Wake { NotNeeded, Asking, Wakes, Cannot };
    Wake wake = Wake::NotNeeded;
    std::optional<ComputerWakeup::Way> wakeWay; // the way that wakes it, where known
    // Starting with the session.
    enum class Autostart { NotNeeded, InPlace, TurnedOff };
    Autostart autostart = Autostart::NotNeeded;
};

struct CheckLine {
    enum class Topic { Rings, Sound, Wake, Autostart };
    Topic topic;
    QString title;     // what the line is about
    QString text;      // what it finds, with its verdict
    bool fine = false; // nothing here stands between the alarm and the user
    bool operator==(const CheckLine &) const = default;
};

class AlarmCheck {
    Q_DECLARE_TR_FUNCTIONS(AlarmCheck)
public:
    // The four lines, in this order: when it rings, the sound, waking from sleep, starting with the session.
    static QList<CheckLine> lines(const AlarmFacts &facts);
    // The short verdict the set alarm's window description carries: that its sound will not be heard; empty when
    // nothing is known to stop it.
    static QString soundWarning(const AlarmFacts &facts);

    // How the sound output is named to the user: the sound server's description of it, else its name; made safe to
    // show (one line of plain text, bounded in length), since the server's text is not the program's.
    static QString outputShownName(const OutputLevel &output);

private:
    // How long until then, in the largest two units, a part that is zero left out.
    static QString waitText(qint64 minutes);
    static CheckLine ringsLine(const AlarmFacts &facts);
    static CheckLine soundLine(const AlarmFacts &facts);
    static CheckLine wakeLine(const AlarmFacts &facts);
    static CheckLine autostartLine(const AlarmFacts &facts);
};
