#pragma once
// The alarm: start-up, arming, the time check, going off, flashing, repeating the sound, cancelling, and the
// clock label. It works through the shared state, the settings file and the main window's view.

#include "core/AlarmView.h"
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

QString ClockText(const Clock &clock);

class AlarmController : public QObject {
    Q_OBJECT
public:
    AlarmController(SharedState &state, AlarmView &view, const Services &services, const QString &programFolder,
                    QObject *parent = nullptr);

    // The start-up sequence, from the settings read by LoadSettings: the lists, the stored alarm in the window,
    // the start screen, and the alarm set again if it was set.
    void startUp(const AlarmSettings &loaded);

    // Commands of the main window.
    void setAlarm();    // the Set Alarm button: resets, then arms
    void armAlarm();    // the Set Alarm menu item: arms without resetting, so a ringing alarm keeps ringing
    void cancelAlarm(); // the Cancel Alarm button and menu item
    // The user chose another hour or minute in the window: a set alarm moves to that time, so that its caption,
    // the settings file and the time it rings at agree.
    void alarmTimeChosen();
    void playMessageOnce();
    void repeatEveryFiveSeconds();
    void repeatEveryTenSeconds();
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
    void checkTime();    // looks at the clock while the alarm is set (Timer1)
    void flash();        // the next flash colour while it rings (Timer2)
    void refreshClock(); // the clock label (Timer3)
    void repeatSound();  // the sound again while it rings (Timer4)

    SoundChoice &sounds() { return m_sounds; }
    const StandardMessagesFile &standardMessages() const { return m_standardMessages; }

private:
    void fillTimeLists();
    void resetAlarm();
    void applyRepeatMode();
    // missed: when the clock reached the alarm time unseen, for an alarm that did not go off at a look in its
    // minute; nothing for one that did.
    void goOff(const std::optional<TimeReached> &missed);
    // When the clock last reached the alarm time, if that was after the time check's last look: the minute passed
    // while no look fell in it (the machine slept, the clock was set forward, a window paused the check).
    std::optional<TimeReached> missedSinceLastLook(const QDateTime &now) const;
    // What the ringing window and the notification say of an alarm that goes off late.
    QString lateNote(const QDate &dueDay) const;
    // The time check looks from the time of the previous look, or from now when it was not looking: a minute
    // that passed while the check was paused still rings.
    void keepLooking();
    void stopLooking();
    void setRepeatMode(RepeatMode mode);

    SharedState &m_state;
    AlarmView &m_view;
    Services m_services;
    QString m_programFolder;
    SoundChoice m_sounds;
    StandardMessagesFile m_standardMessages;
    // The timers, children of the controller under their design names (Timer1 to Timer4).
    QTimer m_timeCheck{this};    // looks at the clock while the alarm is set
    QTimer m_flashing{this};     // flashes the window while it rings
    QTimer m_clockRefresh{this}; // the clock label, for the whole run
    QTimer m_soundRepeat{this};  // plays the sound again while it rings
    // When the time check last looked at the clock, or began to look; invalid while it does not look (not set,
    // ringing).
    QDateTime m_lastLook;
};
