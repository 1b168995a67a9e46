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
// The longest the time check sleeps between two looks: a clock change that nothing signals (one faked in tests)
// is seen within this.
constexpr qint64 kLongestSleepMs = 60 * 1000;
// An alarm that fell due while the program was not running rings at start-up if it fell due this little while
// ago; one longer ago is said to have been missed, not rung hours late.
constexpr qint64 kMissedGraceMs = 10 * 60 * 1000;
// A computer woken from sleep takes a while to bring the desktop and the sound back: it is woken this long before
// the alarm, so that the alarm rings on time.
constexpr qint64 kWakeAheadSecs = 60;

// Turning on a timer that is already on leaves its countdown alone.
void turnOn(QTimer &timer)
{
    if (!timer.isActive())
        timer.start();
}
} // namespace

QString clockText(const Clock &clock)
{
    return clock.now().time().toString(kClockFormat);
}

AlarmController::AlarmController(SharedState &state, AlarmView &view, const Services &services,
                                 const QString &programFolder, QObject *parent)
    : QObject(parent), m_state(state), m_view(view), m_services(services), m_programFolder(programFolder),
      m_sounds(state, view, *services.sound, programFolder),
      m_standardMessages(messagesPath(programFolder), *services.errors)
{
    const struct {
        QTimer &timer;
        const char *designName;
        int intervalMs;
    } timers[] = {{m_timeCheck, "Timer1", int(kLongestSleepMs)},
                  {m_flashing, "Timer2", 600},
                  {m_clockRefresh, "Timer3", 490},
                  {m_soundRepeat, "Timer4", 6000}};
    for (const auto &[timer, designName, intervalMs] : timers) {
        timer.setObjectName(QLatin1String(designName));
        timer.setInterval(intervalMs);
    }
    // The time check sleeps until the next minute it must look in, and no longer than a minute.
    m_timeCheck.setSingleShot(true);
    m_timeCheck.setTimerType(Qt::PreciseTimer);
    connect(&m_timeCheck, &QTimer::timeout, this, &AlarmController::checkTime);
    if (m_services.wakeups)
        m_services.wakeups->onWake = [this] {
            if (m_looking)
                checkTime();
        };
    connect(&m_flashing, &QTimer::timeout, this, &AlarmController::flash);
    connect(&m_clockRefresh, &QTimer::timeout, this, &AlarmController::refreshClock);
    connect(&m_soundRepeat, &QTimer::timeout, this, &AlarmController::repeatSound);
    m_clockRefresh.start();
    if (AlarmNotifier *notifier = m_services.notifier) {
        notifier->onCancel = [this] { cancelAlarm(); };
        notifier->onSnooze = [this] { snooze(); };
        notifier->onActivate = [this] { m_view.bringToFront(); };
    }
    if (ComputerWakeup *wakeup = m_services.computerWakeup)
        wakeup->onAnswer = [this](bool willWake) {
            m_computerWakes = willWake;
            describeWaiting();
        };
}

QString AlarmController::alarmTime() const
{
    return m_view.hourText() + QLatin1Char(':') + m_view.minuteText();
}

void AlarmController::startUp(const AlarmSettings &loaded, const Schedule &schedule, StartMode mode)
{
    m_schedule = m_scheduleInFile = schedule;
    m_state.helpFile = helpPath(m_programFolder);
    fillTimeLists();

    m_state.headField = loaded.headField;
    m_state.alarmSet = loaded.alarmSet;
    m_state.sound = loaded.sound;
    m_state.repeatMode = loaded.repeatMode;
    m_state.showInformation = loaded.showInformation;

    m_sounds.showSoundChoice();
    applyRepeatMode();
    m_view.setDayMarks(m_schedule.days);
    m_view.setSnoozeLengthMark(m_schedule.snoozeMinutes);

    m_view.setHourText(decodeText(loaded.hour));
    m_view.setMinuteText(decodeText(loaded.minute));
    m_view.setMessageText(messageFromField(loaded.message));

    // A set alarm is looked for from the start: a minute that passes while the start screen shows still rings.
    // One that fell due while the program was not running is looked for from just before then, so that it rings
    // late at the first look, if that was within the grace; longer ago, it was missed.
    QDateTime missedWhileOff;
    if (m_state.armed()) {
        const QDateTime now = m_services.clock->now();
        m_lastLook = now;
        const QDateTime due = snoozed() ? m_schedule.snoozedUntil : m_schedule.nextDue;
        if (due.isValid() && due <= now) {
            if (due.msecsTo(now) > kMissedGraceMs) {
                missedWhileOff = due;
                m_schedule.snoozedUntil = QDateTime();
            } else if (!snoozed()) {
                m_lastLook = due.addMSecs(-1); // a snooze that ended rings late at the first look anyway
            }
        }
    }
    if (mode == StartMode::Normal)
        m_view.showStartScreen(m_state.showsInformationAtStart());
    if (missedWhileOff.isValid())
        sayMissed(missedWhileOff);

    followAlarmInAutostart();
    if (m_state.armed()) {
        keepLooking();
        m_view.setCancelMenuEnabled(true);
        showArmedCaption();
        updateNextDue();
        m_view.showMinimised();
    } else {
        m_schedule.snoozedUntil = m_schedule.nextDue = QDateTime();
        followAlarmWithComputerWakeup();
        if (mode == StartMode::Quiet)
            m_view.showMinimised();
        else
            m_view.showNormalState();
    }
}

// A once alarm is then no longer set; one with days goes on to its next due day.
void AlarmController::sayMissed(const QDateTime &due)
{
    const QDateTime local = due.toLocalTime();
    const QString note = tr("Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.")
                             .arg(alarmTime(), local.toString(kClockFormat), dayText(local.date()));
    if (m_schedule.days.isOnce()) {
        m_state.alarmSet = false;
        m_lastLook = QDateTime();
        saveSettings();
    } else {
        m_dealtWithDay = local.date();
        m_lastLook = m_services.clock->now();
    }
    m_missedNote = note;
    describeWaiting();
    if (m_services.notifier)
        m_services.notifier->showMissed(alarmTime(), note);
}

void AlarmController::fillTimeLists()
{
    QStringList hours, minutes;
    for (int h = 0; h < 24; ++h)
        hours << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    for (int m = 0; m < 60; ++m)
        minutes << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    m_view.fillTimeLists(hours, minutes);
}

void AlarmController::resetAlarm()
{
    m_state.alarmSet = false;
    m_view.setCaption(tr("Not Set"));
    stopLooking();
    stopRinging();
    m_schedule.snoozedUntil = QDateTime();
    m_dealtWithDay = QDate();
    updateNextDue();
}

void AlarmController::stopRinging()
{
    m_flashing.stop();
    m_soundRepeat.stop();
    m_view.setBackground(Colours::lightGrey);
    m_sounds.silence();
    m_missedNote.clear();
    describeWaiting();
    m_view.setRingingCommands(false);
    m_services.order->clearTopmost(m_view.nativeWindow());
    if (m_services.notifier)
        m_services.notifier->withdraw();
}

void AlarmController::armAlarm()
{
    m_schedule.snoozedUntil = QDateTime();
    m_dealtWithDay = QDate();
    m_view.setCaption(alarmTime());
    m_state.alarmSet = true;
    m_view.setCancelMenuEnabled(true);
    // Looked for from now, a time already past waits for tomorrow. From before the save: an alarm whose save
    // fails is still set, and rings even if its minute passes while the report of the failure is open.
    m_lastLook = m_services.clock->now();
    updateNextDue();
    saveSettings();
    followAlarmInAutostart();
    keepLooking();
    m_view.showMinimised();
}

void AlarmController::followAlarmInAutostart()
{
    if (m_services.autostart)
        m_services.autostart->followAlarm(m_state.armed());
}

void AlarmController::waitMinimised()
{
    m_lastLook = m_services.clock->now();
    keepLooking();
    showArmedCaption();
    updateNextDue();
    saveSchedule();
    m_view.showMinimised();
}

void AlarmController::showArmedCaption()
{
    if (snoozed())
        m_view.setCaption(
            tr("%1 (snoozed to %2)").arg(alarmTime(), m_schedule.snoozedUntil.toLocalTime().toString(kClockFormat)));
    else
        m_view.setCaption(alarmTime());
}

void AlarmController::updateNextDue()
{
    m_schedule.nextDue = QDateTime();
    QString nextRingText;
    if (m_state.armed()) {
        if (const std::optional<TimeReached> due = nextRing(m_services.clock->now())) {
            m_schedule.nextDue = due->instant;
            if (!m_schedule.days.isOnce())
                nextRingText = tr("Next: %1 %2").arg(QLocale().dayName(due->day.dayOfWeek()), alarmTime());
        }
    }
    if (snoozed())
        m_schedule.nextDue = m_schedule.snoozedUntil;
    m_view.setNextRing(nextRingText);
    followAlarmWithComputerWakeup();
}

// Asked again only when the due instant changes, so that a change that leaves it as it was (a day toggled that is
// not the next one) does not disturb a wake-up that is armed.
void AlarmController::followAlarmWithComputerWakeup()
{
    ComputerWakeup *wakeup = m_services.computerWakeup;
    if (!wakeup)
        return;
    const QDateTime due = m_state.armed() ? m_schedule.nextDue : QDateTime();
    if (due == m_wakeFor)
        return;
    m_wakeFor = due;
    m_computerWakes.reset();
    describeWaiting(); // what was said of the instant before no longer holds
    if (!due.isValid()) {
        wakeup->withdraw();
        return;
    }
    // An alarm due within the minute wakes the computer at its own instant: one woken earlier than now would not
    // wake at all.
    const QDateTime early = due.addSecs(-kWakeAheadSecs);
    wakeup->wakeAt(early > m_services.clock->now() ? early : due);
}

// While it does not ring: a note of a missed alarm, and for a set alarm whether the computer will wake for it.
void AlarmController::describeWaiting()
{
    if (ringing())
        return;
    QStringList sentences;
    if (!m_missedNote.isEmpty())
        sentences << m_missedNote;
    if (m_state.armed() && m_wakeFor.isValid() && m_computerWakes)
        sentences << (*m_computerWakes ? tr("The computer will wake from sleep for this alarm.")
                                       : tr("This computer cannot be woken for the alarm: it rings only while the "
                                            "computer is awake."));
    m_view.setRingingDescription(sentences.join(QLatin1Char(' ')));
}

void AlarmController::saveSchedule()
{
    if (m_schedule == m_scheduleInFile)
        return;
    QString error;
    if (ScheduleFile::write(schedulePath(m_programFolder), m_schedule, &error))
        m_scheduleInFile = m_schedule;
    else
        m_services.errors->report(error);
}

bool AlarmController::saveSettings(Then then)
{
    const AlarmSettings settings{m_state.headField,
                                 encodeText(m_view.hourText()),
                                 encodeText(m_view.minuteText()),
                                 fieldFromMessage(m_view.messageText()),
                                 m_state.alarmSet,
                                 m_state.sound,
                                 m_state.repeatMode,
                                 m_state.showInformation};
    QString error;
    if (SettingsFile::write(settingsPath(m_programFolder), settings, &error)) {
        saveSchedule();
        return true;
    }
    if (then == Then::GoOn && m_state.armed())
        error += tr("\n\nThe alarm is still set for %1, but it is not saved: Alarm saves it again at the next save.")
                     .arg(alarmTime());
    m_services.errors->report(error);
    return false;
}

void AlarmController::applyRepeatMode()
{
    const std::optional<RepeatMode> mode = m_state.repeatMode.value();
    if (!mode)
        return; // a mode the program does not know changes nothing
    switch (*mode) {
    case RepeatMode::Once:
        m_view.setRepeatMarks(true, false, false);
        m_soundRepeat.stop();
        break;
    case RepeatMode::EveryFiveSeconds:
        m_view.setRepeatMarks(false, true, false);
        m_soundRepeat.setInterval(5000); // keeps the timer running or stopped as it was
        break;
    case RepeatMode::EveryTenSeconds:
        m_view.setRepeatMarks(false, false, true);
        m_soundRepeat.setInterval(10000);
        break;
    }
}

void AlarmController::setRepeatMode(RepeatMode mode)
{
    m_state.repeatMode = mode;
    applyRepeatMode();
}

void AlarmController::playMessageOnce()
{
    setRepeatMode(RepeatMode::Once);
}
void AlarmController::repeatEveryFiveSeconds()
{
    setRepeatMode(RepeatMode::EveryFiveSeconds);
}
void AlarmController::repeatEveryTenSeconds()
{
    setRepeatMode(RepeatMode::EveryTenSeconds);
}

void AlarmController::setAlarm()
{
    resetAlarm();
    armAlarm();
}

void AlarmController::cancelAlarm()
{
    if ((ringing() || snoozed()) && m_state.armed() && !m_schedule.days.isOnce()) {
        stopRinging();
        m_view.setCancelButtonVisible(false);
        m_schedule.snoozedUntil = QDateTime();
        m_dealtWithDay = m_ringingDay;
        waitMinimised();
        return;
    }
    resetAlarm();
    m_view.setCancelButtonVisible(false);
    m_view.setCancelMenuEnabled(false);
    m_view.setSetButtonVisible(true);
    saveSchedule();
    followAlarmInAutostart();
}

void AlarmController::snooze()
{
    if (!ringing())
        return;
    stopRinging();
    m_view.setCancelButtonVisible(false);
    m_schedule.snoozedUntil = m_services.clock->now().addSecs(m_schedule.snoozeMinutes * 60);
    waitMinimised();
}

void AlarmController::chooseDays(const AlarmDays &days)
{
    m_schedule.days = days;
    m_view.setDayMarks(days);
    updateNextDue();
    saveSchedule();
}

void AlarmController::toggleDay(Qt::DayOfWeek day)
{
    chooseDays(m_schedule.days.toggled(day));
}

void AlarmController::chooseSnoozeLength(int minutes)
{
    m_schedule.snoozeMinutes = minutes;
    m_view.setSnoozeLengthMark(minutes);
    saveSchedule();
}

void AlarmController::alarmTimeChosen()
{
    if (!m_state.armed())
        return;
    m_dealtWithDay = QDate(); // a new time is due again the same day
    showArmedCaption();
    updateNextDue();
    saveSettings();
}

void AlarmController::leaveTopThen(const std::function<void()> &openWindow)
{
    m_services.order->clearTopmost(m_view.nativeWindow());
    openWindow();
}

// The check looks again from its last look when it resumes: a minute that passed meanwhile rings then, late.
void AlarmController::pauseTimeCheck()
{
    m_looking = false;
    m_timeCheck.stop();
    if (m_services.wakeups)
        m_services.wakeups->stop();
}

void AlarmController::resumeTimeCheck()
{
    if (m_state.armed())
        keepLooking();
}

void AlarmController::keepLooking()
{
    const QDateTime now = m_services.clock->now();
    if (!m_lastLook.isValid())
        m_lastLook = now;
    m_looking = true;
    if (m_lastLook < now) {
        // A stretch no look has seen (a pause, a start-up): look at once.
        m_timeCheck.start(0);
        if (m_services.wakeups)
            m_services.wakeups->wakeAt(now);
        return;
    }
    scheduleNextLook();
}

void AlarmController::stopLooking()
{
    pauseTimeCheck();
    m_lastLook = QDateTime();
}

// The next look comes at the start of the next minute the alarm may ring in (the snooze's end, or its time on a
// day it is due), or at once while the clock shows the alarm time: the wake-ups' timer waits for that instant on the
// real clock, which a clock change also wakes; the check's own timer, a minute from now at the latest.
void AlarmController::scheduleNextLook()
{
    const QDateTime now = m_services.clock->now();
    QDateTime due;
    if (snoozed())
        due = m_schedule.snoozedUntil;
    else if (alarmTime() == now.time().toString(kClockFormat) && ringsOn(now.date()))
        due = now;
    else if (const std::optional<TimeReached> next = nextRing(now))
        due = next->instant;
    const qint64 sleepMs = due.isValid() ? now.msecsTo(due) : kLongestSleepMs;
    m_timeCheck.start(int(std::clamp<qint64>(sleepMs, 0, kLongestSleepMs)));
    if (!m_services.wakeups)
        return;
    if (due.isValid())
        m_services.wakeups->wakeAt(due);
    else
        m_services.wakeups->stop();
}

std::optional<TimeReached> AlarmController::nextRing(const QDateTime &now) const
{
    const std::optional<QTime> time = alarmClockTime();
    if (!time)
        return std::nullopt;
    // From the end of a day already dealt with, so that a cancelled ringing is not due again that day.
    QDateTime from = now;
    if (m_dealtWithDay.isValid())
        from = std::max(from, m_dealtWithDay.endOfDay());
    return nextDue(*time, m_schedule.days, from);
}

void AlarmController::checkTime()
{
    lookAtTheClock(m_services.clock->now());
    if (m_looking)
        scheduleNextLook();
}

void AlarmController::lookAtTheClock(const QDateTime &now)
{
    if (snoozed()) {
        m_lastLook = now;
        if (now < m_schedule.snoozedUntil)
            return;
        const bool late = m_schedule.snoozedUntil.msecsTo(now) >= kLateAfterMs;
        const QString lateNote =
            late ? tr("Late: the snooze ended at %1.").arg(m_schedule.snoozedUntil.toLocalTime().toString(kClockFormat))
                 : QString();
        m_schedule.snoozedUntil = QDateTime();
        showArmedCaption();
        saveSchedule();
        ring(lateNote);
        return;
    }
    const std::optional<TimeReached> missed = missedSinceLastLook(now);
    m_lastLook = now;
    if (alarmTime() == now.time().toString(kClockFormat) && ringsOn(now.date()))
        goOff(std::nullopt);
    else if (missed && ringsOn(missed->day))
        goOff(missed);
}

bool AlarmController::ringsOn(const QDate &day) const
{
    return m_schedule.days.isDue(day) && day != m_dealtWithDay;
}

std::optional<QTime> AlarmController::alarmClockTime() const
{
    // Only a time the clock can show: "7" in the hour box never matches, late or not.
    static const QRegularExpression clockFace(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    const QString time = alarmTime();
    if (!clockFace.match(time).hasMatch())
        return std::nullopt;
    return QTime::fromString(time, kClockFormat);
}

std::optional<TimeReached> AlarmController::missedSinceLastLook(const QDateTime &now) const
{
    const std::optional<QTime> time = alarmClockTime();
    if (!m_lastLook.isValid() || !time)
        return std::nullopt;
    return lastDueReached(*time, m_schedule.days, m_lastLook, now);
}

void AlarmController::goOff(const std::optional<TimeReached> &missed)
{
    m_ringingDay = missed ? missed->day : m_services.clock->now().date();
    const bool late = missed && missed->instant.msecsTo(m_services.clock->now()) >= kLateAfterMs;
    ring(late ? lateNote(missed->day) : QString());
}

void AlarmController::ring(const QString &lateNote)
{
    m_services.order->setTopmost(m_view.nativeWindow());
    m_view.setCancelButtonVisible(true);
    m_view.setCancelMenuEnabled(true);
    if (m_state.repeatMode != RepeatMode::Once)
        turnOn(m_soundRepeat);
    else
        m_soundRepeat.stop();
    turnOn(m_flashing);
    stopLooking();
    m_view.setRingingCommands(true);
    QString description = tr("Alarm ringing for %1: %2").arg(alarmTime(), m_view.messageText());
    if (!lateNote.isEmpty())
        description += tr(" (%1)", "a late note after the ringing description").arg(lateNote);
    m_view.setRingingDescription(description);
    m_view.showNormalState();
    refreshClock(); // the clock label shows the time the alarm went off, not the minute before
    // The ringing window is on screen before its sound starts; a sound that was playing gives way to it. Not when
    // the alarm was cancelled meanwhile.
    m_view.whenOnScreen([this, lateNote] {
        if (!m_flashing.isActive())
            return;
        m_sounds.silence();
        m_sounds.playAlarmSound();
        // Last, so that a desktop slow to take the notification holds up neither the window nor the sound.
        if (m_services.notifier)
            m_services.notifier->showRinging(alarmTime(), m_view.messageText(), lateNote);
    });
}

// A day as the late and missed notes name it, in the language of the program's texts.
QString AlarmController::dayText(const QDate &day)
{
    return QLocale().toString(day, tr("dddd d MMMM", "a date format: the weekday, the day and the month"));
}

QString AlarmController::lateNote(const QDate &dueDay) const
{
    const QString time = alarmTime();
    if (dueDay == m_services.clock->now().date())
        return tr("Late: it was due at %1.").arg(time);
    return tr("Late: it was due at %1 on %2.").arg(time, dayText(dueDay));
}

void AlarmController::flash()
{
    switch (m_state.flashPhase) {
    case FlashPhase::Yellow:
        m_view.setBackground(Colours::yellow);
        m_state.flashPhase = FlashPhase::Green;
        break;
    case FlashPhase::Green:
        m_view.setBackground(Colours::brightGreen);
        m_state.flashPhase = FlashPhase::Yellow;
        break;
    case FlashPhase::Starting:
        m_state.flashPhase = FlashPhase::Yellow;
        break;
    }
}

void AlarmController::setClockShown(bool shown)
{
    if (!shown) {
        m_clockRefresh.stop();
        return;
    }
    refreshClock();
    turnOn(m_clockRefresh);
}

void AlarmController::refreshClock()
{
    m_view.setClockLabel(tr("Time %1").arg(clockText(*m_services.clock)));
}

void AlarmController::repeatSound()
{
    m_sounds.playAlarmSound();
}
