#include "core/AlarmController.h"

#include "core/Colours.h"
#include "core/Paths.h"

#include <QDebug>
#include <QLocale>
#include <QTimeZone>

namespace {
// How the clock and the alarm time read: hours and minutes, on a 24-hour clock.
const QString kClockFormat = QStringLiteral("HH:mm");
// An alarm that goes off this long or longer after its time is said to be late. One seen by no look in its
// minute is always that late, but for the minute the clock skips as summer time begins, which rings on time as
// the clock jumps over it.
constexpr qint64 kLateAfterMs = 60 * 1000;
// An alarm that fell due while the program was not running rings at start-up if it fell due this little while
// before the program was launched; one longer ago is said to have been missed, not rung hours late.
constexpr qint64 kMissedGraceMs = 10 * 60 * 1000;
// A computer woken from sleep takes a while to bring the desktop and the sound back: it is woken this long before
// the alarm, so that the alarm rings on time.
constexpr qint64 kWakeAheadSecs = 60;
// An alarm on a date further ahead than this names its date in the caption.
constexpr qint64 kDateInCaptionAfterMs = 24 * 60 * 60 * 1000;
} // namespace

QString clockText(const Clock &clock)
{
    return clock.now().time().toString(kClockFormat);
}

AlarmController::AlarmController(SharedState &state, AlarmView &view, const Services &services,
                                 const QString &programFolder, QObject *parent)
    : QObject(parent), m_state(state), m_view(view), m_services(services), m_programFolder(programFolder),
      m_model(&m_alarms.first()), m_files(m_alarms, programFolder, *services.errors, this),
      m_sharedWakeups(services.wakeups), m_sounds(*m_model, view, *services.sound, programFolder),
      m_standardMessages(messagesPath(programFolder), *services.errors),
      m_ringing(state, view, services, m_sounds, m_options, programFolder, this),
      m_levels(services.loudness ? *services.loudness : m_unknownLoudness)
{
    m_ringing.follow(*m_model);
    m_clockRefresh.setObjectName(QStringLiteral("Timer3"));
    m_clockRefresh.setInterval(490);
    connect(&m_clockRefresh, &QTimer::timeout, this, &AlarmController::refreshClock);
    m_clockRefresh.start();
    // A minute a look, so that a clock changed meanwhile is followed too.
    m_captionRefresh.setInterval(60 * 1000);
    connect(&m_captionRefresh, &QTimer::timeout, this, &AlarmController::showCaption);

    // The files follow the alarms after the window does (AlarmFiles::startFrom connects them).
    followNewAlarm(m_alarms.first());
    connect(&m_alarms, &AlarmList::added, this, &AlarmController::followNewAlarm);
    connect(&m_alarms, &AlarmList::removing, this, &AlarmController::forgetAlarm);
    connect(&m_alarms, &AlarmList::alarmChanged, this, &AlarmController::followAlarm);
    connect(&m_alarms, &AlarmList::shownChanged, this, &AlarmController::showOtherAlarm);
    connect(&m_alarms, &AlarmList::membersChanged, this, [this] {
        showAlarmList();
        showCaption();
        followNextDue();
    });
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
    m_levels.onLevel = [this](const std::optional<OutputLevel> &now) {
        m_outputLevel = now;
        describeWaiting();
    };
}

void AlarmController::startUp(const AlarmSettings &loaded, const Schedule &schedule, StartMode mode,
                              const QDateTime &launchedAt)
{
    m_state.helpFile = helpPath(m_programFolder);
    QString optionsError;
    m_options = OptionsFile::read(optionsPath(m_programFolder), &optionsError);
    if (!optionsError.isEmpty())
        qWarning().noquote() << optionsError; // the defaults serve
    m_ringing.startUp();
    fillTimeLists();
    // Nothing rings before the start screen has closed: a minute that passes while it shows rings then.
    m_startingUp = true;
    m_timeChecksPaused = true;
    for (const auto &[alarm, check] : m_timeChecks)
        check->pause();
    bool moreAlarmsUnread = false;
    m_alarms.load(loaded, schedule, loadMoreAlarms(m_programFolder, *m_services.errors, &moreAlarmsUnread));
    m_files.startFrom(schedule, moreAlarmsUnread ? AlarmFiles::Others::LeftAsTheyAre : AlarmFiles::Others::Kept);
    const QDateTime launched = launchedAt.isValid() ? launchedAt : m_services.clock->now();
    for (const auto &[alarm, check] : m_timeChecks)
        check->lookFrom(launched);
    m_sounds.showSoundChoice();

    // An alarm that fell due while the program was not running rings late at the first look if that was within
    // the grace before the launch; longer ago, it was missed. Each alarm by itself.
    for (int i = 0; i < m_alarms.count(); ++i) {
        AlarmModel &alarm = m_alarms.at(i);
        if (alarm.snoozed()) {
            const QDateTime snoozeEnd = alarm.snoozedUntil();
            if (snoozeEnd.msecsTo(launched) > kMissedGraceMs)
                sayMissed(alarm, {snoozeEnd, alarm.progress().dealtThrough});
        } else if (const std::optional<QTime> time = alarm.time(); time && alarm.isSet()) {
            const std::optional<TimeReached> passed =
                ringTimes(*time, alarm.dueDays(), alarm.progress(), QDateTime(), launched).passed;
            if (passed && passed->instant.msecsTo(launched) > kMissedGraceMs)
                sayMissed(alarm, *passed);
        }
    }

    if (mode == StartMode::Normal)
        m_view.showStartScreen(m_model->showsInformationAtStart());
    m_startingUp = false;
    showAlarm(AlarmModel::StateChange); // a set alarm: minimised, its caption the alarm time
    followNextDue();
    followAutostart();
    showAlarmList();
    if (!m_model->isSet()) {
        if (mode == StartMode::Quiet)
            m_view.showMinimised();
        else
            m_view.showNormalState();
    }
    m_timeChecksPaused = false;
    for (int i = 0; i < m_alarms.count(); ++i)
        timeCheck(m_alarms.at(i)).resume();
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

// ---- The window follows the model -------------------------------------------------------------------------------

void AlarmController::showAlarm(AlarmModel::Changes what)
{
    if (what & AlarmModel::TimeChange) {
        m_view.setHourText(m_model->hourText());
        m_view.setMinuteText(m_model->minuteText());
    }
    if (what & AlarmModel::MessageChange)
        m_view.setMessageText(m_model->message());
    if (what & AlarmModel::RepeatChange)
        applyRepeatMode();
    if (what & (AlarmModel::DaysChange | AlarmModel::CalendarChange | AlarmModel::StateChange))
        showDayMarks();
    if (what & AlarmModel::SnoozeLengthChange)
        m_view.setSnoozeLengthMark(m_model->snoozeMinutes());
    if (what & AlarmModel::StopRingingChange)
        m_view.setStopRingingMark(m_model->stopRingingMinutes());
    if (m_startingUp)
        return;

    const AlarmState shown = std::exchange(m_shownState, m_model->state());
    if (what & AlarmModel::StateChange) {
        if (shown == AlarmState::Ringing && !m_model->ringing())
            stopRinging();
        followAutostart();
        if (m_model->isSet() != (shown != AlarmState::NotSet)) {
            if (m_model->isSet())
                lookAtOutput(); // answers with what is said of the sound
            describeWaiting();
        }
        m_view.setCancelMenuEnabled(m_model->isSet());
        if (!m_model->isSet()) {
            m_view.setCancelButtonVisible(false);
            m_view.setSetButtonVisible(true);
        }
        if (m_model->ringing() && shown != AlarmState::Ringing)
            ring();
        else if (m_model->isSet() && !m_model->ringing())
            showWindowState();
    } else if (what & AlarmModel::SetAnew) {
        showWindowState();
    }
    if (what & (AlarmModel::StateChange | AlarmModel::TimeChange | AlarmModel::ProgressChange | AlarmModel::SetAnew |
                AlarmModel::CalendarChange))
        showCaption();
    if (what &
        (AlarmModel::TimeChange | AlarmModel::DaysChange | AlarmModel::ProgressChange | AlarmModel::CalendarChange))
        followNextDue();
}

void AlarmController::showDayMarks()
{
    m_view.setDayMarks(m_model->days());
    m_view.setCalendarMarks(m_model->canSkip(), m_model->skippedDay().isValid(), m_model->onDate().isValid());
}

// With several alarms the caption speaks of the one that rings, else of the one set that rings soonest, and says
// how many more are set ("07:30 +2").
void AlarmController::showCaption()
{
    if (m_startingUp)
        return;
    m_captionRefresh.stop();
    const QList<const AlarmModel *> set = setAlarmsBySoonest();
    const AlarmModel &alarm = m_model->ringing() || set.isEmpty() ? *m_model : *set.first();
    const QString more = set.size() > 1 ? QStringLiteral(" +%1").arg(set.size() - 1) : QString();
    if (alarm.state() == AlarmState::Waiting && alarm.onDate().isValid()) {
        // An alarm on a date more than a day ahead: the caption names its date, until it is within the day.
        const QDateTime now = m_services.clock->now();
        const std::optional<QTime> time = alarm.time();
        const std::optional<TimeReached> next =
            time ? ringTimes(*time, alarm.dueDays(), alarm.progress(), now, now).next : std::nullopt;
        if (next && now.msecsTo(next->instant) > kDateInCaptionAfterMs) {
            m_view.setCaption(
                tr("%1 %2", "an alarm on a date: its date, then its time")
                    .arg(QLocale().toString(next->day, tr("ddd d MMM", "a short date format: the weekday, the day "
                                                                       "and the month, as in Fri 18 Dec")),
                         alarm.timeText()) +
                more);
            m_captionRefresh.start();
            return;
        }
    }
    switch (alarm.state()) {
    case AlarmState::NotSet:
        m_view.setCaption(tr("Not Set"));
        break;
    case AlarmState::Snoozed:
        m_view.setCaption(
            tr("%1 (snoozed to %2)").arg(alarm.timeText(), alarm.snoozedUntil().toLocalTime().toString(kClockFormat)) +
            more);
        break;
    case AlarmState::Waiting:
    case AlarmState::Ringing:
        m_view.setCaption(alarm.timeText() + more);
        break;
    }
}

void AlarmController::showWindowState()
{
    if (m_model->isSet())
        m_view.showMinimised();
    else
        m_view.showNormalState();
}

void AlarmController::applyRepeatMode()
{
    const std::optional<RepeatMode> mode = m_model->repeatMode().value();
    if (!mode)
        return; // a mode the program does not know changes nothing
    m_view.setRepeatMarks(*mode == RepeatMode::Once, *mode == RepeatMode::EveryFiveSeconds,
                          *mode == RepeatMode::EveryTenSeconds);
    m_ringing.followRepeatMode(*mode);
}

// ---- Commands ---------------------------------------------------------------------------------------------------

void AlarmController::setAlarm()
{
    m_missedNote.clear();
    m_model->set(m_services.clock->now());
}

void AlarmController::armAlarm()
{
    m_missedNote.clear();
    m_model->set(m_services.clock->now(), AlarmModel::Ringing::GoesOn);
}

void AlarmController::cancelAlarm()
{
    m_missedNote.clear();
    if (!m_model->isSet()) {
        describeWaiting();
        return;
    }
    m_model->cancel(m_services.clock->now());
}

void AlarmController::cancelAsTheProgramLeaves()
{
    m_waitingToRing.clear();
    cancelAlarm();
}

void AlarmController::snooze()
{
    m_model->snooze(m_services.clock->now());
}

// While it rings the model keeps its time: the box shows it again.
void AlarmController::chooseHour(int hour)
{
    m_model->chooseHour(hour);
    m_view.setHourText(m_model->hourText());
}

void AlarmController::chooseMinute(int minute)
{
    m_model->chooseMinute(minute);
    m_view.setMinuteText(m_model->minuteText());
}

void AlarmController::setMessage(const QString &message)
{
    m_model->setMessage(message);
}

void AlarmController::playMessageOnce()
{
    m_model->chooseRepeatMode(RepeatMode::Once);
    applyRepeatMode(); // a mode chosen again still stops a running repeat
}
void AlarmController::repeatEveryFiveSeconds()
{
    m_model->chooseRepeatMode(RepeatMode::EveryFiveSeconds);
    applyRepeatMode();
}
void AlarmController::repeatEveryTenSeconds()
{
    m_model->chooseRepeatMode(RepeatMode::EveryTenSeconds);
    applyRepeatMode();
}

void AlarmController::chooseDays(const AlarmDays &days)
{
    m_model->chooseDays(days);
    showDayMarks(); // a menu item that unchecked itself shows the choice again
}

void AlarmController::toggleDay(Qt::DayOfWeek day)
{
    chooseDays(m_model->days().toggled(day));
}

void AlarmController::toggleSkipNext()
{
    m_model->toggleSkipNext(m_services.clock->now());
    showDayMarks(); // a menu item that checked itself shows the alarm as it is
}

void AlarmController::chooseDate(const QDate &date)
{
    m_missedNote.clear();
    m_model->chooseDate(date, m_services.clock->now());
    showDayMarks();
}

QDate AlarmController::today() const
{
    return m_services.clock->now().toLocalTime().date();
}

void AlarmController::chooseSnoozeLength(int minutes)
{
    m_alarms.chooseSnoozeLength(minutes);
    m_view.setSnoozeLengthMark(m_model->snoozeMinutes());
}

void AlarmController::chooseStopRingingAfter(int minutes)
{
    m_alarms.chooseStopRingingAfter(minutes);
    m_view.setStopRingingMark(m_model->stopRingingMinutes());
}

void AlarmController::setRingEvenWhenMuted(bool on)
{
    m_options.ringEvenWhenMuted = on;
    m_ringing.followRingEvenWhenMuted();
    describeWaiting();
    writeOptions();
}

void AlarmController::chooseAlarmVolume(int percent)
{
    if (!kAlarmVolumeSteps.contains(percent))
        return;
    m_options.alarmVolume = percent;
    writeOptions();
}

void AlarmController::setGentleStart(bool on)
{
    m_options.gentleStart = on;
    writeOptions();
}

void AlarmController::writeOptions()
{
    QString error;
    if (!OptionsFile::write(optionsPath(m_programFolder), m_options, &error))
        m_services.errors->report(error);
}

void AlarmController::leaveTopThen(const std::function<void()> &openWindow)
{
    m_services.order->clearTopmost(m_view.nativeWindow());
    openWindow();
}

void AlarmController::pauseTimeCheck()
{
    m_timeChecksPaused = true;
    for (const auto &[alarm, check] : m_timeChecks)
        check->pause();
}

// A ringing alarm whose minute the clock still shows as the check resumes goes off again: on top, its sound anew.
void AlarmController::resumeTimeCheck()
{
    m_timeChecksPaused = false;
    for (int i = 0; i < m_alarms.count(); ++i)
        timeCheck(m_alarms.at(i)).resume();
    if (m_model->ringing() && clockText(*m_services.clock) == alarmTime())
        ring();
}

bool AlarmController::saveSettings(Then then)
{
    if (then == Then::Leave)
        m_ringing.leave();
    return m_files.save(then);
}

// ---- Ringing ----------------------------------------------------------------------------------------------------

// In the list's order, here and as the checks resume: alarms due in one minute ring in the order the menu lists
// them, whatever their places in memory.
void AlarmController::checkTime()
{
    for (int i = 0; i < m_alarms.count(); ++i)
        timeCheck(m_alarms.at(i)).look();
}

// A due time while it rings already (nobody answered the last one) rings anew: the sound again, a new notification.
void AlarmController::fallDue(const TimeReached &due)
{
    m_lateNote = lateNote(due);
    m_missedNote.clear();
    const bool ringingAlready = m_model->ringing();
    m_model->goOff(due, m_services.clock->now());
    if (ringingAlready)
        ring();
}

void AlarmController::endSnooze()
{
    const QDateTime end = m_model->snoozedUntil();
    const QDateTime now = m_services.clock->now();
    m_lateNote = end.msecsTo(now) >= kLateAfterMs
                     ? tr("Late: the snooze ended at %1.").arg(end.toLocalTime().toString(kClockFormat))
                     : QString();
    m_model->endSnooze(now);
}

// The note is made before the alarm goes quiet: a once alarm is then no longer set, and rings since no time.
void AlarmController::goQuiet()
{
    //: %1 is 5, 10 or 30; %2 the time it began ringing.
    const QString note = tr("Rang %1 minutes at %2 without an answer.")
                             .arg(QString::number(m_model->stopRingingMinutes()),
                                  m_model->ringingSince().toLocalTime().toString(kClockFormat));
    m_model->goQuiet(m_services.clock->now());
    if (m_model->ringing())
        return;
    m_missedNote = note;
    describeWaiting();
    if (m_services.notifier)
        m_services.notifier->showMissed(alarmTime(), note);
}

// The clock label shows the time the alarm went off, not the minute before, and is on screen before the sound.
void AlarmController::ring()
{
    refreshClock();
    m_ringing.start(m_lateNote);
}

void AlarmController::stopRinging()
{
    m_ringing.stop();
    m_lateNote.clear();
    describeWaiting();
}

// A once alarm is then no longer set; one with days goes on to its next due day.
void AlarmController::sayMissed(AlarmModel &alarm, const TimeReached &due)
{
    const QDateTime local = due.instant.toLocalTime();
    const QString note = tr("Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.")
                             .arg(alarm.timeText(), local.toString(kClockFormat), dayText(local.date()));
    m_missedNote = m_missedNote.isEmpty() ? note : m_missedNote + QLatin1Char(' ') + note;
    alarm.dealWithMissed(due, m_services.clock->now());
    describeWaiting();
    if (m_services.notifier)
        m_services.notifier->showMissed(alarm.timeText(), note);
}

// A day as the late and missed notes name it, in the language of the program's texts.
QString AlarmController::dayText(const QDate &day)
{
    return QLocale().toString(day, tr("dddd d MMMM", "a date format: the weekday, the day and the month"));
}

QString AlarmController::lateNote(const TimeReached &due) const
{
    const QDateTime now = m_services.clock->now();
    if (due.instant.msecsTo(now) < kLateAfterMs)
        return QString();
    const QString time = alarmTime();
    if (due.day == now.date())
        return tr("Late: it was due at %1.").arg(time);
    return tr("Late: it was due at %1 on %2.").arg(time, dayText(due.day));
}

void AlarmController::setClockShown(bool shown)
{
    if (!shown) {
        m_clockRefresh.stop();
        return;
    }
    refreshClock();
    if (!m_clockRefresh.isActive()) // a label shown again keeps its countdown
        m_clockRefresh.start();
}

void AlarmController::refreshClock()
{
    m_view.setClockLabel(tr("Time %1").arg(clockText(*m_services.clock)));
}

// ---- Followers of the next due time -----------------------------------------------------------------------------

// One alarm: its next ring, as it always was. Several: the next three rings of those set, soonest first.
void AlarmController::followNextDue()
{
    if (m_startingUp)
        return; // once start-up has dealt with an alarm missed while the program was not running
    QStringList lines;
    if (m_alarms.count() == 1) {
        lines << nextRingText(*m_model);
    } else {
        constexpr qsizetype kRingsListed = 3;
        const QList<const AlarmModel *> set = setAlarmsBySoonest();
        for (const AlarmModel *alarm : set.mid(0, kRingsListed)) {
            const QString text = nextRingText(*alarm);
            const QDateTime due = timeCheck(*alarm).nextDue().toLocalTime();
            lines << (!text.isEmpty() || !due.isValid()
                          ? text
                          : tr("Next: %1 %2").arg(QLocale().dayName(due.date().dayOfWeek()), alarm->timeText()));
        }
        lines.removeAll(QString());
    }
    m_view.setNextRing(lines.join(QLatin1Char('\n')));
    followAlarmWithComputerWakeup();
}

QString AlarmController::nextRingText(const AlarmModel &alarm) const
{
    const bool onDate = alarm.onDate().isValid();
    const std::optional<QTime> time = alarm.time();
    if (!time || !alarm.isSet() || (alarm.days().isOnce() && !onDate))
        return {};
    const QDateTime now = m_services.clock->now();
    const std::optional<TimeReached> next = ringTimes(*time, alarm.dueDays(), alarm.progress(), now, now).next;
    if (!next)
        return {};
    const QString day = onDate ? dayText(next->day) : QLocale().dayName(next->day.dayOfWeek());
    const QDate &skipped = alarm.skippedDay();
    return skipped.isValid()
               ? tr("Next: %1 %2 (%3 skipped)").arg(day, alarm.timeText(), QLocale().dayName(skipped.dayOfWeek()))
               : tr("Next: %1 %2").arg(day, alarm.timeText());
}

// Asked again only when the due instant changes, so that a change that leaves it as it was (a day toggled that is
// not the next one) does not disturb a wake-up that is armed.
void AlarmController::followAlarmWithComputerWakeup()
{
    ComputerWakeup *wakeup = m_services.computerWakeup;
    if (!wakeup)
        return;
    QDateTime due;
    for (const auto &[alarm, check] : m_timeChecks)
        if (check->nextDue().isValid() && (!due.isValid() || check->nextDue() < due))
            due = check->nextDue();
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

// While it does not ring: a note of a missed alarm, and for a set alarm whether the computer will wake for it and
// whether it starts with the session.
void AlarmController::describeWaiting()
{
    if (m_model->ringing())
        return;
    QStringList sentences;
    if (!m_missedNote.isEmpty())
        sentences << m_missedNote;
    if (m_model->isSet() && m_wakeFor.isValid() && m_computerWakes)
        sentences << (*m_computerWakes ? tr("The computer will wake from sleep for this alarm.")
                                       : tr("This computer cannot be woken for the alarm: it rings only while the "
                                            "computer is awake."));
    if (m_model->isSet() && m_services.autostart && m_services.autostart->turnedOffByUser())
        sentences << tr("Alarm will not start with the session for this alarm: its autostart entry is turned off.");
    if (const QString soundWarning = AlarmCheck::soundWarning(checkFacts()); !soundWarning.isEmpty())
        sentences << soundWarning;
    m_view.setRingingDescription(sentences.join(QLatin1Char(' ')));
    emit checkChanged();
}

AlarmFacts AlarmController::checkFacts() const
{
    AlarmFacts facts;
    facts.now = m_services.clock->now();
    const bool set = m_model->isSet() && !m_model->ringing();
    if (set) {
        facts.nextRing = m_model->snoozed() ? m_model->snoozedUntil() : timeCheck(*m_model).nextDue();
        facts.timeZone = QString::fromUtf8(facts.nextRing.timeZone().id());
        if (facts.timeZone.isEmpty())
            facts.timeZone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    }
    facts.noSound = m_model->sound().kind == AlarmSound::Kind::None;
    facts.output = m_outputLevel;
    facts.raisesOutput = m_options.ringEvenWhenMuted;
    facts.alarmPercent = AlarmRinging::kRaisedOutputPercent;
    if (!facts.nextRing.isValid())
        facts.wake = AlarmFacts::Wake::NotNeeded;
    else if (!m_services.computerWakeup || (m_computerWakes && !*m_computerWakes))
        facts.wake = AlarmFacts::Wake::Cannot;
    else if (!m_computerWakes)
        facts.wake = AlarmFacts::Wake::Asking;
    else {
        facts.wake = AlarmFacts::Wake::Wakes;
        facts.wakeWay = m_services.computerWakeup->wayInUse();
    }
    if (facts.nextRing.isValid())
        facts.autostart = m_services.autostart && m_services.autostart->turnedOffByUser()
                              ? AlarmFacts::Autostart::TurnedOff
                              : AlarmFacts::Autostart::InPlace;
    return facts;
}

void AlarmController::lookAtOutput()
{
    m_levels.askLevel();
}

// ---- Several alarms ---------------------------------------------------------------------------------------------

void AlarmController::followNewAlarm(AlarmModel &alarm)
{
    TimeCheckWakeups *wakeups = m_sharedWakeups.make();
    m_wakeupShares[&alarm] = wakeups;
    auto check = std::make_unique<TimeCheck>(alarm, *m_services.clock, wakeups, this);
    if (m_timeChecksPaused)
        check->pause();
    connect(check.get(), &TimeCheck::fellDue, this,
            [this, &alarm](const TimeReached &due) { fallDueOrWait(alarm, due); });
    connect(check.get(), &TimeCheck::snoozeEnded, this, [this, &alarm] { fallDueOrWait(alarm, std::nullopt); });
    connect(check.get(), &TimeCheck::rangUnanswered, this, [this, &alarm] {
        if (&alarm == m_model)
            goQuiet();
    });
    connect(check.get(), &TimeCheck::nextDueChanged, this, [this] {
        followNextDue();
        if (m_alarms.count() > 1)
            showCaption(); // which set alarm rings soonest may have changed
    });
    m_timeChecks[&alarm] = std::move(check);
}

void AlarmController::forgetAlarm(AlarmModel &alarm)
{
    m_waitingToRing.removeIf([&alarm](const WaitingAlarm &waiting) { return waiting.alarm == &alarm; });
    m_timeChecks.erase(&alarm);
    // After its check, which the wake-up wakes, has gone.
    if (const auto found = m_wakeupShares.find(&alarm); found != m_wakeupShares.end()) {
        m_sharedWakeups.forget(found->second);
        m_wakeupShares.erase(found);
    }
}

// The window follows the alarm it shows; the caption, the menu, the autostart entry and what comes next follow them
// all; then the alarm's own time check.
void AlarmController::followAlarm(AlarmModel &alarm, AlarmModel::Changes what)
{
    const bool wasRinging = &alarm == m_model && m_shownState == AlarmState::Ringing;
    if (&alarm == m_model)
        showAlarm(what);
    else if (!m_startingUp && (what & AlarmModel::StateChange))
        followAutostart();
    if (!m_startingUp) {
        if (&alarm != m_model && (what & (AlarmModel::StateChange | AlarmModel::TimeChange |
                                          AlarmModel::ProgressChange | AlarmModel::CalendarChange)))
            showCaption();
        if (what & (AlarmModel::StateChange | AlarmModel::TimeChange | AlarmModel::MessageChange |
                    AlarmModel::DaysChange | AlarmModel::CalendarChange))
            showAlarmList();
    }
    if (const auto found = m_timeChecks.find(&alarm); found != m_timeChecks.end())
        found->second->follow(what);
    if (wasRinging && !alarm.ringing())
        ringNextWaiting();
}

bool AlarmController::anyRinging() const
{
    for (int i = 0; i < m_alarms.count(); ++i)
        if (m_alarms.at(i).ringing())
            return true;
    return false;
}

void AlarmController::fallDueOrWait(AlarmModel &alarm, const std::optional<TimeReached> &due)
{
    const bool anotherRings = anyRinging() && !alarm.ringing();
    if (anotherRings || !m_waitingToRing.isEmpty()) {
        m_waitingToRing.append({&alarm, due});
        return;
    }
    if (&alarm != m_model)
        m_alarms.show(m_alarms.indexOf(alarm));
    if (due)
        fallDue(*due);
    else
        endSnooze();
}

// Once the alarm that rang is answered (or goes quiet), the next one waiting rings, late if it is.
void AlarmController::ringNextWaiting()
{
    while (!m_waitingToRing.isEmpty() && !anyRinging()) {
        const WaitingAlarm next = m_waitingToRing.takeFirst();
        // One cancelled meanwhile, or whose snooze no longer runs, has nothing left to ring.
        if (!next.alarm->isSet() || (!next.due && !next.alarm->snoozed()))
            continue;
        m_alarms.show(m_alarms.indexOf(*next.alarm));
        if (next.due)
            fallDue(*next.due);
        else
            endSnooze();
    }
}

void AlarmController::showOtherAlarm(AlarmModel &alarm)
{
    m_model = &alarm;
    m_sounds.follow(alarm);
    m_ringing.follow(alarm);
    m_shownState = alarm.state();
    showAlarm(AlarmModel::EveryChange & ~(AlarmModel::StateChange | AlarmModel::SetAnew));
    m_sounds.showSoundChoice();
    m_view.setCancelMenuEnabled(alarm.isSet());
    m_view.setCancelButtonVisible(alarm.ringing());
    m_view.setSetButtonVisible(true);
    describeWaiting();
    showAlarmList();
}

void AlarmController::followAutostart()
{
    if (m_startingUp || !m_services.autostart)
        return;
    bool anySet = false;
    for (int i = 0; i < m_alarms.count(); ++i)
        anySet = anySet || m_alarms.at(i).isSet();
    if (m_autostartFor == anySet)
        return;
    m_autostartFor = anySet;
    m_services.autostart->followAlarm(anySet);
    describeWaiting();
}

QList<const AlarmModel *> AlarmController::setAlarmsBySoonest() const
{
    QList<const AlarmModel *> set;
    for (int i = 0; i < m_alarms.count(); ++i)
        if (m_alarms.at(i).isSet())
            set << &m_alarms.at(i);
    // One that never rings (no due time) comes last; equals keep the list's order.
    std::stable_sort(set.begin(), set.end(), [this](const AlarmModel *a, const AlarmModel *b) {
        const QDateTime &dueA = timeCheck(*a).nextDue(), &dueB = timeCheck(*b).nextDue();
        return dueA.isValid() && (!dueB.isValid() || dueA < dueB);
    });
    return set;
}

QString AlarmController::alarmLine(const AlarmModel &alarm) const
{
    QString days;
    if (alarm.onDate().isValid())
        days = QLocale().toString(alarm.onDate(), tr("ddd d MMM", "a short date format: the weekday, the day "
                                                                  "and the month, as in Fri 18 Dec"));
    else if (alarm.days().isOnce())
        days = tr("Once", "an alarm's days: it rings once");
    else if (alarm.days() == AlarmDays::everyDay())
        days = tr("Every day", "an alarm's days");
    else if (alarm.days() == AlarmDays::mondayToFriday())
        days = tr("%1–%2", "an alarm's days: Monday to Friday")
                   .arg(QLocale().dayName(Qt::Monday, QLocale::ShortFormat),
                        QLocale().dayName(Qt::Friday, QLocale::ShortFormat));
    else {
        QStringList names;
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            if (alarm.days().contains(Qt::DayOfWeek(day)))
                names << QLocale().dayName(day, QLocale::ShortFormat);
        days = names.join(QLatin1Char(' '));
    }
    constexpr qsizetype kMessageShown = 24;
    QString message = alarm.message().simplified();
    if (message.size() > kMessageShown)
        message = message.left(kMessageShown) + QChar(0x2026);
    //: An alarm as the Alarms menu lists it: %1 its time, %2 its days, %3 Set or Not Set, %4 the start of its message.
    return tr("%1  %2  %3  %4", "an alarm's line in the Alarms menu")
        .arg(alarm.timeText(), days, alarm.isSet() ? tr("Set", "an alarm in the Alarms menu") : tr("Not Set"), message)
        .trimmed();
}

void AlarmController::showAlarmList()
{
    if (m_startingUp)
        return;
    QStringList lines;
    for (int i = 0; i < m_alarms.count(); ++i)
        lines << alarmLine(m_alarms.at(i));
    m_view.setAlarmList(lines, m_alarms.shownIndex(), m_alarms.canAdd() && !anyRinging(), canDeleteAlarm());
}

void AlarmController::showAlarmAt(int index)
{
    if (canChooseAlarm())
        m_alarms.show(index);
    showAlarmList(); // a menu item that checked itself shows the alarm shown
}

void AlarmController::newAlarm()
{
    if (!m_alarms.canAdd() || anyRinging())
        return;
    const QTime now = m_services.clock->now().toLocalTime().time();
    m_alarms.add(QTime((now.hour() + 1) % 24, 0));
}

void AlarmController::deleteShownAlarm()
{
    if (canDeleteAlarm())
        m_alarms.remove(m_alarms.shownIndex());
}
