#include "core/AlarmController.h"

#include "core/Colours.h"
#include "core/Paths.h"
#include "core/TextCodec.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
// How the clock and the alarm time read: hours and minutes, on a 24-hour clock.
const QString kClockFormat = QStringLiteral("HH:mm");
// An alarm that goes off this long or longer after its time is said to be late. One seen by no look in its
// minute is always that late, but for the minute the clock skips as summer time begins, which rings on time as
// the clock jumps over it.
constexpr qint64 kLateAfterMs = 60 * 1000;

// Turning on a timer that is already on leaves its countdown alone.
void turnOn(QTimer &timer)
{
    if (!timer.isActive())
        timer.start();
}
} // namespace

QString ClockText(const Clock &clock)
{
    return clock.now().time().toString(kClockFormat);
}

AlarmController::AlarmController(ALARM1 &state, AlarmView &view, const Services &services,
                                 const QString &programFolder, QObject *parent)
    : QObject(parent), m_state(state), m_view(view), m_services(services), m_programFolder(programFolder),
      m_sounds(state, view, *services.sound, programFolder),
      m_standardMessages(messagesPath(programFolder), *services.errors)
{
    Timer1.setInterval(100);
    Timer2.setInterval(600);
    Timer3.setInterval(490);
    Timer4.setInterval(6000);
    connect(&Timer1, &QTimer::timeout, this, &AlarmController::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &AlarmController::Timer2_Timer);
    connect(&Timer3, &QTimer::timeout, this, &AlarmController::Timer3_Timer);
    connect(&Timer4, &QTimer::timeout, this, &AlarmController::Timer4_Timer);
    Timer3.start();
    if (AlarmNotifier *notifier = m_services.notifier) {
        notifier->onCancel = [this] { cancelAlarm(); };
        notifier->onActivate = [this] { m_view.bringToFront(); };
    }
}

QTimer &AlarmController::timer(int number)
{
    QTimer *timers[] = {&Timer1, &Timer2, &Timer3, &Timer4};
    return *timers[number - 1];
}

QString AlarmController::alarmTime() const
{
    return m_view.hourText() + QLatin1Char(':') + m_view.minuteText();
}

void AlarmController::StartUp(const AlarmSettings &loaded)
{
    m_state.HelpFile = helpPath(m_programFolder);
    FillTimeLists();

    m_state.HeadField = loaded.HeadField;
    m_state.AlarmSet = loaded.AlarmSet;
    m_state.SoundFile = loaded.SoundFile;
    m_state.RepeatMode = loaded.RepeatMode;
    m_state.ShowInfo = loaded.ShowInfo;

    m_sounds.ShowSoundChoice();
    ApplyRepeatMode();

    m_view.setHourText(decodeText(loaded.hour));
    m_view.setMinuteText(decodeText(loaded.minute));
    m_view.setMessageText(messageFromField(loaded.message));

    // A set alarm is looked for from the start: a minute that passes while the start screen shows still rings.
    if (m_state.AlarmSet == "Yes")
        m_lastLook = m_services.clock->now();
    m_view.showStartScreen(m_state.ShowInfo != "No");

    if (m_state.AlarmSet == "Yes") {
        keepLooking();
        m_view.setCaption(alarmTime());
        m_view.showMinimised();
    } else {
        m_view.showNormalState();
    }
}

void AlarmController::FillTimeLists()
{
    QStringList hours, minutes;
    for (int h = 0; h < 24; ++h)
        hours << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    for (int m = 0; m < 60; ++m)
        minutes << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    m_view.fillTimeLists(hours, minutes);
}

void AlarmController::ResetAlarm()
{
    m_state.AlarmSet = "No";
    m_view.setCaption(QStringLiteral("Not Set"));
    stopLooking();
    Timer2.stop();
    Timer4.stop();
    m_view.setBackground(Colours::lightGrey);
    m_sounds.silence();
    m_view.setRingingDescription(QString());
    m_services.order->clearTopmost(m_view.nativeWindow());
    if (m_services.notifier)
        m_services.notifier->withdraw();
}

void AlarmController::ArmAlarm()
{
    m_view.setCaption(alarmTime());
    m_state.AlarmSet = "Yes";
    // Looked for from now, a time already past waits for tomorrow. From before the save: an alarm whose save
    // fails is still set, and rings even if its minute passes while the report of the failure is open.
    m_lastLook = m_services.clock->now();
    SaveSettings();
    keepLooking();
    m_view.showMinimised();
}

bool AlarmController::SaveSettings(Then then)
{
    const AlarmSettings settings{m_state.HeadField,
                                 encodeText(m_view.hourText()),
                                 encodeText(m_view.minuteText()),
                                 fieldFromMessage(m_view.messageText()),
                                 m_state.AlarmSet,
                                 m_state.SoundFile,
                                 m_state.RepeatMode,
                                 m_state.ShowInfo};
    QString error;
    if (SettingsFile::write(settingsPath(m_programFolder), settings, &error))
        return true;
    if (then == Then::GoOn && m_state.AlarmSet == "Yes")
        error += QStringLiteral("\n\nThe alarm is still set for %1, but it is not saved: Alarm saves it again at the "
                                "next save.").arg(alarmTime());
    m_services.errors->report(error);
    return false;
}

void AlarmController::ApplyRepeatMode()
{
    if (m_state.RepeatMode == "No") {
        m_view.setRepeatMarks(true, false, false);
        Timer4.stop();
    } else if (m_state.RepeatMode == "Five") {
        m_view.setRepeatMarks(false, true, false);
        Timer4.setInterval(5000); // keeps the timer running or stopped as it was
    } else if (m_state.RepeatMode == "Ten") {
        m_view.setRepeatMarks(false, false, true);
        Timer4.setInterval(10000);
    }
}

void AlarmController::setRepeatMode(const char *mode)
{
    m_state.RepeatMode = mode;
    ApplyRepeatMode();
}

void AlarmController::mnup1_Click() { setRepeatMode("No"); }
void AlarmController::mnup2_Click() { setRepeatMode("Five"); }
void AlarmController::mnup3_Click() { setRepeatMode("Ten"); }

void AlarmController::Command1_Click()
{
    ResetAlarm();
    ArmAlarm();
}

void AlarmController::mnuset_Click()
{
    ArmAlarm();
}

void AlarmController::cancelAlarm()
{
    ResetAlarm();
    m_view.setCancelButtonVisible(false);
    m_view.setCancelMenuEnabled(false);
    m_view.setSetButtonVisible(true);
}

void AlarmController::alarmTimeChosen()
{
    if (m_state.AlarmSet != "Yes")
        return;
    m_view.setCaption(alarmTime());
    SaveSettings();
}

void AlarmController::leaveTopThen(const std::function<void()> &openWindow)
{
    m_services.order->clearTopmost(m_view.nativeWindow());
    openWindow();
}

// The check looks again from its last look when it resumes: a minute that passed meanwhile rings then, late.
void AlarmController::PauseTimeCheck()
{
    Timer1.stop();
}

void AlarmController::ResumeTimeCheck()
{
    if (m_state.AlarmSet == "Yes")
        keepLooking();
}

void AlarmController::keepLooking()
{
    if (!m_lastLook.isValid())
        m_lastLook = m_services.clock->now();
    turnOn(Timer1);
}

void AlarmController::stopLooking()
{
    Timer1.stop();
    m_lastLook = QDateTime();
}

void AlarmController::Timer1_Timer()
{
    const QDateTime now = m_services.clock->now();
    const std::optional<TimeReached> missed = missedSinceLastLook(now);
    m_lastLook = now;
    if (alarmTime() == now.time().toString(kClockFormat))
        goOff(std::nullopt);
    else if (missed)
        goOff(missed);
}

std::optional<TimeReached> AlarmController::missedSinceLastLook(const QDateTime &now) const
{
    // Only a time the clock can show: "7" in the hour box never matches, late or not.
    static const QRegularExpression clockFace(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    const QString time = alarmTime();
    if (!m_lastLook.isValid() || !clockFace.match(time).hasMatch())
        return std::nullopt;
    return lastReached(QTime::fromString(time, kClockFormat), m_lastLook, now);
}

void AlarmController::goOff(const std::optional<TimeReached> &missed)
{
    m_services.order->setTopmost(m_view.nativeWindow());
    m_view.setCancelButtonVisible(true);
    m_view.setCancelMenuEnabled(true);
    if (m_state.RepeatMode != "No")
        turnOn(Timer4);
    else
        Timer4.stop();
    turnOn(Timer2);
    stopLooking();
    const bool late = missed && missed->instant.msecsTo(m_services.clock->now()) >= kLateAfterMs;
    const QString lateNote = late ? this->lateNote(missed->day) : QString();
    QString description = QStringLiteral("Alarm ringing for %1: %2").arg(alarmTime(), m_view.messageText());
    if (!lateNote.isEmpty())
        description += QStringLiteral(" (%1)").arg(lateNote);
    m_view.setRingingDescription(description);
    m_view.showNormalState();
    Timer3_Timer(); // the clock label shows the time the alarm went off, not the minute before
    m_view.repaintNow();
    // The ringing window is on screen before its sound starts; a sound that was playing gives way to it.
    m_sounds.silence();
    m_sounds.PlayAlarmSound();
    // Last, so that a desktop slow to take the notification holds up neither the window nor the sound.
    if (m_services.notifier)
        m_services.notifier->showRinging(alarmTime(), m_view.messageText(), lateNote);
}

QString AlarmController::lateNote(const QDate &dueDay) const
{
    const QString time = alarmTime();
    if (dueDay == m_services.clock->now().date())
        return QStringLiteral("Late: it was due at %1.").arg(time);
    return QStringLiteral("Late: it was due at %1 on %2.")
        .arg(time, QLocale().toString(dueDay, QStringLiteral("dddd d MMMM")));
}

void AlarmController::Timer2_Timer()
{
    if (m_state.FlashState == "One") {
        m_view.setBackground(Colours::yellow);
        m_state.FlashState = "Two";
    } else if (m_state.FlashState == "Two") {
        m_view.setBackground(Colours::brightGreen);
        m_state.FlashState = "One";
    } else {
        m_state.FlashState = "One";
    }
}

void AlarmController::Timer3_Timer()
{
    m_view.setClockLabel(QStringLiteral("Time ") + ClockText(*m_services.clock));
}

void AlarmController::Timer4_Timer()
{
    m_sounds.PlayAlarmSound();
}
