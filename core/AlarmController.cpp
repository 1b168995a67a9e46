#include "core/AlarmController.h"

#include "core/AlarmTexts.h"
#include "core/Colours.h"
#include "core/Paths.h"

#include <QDebug>
#include <QTimeZone>

namespace {
// An alarm that goes off this long or longer after its time is said to be late. One seen by no look in its
// minute is always that late, but for the minute the clock skips as summer time begins, which rings on time as
// the clock jumps over it.
constexpr qint64 kLateAfterMs = 60 * 1000;
} // namespace

AlarmController::AlarmController(SharedState &state, AlarmView &view, const Services &services,
                                 const QString &programFolder, QObject *parent)
    : QObject(parent), m_state(state), m_view(view), m_services(services), m_programFolder(programFolder),
      m_model(&m_alarms.first()), m_files(m_alarms, programFolder, *services.errors, this),
      m_watch(m_alarms, services, this), m_sounds(*m_model, view, *services.sound, programFolder),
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
    connect(&m_watch, &AlarmWatch::turnToRing, this, &AlarmController::takeTurnToRing);
    connect(&m_watch, &AlarmWatch::rangUnanswered, this, [this](AlarmModel &alarm) {
        if (&alarm == m_model)
            goQuiet();
    });
    connect(&m_watch, &AlarmWatch::nextDueChanged, this, [this] {
        followNextDue();
        if (m_alarms.count() > 1)
            showCaption(); // which set alarm rings soonest may have changed
    });
    connect(&m_watch, &AlarmWatch::computerWakeupChanged, this, &AlarmController::describeWaiting);
    connect(&m_watch, &AlarmWatch::lineChanged, this, [this] {
        if (!m_services.notifier)
            return;
        QStringList times;
        const QList<const AlarmModel *> inLine = m_watch.inLine();
        for (const AlarmModel *alarm : inLine)
            times << alarm->timeText();
        m_services.notifier->showInLine(times, inLine.isEmpty() ? QString() : inLine.first()->message());
    });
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
    m_watch.pause();
    bool moreAlarmsUnread = false;
    m_alarms.load(loaded, schedule, loadMoreAlarms(m_programFolder, *m_services.errors, &moreAlarmsUnread));
    m_files.startFrom(schedule, moreAlarmsUnread ? AlarmFiles::Others::LeftAsTheyAre : AlarmFiles::Others::Kept);
    // An alarm that fell due while the program was not running rings late at the first look if that was within
    // the grace before the launch; longer ago, it was missed. Each alarm by itself.
    const QList<MissedAlarm> missed = m_watch.lookFrom(launchedAt.isValid() ? launchedAt : m_services.clock->now());
    m_sounds.showSoundChoice();
    for (const MissedAlarm &alarm : missed)
        sayMissed(*alarm.alarm, alarm.due);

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
    m_watch.resume();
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
    const QList<const AlarmModel *> set = m_watch.setAlarmsBySoonest();
    const AlarmModel &alarm = m_model->ringing() || set.isEmpty() ? *m_model : *set.first();
    const AlarmTexts::Caption caption =
        AlarmTexts::caption(alarm, std::max<qsizetype>(set.size() - 1, 0), m_services.clock->now());
    m_view.setCaption(caption.text);
    if (caption.namesDate)
        m_captionRefresh.start();
    else
        m_captionRefresh.stop();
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
    m_watch.forgetTheLine();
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
    m_watch.pause();
}

// A ringing alarm whose minute the clock still shows as the check resumes goes off again: on top, its sound anew.
void AlarmController::resumeTimeCheck()
{
    m_watch.resume();
    if (m_model->ringing() && AlarmTexts::clockTime(m_services.clock->now()) == alarmTime())
        ring();
}

bool AlarmController::saveSettings(Then then)
{
    if (then == Then::Leave)
        m_ringing.leave();
    return m_files.save(then);
}

// ---- Ringing ----------------------------------------------------------------------------------------------------

void AlarmController::checkTime()
{
    m_watch.look();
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
    m_lateNote = end.msecsTo(now) >= kLateAfterMs ? tr("Late: the snooze ended at %1.").arg(AlarmTexts::clockTime(end))
                                                  : QString();
    m_model->endSnooze(now);
}

// The note is made before the alarm goes quiet: a once alarm is then no longer set, and rings since no time.
void AlarmController::goQuiet()
{
    //: %1 is 5, 10 or 30; %2 the time it began ringing.
    const QString note =
        tr("Rang %1 minutes at %2 without an answer.")
            .arg(QString::number(m_model->stopRingingMinutes()), AlarmTexts::clockTime(m_model->ringingSince()));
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
    const QString note = tr("Missed: the alarm for %1 was due at %2 on %3, while Alarm was not running.")
                             .arg(alarm.timeText(), AlarmTexts::clockTime(due.instant),
                                  AlarmTexts::day(due.instant.toLocalTime().date()));
    m_missedNote = m_missedNote.isEmpty() ? note : m_missedNote + QLatin1Char(' ') + note;
    alarm.dealWithMissed(due, m_services.clock->now());
    describeWaiting();
    if (m_services.notifier)
        m_services.notifier->showMissed(alarm.timeText(), note);
}

QString AlarmController::lateNote(const TimeReached &due) const
{
    const QDateTime now = m_services.clock->now();
    if (due.instant.msecsTo(now) < kLateAfterMs)
        return QString();
    const QString time = alarmTime();
    if (due.day == now.date())
        return tr("Late: it was due at %1.").arg(time);
    return tr("Late: it was due at %1 on %2.").arg(time, AlarmTexts::day(due.day));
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
    m_view.setClockLabel(tr("Time %1").arg(AlarmTexts::clockTime(m_services.clock->now())));
}

// ---- Followers of the next due time -----------------------------------------------------------------------------

// One alarm: its next ring, as it always was. Several: the next three rings of those set, soonest first. Then the
// computer's wake-up, for the soonest.
void AlarmController::followNextDue()
{
    if (m_startingUp)
        return; // once start-up has dealt with an alarm missed while the program was not running
    const QDateTime now = m_services.clock->now();
    QStringList lines;
    if (m_alarms.count() == 1) {
        lines << AlarmTexts::nextRing(*m_model, now);
    } else {
        constexpr qsizetype kRingsListed = 3;
        for (const AlarmModel *alarm : m_watch.setAlarmsBySoonest().mid(0, kRingsListed))
            lines << AlarmTexts::nextRing(*alarm, now, m_watch.nextDue(*alarm));
        lines.removeAll(QString());
    }
    m_view.setNextRing(lines.join(QLatin1Char('\n')));
    m_watch.followWithComputerWakeup();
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
    if (const std::optional<bool> &wakes = m_watch.computerWakes();
        m_model->isSet() && m_watch.wakeFor().isValid() && wakes)
        sentences << (*wakes ? tr("The computer will wake from sleep for this alarm.")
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
    const auto nextRing = [this](const AlarmModel &alarm) {
        if (!alarm.isSet() || alarm.ringing())
            return QDateTime();
        return alarm.snoozed() ? alarm.snoozedUntil() : m_watch.nextDue(alarm);
    };
    facts.nextRing = nextRing(*m_model);
    if (facts.nextRing.isValid()) {
        // The alarm rings on the wall clock of the zone the computer is in now; the due instant is kept in UTC.
        facts.timeZone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
        // The check speaks of the alarm the window shows; one that rings before it is worth a word.
        for (int i = 0; i < m_alarms.count(); ++i) {
            const QDateTime other = nextRing(m_alarms.at(i));
            if (&m_alarms.at(i) != m_model && other.isValid() && other < facts.nextRing &&
                (!facts.otherRingsSooner.isValid() || other < facts.otherRingsSooner))
                facts.otherRingsSooner = other;
        }
    }
    facts.noSound = m_model->sound().kind == AlarmSound::Kind::None;
    facts.output = m_outputLevel;
    facts.raisesOutput = m_options.ringEvenWhenMuted;
    facts.alarmPercent = AlarmRinging::kRaisedOutputPercent;
    if (!facts.nextRing.isValid())
        facts.wake = AlarmFacts::Wake::NotNeeded;
    else if (const std::optional<bool> &wakes = m_watch.computerWakes();
             !m_services.computerWakeup || (wakes && !*wakes))
        facts.wake = AlarmFacts::Wake::Cannot;
    else if (!wakes)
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
    m_watch.follow(alarm, what);
    if (wasRinging && !alarm.ringing())
        m_watch.ringNextInLine();
}

void AlarmController::takeTurnToRing(AlarmModel &alarm, const std::optional<TimeReached> &due)
{
    if (&alarm != m_model)
        m_alarms.show(m_alarms.indexOf(alarm));
    if (due)
        fallDue(*due);
    else
        endSnooze();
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

void AlarmController::showAlarmList()
{
    if (m_startingUp)
        return;
    QStringList lines;
    for (int i = 0; i < m_alarms.count(); ++i)
        lines << AlarmTexts::line(m_alarms.at(i));
    m_view.setAlarmList(lines, m_alarms.shownIndex(), m_alarms.canAdd() && !m_watch.anyRinging(), canDeleteAlarm());
}

void AlarmController::showAlarmAt(int index)
{
    if (canChooseAlarm())
        m_alarms.show(index);
    showAlarmList(); // a menu item that checked itself shows the alarm shown
}

void AlarmController::newAlarm()
{
    if (!m_alarms.canAdd() || m_watch.anyRinging())
        return;
    const QTime now = m_services.clock->now().toLocalTime().time();
    m_alarms.add(QTime((now.hour() + 1) % 24, 0));
}

void AlarmController::deleteShownAlarm()
{
    if (canDeleteAlarm())
        m_alarms.remove(m_alarms.shownIndex());
}
