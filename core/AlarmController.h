#pragma once
// The alarm: start-up, arming, the time check, going off, flashing, repeating the sound, cancelling, and the
// clock label. It works through the shared state, the settings file and the main window's view.

#include "core/AlarmView.h"
#include "core/Schedule.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/SharedState.h"
#include "core/SoundChoice.h"
#include "core/StandardMessages.h"
#include "core/TimeOfDay.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

QString clockText(const Clock &clock);

class AlarmController : public QObject {
    Q_OBJECT
public:
    AlarmController(SharedState &state, AlarmView &view, const Services &services, const QString &programFolder,
                    QObject *parent = nullptr);

    // How the program was started: by the user, or by the desktop session for an alarm that is set, quietly (no
    // start screen, the window minimised).
    enum class StartMode { Normal, Quiet };
    // The start-up sequence, from the settings read by loadSettings and the schedule by loadSchedule: the lists,
    // the stored alarm in the window, the start screen, and the alarm set again (and its snooze) if it was set.
    void startUp(const AlarmSettings &loaded, const Schedule &schedule = {}, StartMode mode = StartMode::Normal);

    // Commands of the main window.
    void setAlarm(); // the Set Alarm button: resets, then arms
    void armAlarm(); // the Set Alarm menu item: arms without resetting, so a ringing alarm keeps ringing
    // The Cancel Alarm button, menu item and notification action: a ringing or snoozed alarm with days goes on to
    // its next day; any other alarm is no longer set.
    void cancelAlarm();
    // While it rings: silent, off the top and minimised, ringing again after the snooze length.
    void snooze();
    // The user chose another hour or minute in the window: a set alarm moves to that time, so that its caption,
    // the settings file and the time it rings at agree.
    void alarmTimeChosen();
    void playMessageOnce();
    void repeatEveryFiveSeconds();
    void repeatEveryTenSeconds();
    void chooseDays(const AlarmDays &days);
    void toggleDay(Qt::DayOfWeek day);
    void chooseSnoozeLength(int minutes);
    // Every command that opens another window or the help takes the main window out of the on-top band first
    // (the standard-message picker is the one that does not).
    void leaveTopThen(const std::function<void()> &openWindow);
    // The information window pauses the time check while it is open.
    void pauseTimeCheck();
    void resumeTimeCheck();

    // Writes all nine settings; a failure is reported, saying, while the program goes on, that a set alarm is
    // still set. Returns whether they were written.
    enum class Then { GoOn, Leave };
    bool saveSettings(Then then = Then::GoOn);
    QString alarmTime() const;

    // What the timers do at each tick.
    void checkTime();    // looks at the clock while the alarm is set, and sleeps until the next look (Timer1)
    void flash();        // the next flash colour while it rings (Timer2)
    void refreshClock(); // the clock label, while the window can be seen (Timer3)
    // Whether the window can be seen: the clock label is kept current only then, and refreshed as it shows again.
    void setClockShown(bool shown);
    void repeatSound(); // the sound again while it rings (Timer4)

    bool ringing() const { return m_flashing.isActive(); }
    bool snoozed() const { return m_schedule.snoozedUntil.isValid(); }
    const Schedule &schedule() const { return m_schedule; }

    SoundChoice &sounds() { return m_sounds; }
    const StandardMessagesFile &standardMessages() const { return m_standardMessages; }

private:
    void fillTimeLists();
    // Says that the alarm fell due while the program was not running, too long ago to ring now.
    void sayMissed(const QDateTime &due);
    void resetAlarm();
    // Ends the ringing (flashing, sound, on top, notification, the ringing commands), leaving the alarm set.
    void stopRinging();
    // A set alarm, minimised, its caption the alarm time (and its snooze), looking from now on.
    void waitMinimised();
    void showArmedCaption();
    // The next due time, kept in the schedule and said by the window, after a change of the alarm or its days.
    void updateNextDue();
    // Writes schedule.dat when the schedule differs from what the file holds; a failure is reported.
    void saveSchedule();
    // The session's autostart entry follows whether an alarm is set.
    void followAlarmInAutostart();
    // The computer's wake-up follows the next due instant: a minute before it while an alarm is set, none else.
    void followAlarmWithComputerWakeup();
    // The window's description while the alarm does not ring.
    void describeWaiting();
    void applyRepeatMode();
    // missed: when the clock reached the alarm time unseen, for an alarm that did not go off at a look in its
    // minute; nothing for one that did.
    void goOff(const std::optional<TimeReached> &missed);
    // Whether the alarm rings on the day: a due day whose ringing was not dealt with already.
    bool ringsOn(const QDate &day) const;
    void ring(const QString &lateNote);
    // When the clock last reached the alarm time, if that was after the time check's last look: the minute passed
    // while no look fell in it (the machine slept, the clock was set forward, a window paused the check).
    std::optional<TimeReached> missedSinceLastLook(const QDateTime &now) const;
    // The alarm time as a time the clock can show; nothing for a hand-edited "7".
    std::optional<QTime> alarmClockTime() const;
    // What the ringing window and the notification say of an alarm that goes off late.
    QString lateNote(const QDate &dueDay) const;
    static QString dayText(const QDate &day);
    // The time check looks from the time of the previous look, or from now when it was not looking: a minute
    // that passed while the check was paused still rings.
    void keepLooking();
    void stopLooking();
    void scheduleNextLook();
    void lookAtTheClock(const QDateTime &now);
    // When the alarm next rings, from now: on a day it is due, not one dealt with already.
    std::optional<TimeReached> nextRing(const QDateTime &now) const;
    void setRepeatMode(RepeatMode mode);

    SharedState &m_state;
    AlarmView &m_view;
    Services m_services;
    QString m_programFolder;
    SoundChoice m_sounds;
    StandardMessagesFile m_standardMessages;
    // The timers, children of the controller under their design names (Timer1 to Timer4).
    QTimer m_timeCheck{this};    // wakes the time check for its next look while the alarm is set
    QTimer m_flashing{this};     // flashes the window while it rings
    QTimer m_clockRefresh{this}; // the clock label, for the whole run
    QTimer m_soundRepeat{this};  // plays the sound again while it rings
    // When the time check last looked at the clock, or began to look; invalid while it does not look (not set,
    // ringing).
    QDateTime m_lastLook;
    bool m_looking = false; // the time check looks at the clock: the alarm is set, not ringing, not paused
    Schedule m_schedule;
    Schedule m_scheduleInFile; // what schedule.dat holds: the default while there is none
    QDate m_ringingDay;        // the due day whose alarm rings or is snoozed
    QDate m_dealtWithDay;      // for an alarm with days: the day whose ringing was cancelled, not rung again
    QString m_missedNote;      // that an alarm was missed while the program was not running, until the user acts
    QDateTime m_wakeFor;       // the due instant the computer's wake-up is asked for; invalid for none
    std::optional<bool> m_computerWakes; // whether the computer will wake for it, once that is known
};
