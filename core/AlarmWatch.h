#pragma once
// Watches the time of every alarm in the list: one time check each (core/TimeCheck.h), so that each alarm's rules
// stay its own, sharing the desktop's one wake-up of the program; the computer's wake-up asked for the soonest due
// time of them all; and the line of alarms that fall due while another rings, each rung in turn once that one is
// answered. What ringing means is the controller's: the watch says whose turn it is.

#include "core/AlarmList.h"
#include "core/RingRule.h"
#include "core/Services.h"
#include "core/TimeCheck.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>

// An alarm that fell due while the program was not running, too long before it was launched to ring now.
struct MissedAlarm {
    AlarmModel *alarm;
    TimeReached due;
};

class AlarmWatch : public QObject {
    Q_OBJECT
public:
    AlarmWatch(AlarmList &alarms, const Services &services, QObject *parent = nullptr);

    // Each alarm's check follows the alarm's change; called after the window has followed it (see TimeCheck::follow).
    void follow(AlarmModel &alarm, AlarmModel::Changes what);
    // Looks at the clock for every alarm (Timer1's tick).
    void look();
    // Start-up: every alarm looked for from the launch on. Each set alarm whose due time (or snooze's end) passed
    // more than a grace before the launch is missed, not rung hours late; those are returned, soonest first per alarm.
    QList<MissedAlarm> lookFrom(const QDateTime &launched);
    // While a window that holds the alarms back is open: no look; a minute passed meanwhile rings as it closes.
    void pause();
    void resume();

    // When the alarm next falls due (its snooze's end while snoozed); invalid while it is not set or never rings.
    const QDateTime &nextDue(const AlarmModel &alarm) const;
    // The set alarms by their next due time, soonest first; one that never rings comes last.
    QList<const AlarmModel *> setAlarmsBySoonest() const;
    bool anyRinging() const;

    // The alarm that rang has been answered (or went quiet): the next one in line rings.
    void ringNextInLine();
    // The program leaves: none in line rings (each is looked for again at the next start).
    void forgetTheLine();
    // The alarms in line that still have something to ring, first in line first.
    QList<const AlarmModel *> inLine() const;

    // The computer's wake-up follows the soonest due time. It is asked for again only when that instant changes, so
    // that a change that leaves it as it was (a day toggled that is not the next one) does not disturb one armed.
    void followWithComputerWakeup();
    // The due instant the wake-up is asked for; invalid for none.
    const QDateTime &wakeFor() const { return m_wakeFor; }
    // Whether the computer will wake for it, once that is known.
    const std::optional<bool> &computerWakes() const { return m_computerWakes; }

signals:
    // The alarm's turn to ring: a due time came (due), or its snooze ended (none).
    void turnToRing(AlarmModel &alarm, const std::optional<TimeReached> &due);
    // The ringing alarm has rung unanswered as long as it may.
    void rangUnanswered(AlarmModel &alarm);
    // An alarm's next due time moved.
    void nextDueChanged();
    // An alarm joined the line or left it.
    void lineChanged();
    // The wake-up was asked for another instant, or answered: what is said of it may have changed.
    void computerWakeupChanged();

private:
    void watch(AlarmModel &alarm);
    void forget(AlarmModel &alarm);
    TimeCheck &check(const AlarmModel &alarm) const { return *m_checks.at(&alarm); }
    void fallDueOrWait(AlarmModel &alarm, const std::optional<TimeReached> &due);
    struct InLine;
    static bool stillToRing(const InLine &waiting);

    AlarmList &m_alarms;
    Clock &m_clock;
    ComputerWakeup *m_computerWakeup;
    SharedWakeups m_sharedWakeups;
    std::map<const AlarmModel *, std::unique_ptr<TimeCheck>> m_checks;
    std::map<const AlarmModel *, TimeCheckWakeups *> m_wakeupShares; // each check's share of the wake-up
    bool m_paused = false;
    // The alarms that fell due (or whose snooze ended: no due time) while another rang, in the order they did.
    struct InLine {
        AlarmModel *alarm;
        std::optional<TimeReached> due;
    };
    QList<InLine> m_line;
    QDateTime m_wakeFor;
    std::optional<bool> m_computerWakes;
};
