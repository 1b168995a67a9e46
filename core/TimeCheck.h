#pragma once
// The time check: looks at the clock while the alarm is set (also while it rings, so that an alarm nobody answers
// rings its next due time anew, or goes quiet when it has rung as long as the user lets it), sleeping until the next
// minute it may ring in. A due time it did not see (a
// suspend, a clock set forward, the hour skipped as summer time begins, a pause while a window was open) rings at
// the next look, late.

#include "core/AlarmModel.h"
#include "core/Services.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

// One wake-up shared by the time checks of several alarms: each check asks its own (one of these), the desktop's is
// asked for the soonest instant any of them wants, and its waking wakes them all.
class SharedWakeups {
public:
    explicit SharedWakeups(TimeCheckWakeups *wakeups);
    ~SharedWakeups();
    // The wake-ups for one more check; nothing when there is no desktop wake-up. Kept until forget().
    TimeCheckWakeups *make();
    void forget(TimeCheckWakeups *wakeups);

private:
    class Share;
    void follow();

    TimeCheckWakeups *m_wakeups;
    std::vector<std::unique_ptr<Share>> m_shares;
};

class TimeCheck : public QObject {
    Q_OBJECT
public:
    TimeCheck(AlarmModel &model, Clock &clock, TimeCheckWakeups *wakeups, QObject *parent = nullptr);

    // Follows a change of the alarm: looks again, or stops looking. Connected after the window's follower, so
    // that what a look sets off comes after the change it follows.
    void follow(AlarmModel::Changes what);
    // Looks at the clock now, and sleeps until the next look.
    void look();
    // While a window that holds the alarm back is open (the information window): no look. A minute that passes
    // meanwhile rings as it closes.
    void pause();
    void resume();

    // Looks from the instant on, for an alarm whose files say nothing of what it dealt with (a folder of an earlier
    // version): what fell due before it is not rung.
    void lookFrom(const QDateTime &instant);

    // When the alarm next falls due (its snooze's end while snoozed); invalid while it is not set or never rings.
    const QDateTime &nextDue() const { return m_nextDue; }

signals:
    // A due time came, or passed unseen since the last look.
    void fellDue(const TimeReached &due);
    void snoozeEnded();
    // The ringing alarm has rung unanswered as long as it may (AlarmModel::goesQuietAt).
    void rangUnanswered();
    // The next due time moved: the alarm or its days changed, it rang, or the computer's time zone changed.
    void nextDueChanged(const QDateTime &nextDue);

private:
    void sleepUntilNextLook(const QDateTime &now);
    void setNextDue(const QDateTime &due);
    void stop();

    AlarmModel &m_model;
    Clock &m_clock;
    TimeCheckWakeups *m_wakeups;
    QTimer m_timer{this}; // Timer1: to the next look
    // When the check last looked, so that the next look sees the stretch between; invalid before the first look
    // since the alarm was set (it looks from what the alarm dealt with then).
    QDateTime m_lastLook;
    bool m_paused = false;
    bool m_inLook = false; // what the look set off changes the alarm: the look itself sleeps afterwards
    QDateTime m_nextDue;
};
