#pragma once
// The wiring of the alarms: the user's commands go to the alarm the window shows (core/AlarmList.h,
// core/AlarmModel.h); the window, the ringing (core/AlarmRinging.h) and the autostart entry follow what the alarms
// and their watch (core/AlarmWatch.h: the time checks, the computer's wake-up, the line of alarms to ring) say; the
// files follow the alarms (core/AlarmFiles.h). What is said of an alarm in a few words is core/AlarmTexts.h's.

#include "core/AlarmCheck.h"
#include "core/AlarmFiles.h"
#include "core/AlarmList.h"
#include "core/AlarmModel.h"
#include "core/AlarmRinging.h"
#include "core/AlarmView.h"
#include "core/AlarmWatch.h"
#include "core/ProgramOptions.h"
#include "core/Services.h"
#include "core/SharedState.h"
#include "core/SoundChoice.h"
#include "core/StandardMessages.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class AlarmController : public QObject {
    Q_OBJECT
public:
    AlarmController(SharedState &state, AlarmView &view, const Services &services, const QString &programFolder,
                    QObject *parent = nullptr);

    // How the program was started: by the user, or by the desktop session for an alarm that is set, quietly (no
    // start screen, the window minimised).
    enum class StartMode { Normal, Quiet };
    // The start-up sequence, from the settings read by loadSettings and the schedule by loadSchedule: the lists,
    // the stored alarm in the window, the start screen, and the alarm looked for again if it was set. An alarm
    // that fell due while the program was not running, more than a few minutes before it was launched
    // (launchedAt; now when invalid), is said to be missed instead of ringing late.
    void startUp(const AlarmSettings &loaded, const Schedule &schedule = {}, StartMode mode = StartMode::Normal,
                 const QDateTime &launchedAt = {});

    // The alarm the window shows (and the one that rings, while one rings).
    AlarmModel &model() { return *m_model; }
    const AlarmModel &model() const { return *m_model; }
    const AlarmList &alarms() const { return m_alarms; }

    // The Alarms menu: shows the alarm at the index in the window; not while one rings, which the window keeps showing.
    void showAlarmAt(int index);
    // New Alarm: one more, not set, at the next whole hour, shown in the window.
    void newAlarm();
    // Delete Alarm (once the user has said yes): the alarm shown leaves; not the last one, nor while one rings.
    void deleteShownAlarm();
    bool canChooseAlarm() const { return !m_watch.anyRinging(); }
    bool canDeleteAlarm() const { return m_alarms.canRemove() && !m_watch.anyRinging(); }

    // Commands of the main window.
    void setAlarm(); // the Set Alarm button: set anew from any state
    // The Set Alarm menu item: sets the alarm; a ringing alarm keeps ringing, its window minimised.
    void armAlarm();
    // The Cancel Alarm button, menu item and notification action, and closing the window while it rings: a ringing
    // or snoozed alarm with days goes on to its next day; any other alarm is no longer set.
    void cancelAlarm();
    // Closing the window while an alarm rings: that alarm cancelled, and none waiting in line rings as the program
    // leaves (each is looked for again at the next start, where the rule for an alarm missed while off applies).
    void cancelAsTheProgramLeaves();
    // While it rings: silent, off the top and minimised, ringing again after the snooze length.
    void snooze();
    // The hour or minute chosen in the window (a set alarm moves to it), and the message typed or picked.
    void chooseHour(int hour);
    void chooseMinute(int minute);
    void setMessage(const QString &message);
    void playMessageOnce();
    void repeatEveryFiveSeconds();
    void repeatEveryTenSeconds();
    void chooseDays(const AlarmDays &days);
    void toggleDay(Qt::DayOfWeek day);
    void toggleSkipNext();
    // On a Date: the alarm set for its time on the date. The dates offered run from today to lastDateOffered.
    void chooseDate(const QDate &date);
    QDate today() const;
    // The Alarm Days menu's marks as the alarm has them.
    void showDayMarks();
    void chooseSnoozeLength(int minutes);
    // How long it rings unanswered before it goes quiet by itself: 0 (until answered), or one of the lengths offered.
    void chooseStopRingingAfter(int minutes);
    // Tools > Ring Even When Muted: whether a muted or nearly silent output is raised while the alarm rings.
    bool ringsEvenWhenMuted() const { return m_options.ringEvenWhenMuted; }
    void setRingEvenWhenMuted(bool on);
    // Sounds > Alarm Volume: the alarm's own level, one of kAlarmVolumeSteps (anything else is ignored). A ringing
    // alarm takes it with its next sound.
    int alarmVolume() const { return m_options.alarmVolume; }
    void chooseAlarmVolume(int percent);
    // Sounds > Gentle Start: whether the alarm's sound rises from quiet to its level over the first
    // kGentleStartSeconds of the ringing.
    bool gentleStart() const { return m_options.gentleStart; }
    void setGentleStart(bool on);
    // Sounds > Test Alarm Sound, and the Test button of Check Alarm: the alarm's sound for a few seconds at the
    // alarm's level, with the gentle start if chosen, as it will ring. Called again while the test plays, it stops
    // it; the alarm going off ends it too. Does nothing while the alarm rings.
    void testAlarmSound() { m_ringing.testSound(); }
    bool testingAlarmSound() const { return m_ringing.testingSound(); }
    // Check Alarm: what the check is worked out from, as the alarm and the services say now. lookAtOutput asks
    // the sound server how the output is, and checkChanged follows its answer.
    AlarmFacts checkFacts() const;
    void lookAtOutput();
    // Every command that opens another window or the help takes the main window out of the on-top band first
    // (the standard-message picker is the one that does not).
    void leaveTopThen(const std::function<void()> &openWindow);
    // The information window pauses the time check while it is open.
    void pauseTimeCheck();
    void resumeTimeCheck();

    // Writes all nine settings and the schedule (every change of the alarm is written as it happens; this is for
    // leaving the program and for a message still being typed). Leaving, an output raised for the ringing is put
    // back. A failure is reported, saying, while the program
    // goes on, that a set alarm is still set. Returns whether they were written.
    using Then = AlarmFiles::Then;
    bool saveSettings(Then then = Then::GoOn);
    QString alarmTime() const { return m_model->timeText(); }

    // What the timers do at each tick.
    void checkTime();                   // looks at the clock while the alarm is set (Timer1)
    void flash() { m_ringing.flash(); } // the next flash colour while it rings (Timer2)
    void refreshClock();                // the clock label, while the window can be seen (Timer3)
    // Whether the window can be seen: the clock label is kept current only then, and refreshed as it shows again.
    void setClockShown(bool shown);
    void repeatSound() { m_ringing.repeatSound(); } // the sound again while it rings (Timer4)

    bool ringing() const { return m_model->ringing(); }
    bool snoozed() const { return m_model->snoozed(); }

signals:
    // What the check finds may have changed: the output answered, the wake-up was answered, the alarm moved.
    void checkChanged();

public:
    Schedule schedule() const { return m_model->schedule(); }

    SoundChoice &sounds() { return m_sounds; }
    const StandardMessagesFile &standardMessages() const { return m_standardMessages; }

private:
    void fillTimeLists();
    // The alarms' followers: their changes, and the alarm the window shows.
    void followAlarm(AlarmModel &alarm, AlarmModel::Changes what);
    void showOtherAlarm(AlarmModel &alarm);
    void showAlarmList();
    void followAutostart();
    // The alarm's turn to ring, as the watch says: shown in the window, then ringing.
    void takeTurnToRing(AlarmModel &alarm, const std::optional<TimeReached> &due);
    // The window follows the model.
    void showAlarm(AlarmModel::Changes what);
    void showCaption();
    // The window as the alarm's state has it once start-up is over: minimised while set, else normal.
    void showWindowState();
    void applyRepeatMode();
    // The time check's findings.
    void fallDue(const TimeReached &due);
    void endSnooze();
    // Rang unanswered as long as it may: quiet, and said on the window and in a notification.
    void goQuiet();
    void ring();
    void writeOptions();
    // Ends the ringing (flashing, sound, on top, notification, the ringing commands), leaving the alarm as it is.
    void stopRinging();
    // Says that the alarm fell due while the program was not running, too long ago to ring now.
    void sayMissed(AlarmModel &alarm, const TimeReached &due);
    // The next due time's followers: the clock label's tooltip and the computer's wake-up.
    void followNextDue();
    // The window's description while the alarm does not ring.
    void describeWaiting();
    // What the ringing window and the notification say of an alarm that goes off late; empty for one on time.
    QString lateNote(const TimeReached &due) const;

    SharedState &m_state;
    AlarmView &m_view;
    Services m_services;
    QString m_programFolder;
    AlarmList m_alarms;
    AlarmModel *m_model; // the alarm the window shows
    AlarmFiles m_files;
    AlarmWatch m_watch;
    std::optional<bool> m_autostartFor; // whether the autostart entry was last told an alarm is set
    SoundChoice m_sounds;
    StandardMessagesFile m_standardMessages;
    ProgramOptions m_options;
    AlarmRinging m_ringing; // follows the options and the alarm shown
    UnknownLoudness m_unknownLoudness;
    OutputLoudness &m_levels; // asked how the output is: the run's loudness, else one that knows nothing
    std::optional<OutputLevel> m_outputLevel; // its last answer
    QTimer m_clockRefresh{this};              // the clock label, while it can be seen (Timer3)
    QTimer m_captionRefresh{this};            // while the caption names a date: until the alarm is within a day
    bool m_startingUp = false;                // the window is not yet shown as the alarm's state has it
    AlarmState m_shownState = AlarmState::NotSet;
    QString m_lateNote;   // that the alarm about to ring, or ringing, went off late
    QString m_missedNote; // an alarm missed while the program was not running, or rung unanswered, until the user acts
};
