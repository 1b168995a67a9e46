#pragma once
// The alarm: start-up, arming, the time check, going off, flashing, repeating the sound, cancelling, and the
// clock label. It works through the shared state, the settings file and the main window's view.

#include "core/Alarm1.h"
#include "core/AlarmView.h"
#include "core/Services.h"
#include "core/Settings.h"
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
    AlarmController(ALARM1 &state, AlarmView &view, const Services &services, const QString &programFolder,
                    QObject *parent = nullptr);

    // The start-up sequence, from the settings read by LoadSettings.
    void StartUp(const AlarmSettings &loaded);
    void FillTimeLists();
    void ResetAlarm();
    void ArmAlarm();
    void ApplyRepeatMode();
    void PauseTimeCheck();
    void ResumeTimeCheck();
    // Writes all nine settings; a failure is reported, saying, while the program goes on, that a set alarm is
    // still set. Returns whether they were written.
    enum class Then { GoOn, Leave };
    bool SaveSettings(Then then = Then::GoOn);
    QString alarmTime() const;

    // Commands of the main window.
    void Command1_Click(); // Set Alarm button
    void mnuset_Click();   // Set Alarm menu item: arms without resetting first
    void cancelAlarm();    // Cancel Alarm button and menu item
    // The user chose another hour or minute in the window: a set alarm moves to that time, so that its caption,
    // the settings file and the time it rings at agree.
    void alarmTimeChosen();
    void mnup1_Click();
    void mnup2_Click();
    void mnup3_Click();
    // Every command that opens another window or the help takes the main window out of the on-top band first
    // (the standard-message picker is the one that does not).
    void leaveTopThen(const std::function<void()> &openWindow);

    // Timer ticks.
    void Timer1_Timer(); // time check
    void Timer2_Timer(); // flashing
    void Timer3_Timer(); // clock label
    void Timer4_Timer(); // sound repeat

    SoundChoice &sounds() { return m_sounds; }
    const StandardMessagesFile &standardMessages() const { return m_standardMessages; }
    QTimer &timer(int number);

private:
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
    void setRepeatMode(const char *mode);

    ALARM1 &m_state;
    AlarmView &m_view;
    Services m_services;
    QString m_programFolder;
    SoundChoice m_sounds;
    StandardMessagesFile m_standardMessages;
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;
    QTimer Timer4;
    // When the time check last looked at the clock, or began to look; invalid while it does not look (not set,
    // ringing).
    QDateTime m_lastLook;
};
