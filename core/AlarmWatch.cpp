#include "core/AlarmWatch.h"

namespace {
// An alarm that fell due while the program was not running rings at start-up if it fell due this little while
// before the program was launched; one longer ago is said to have been missed, not rung hours late.
constexpr qint64 kMissedGraceMs = 10 * 60 * 1000;
// A computer woken from sleep takes a while to bring the desktop and the sound back: it is woken this long before
// the alarm, so that the alarm rings on time.
constexpr qint64 kWakeAheadSecs = 60;
} // namespace

AlarmWatch::AlarmWatch(AlarmList &alarms, const Services &services, QObject *parent)
    : QObject(parent), m_alarms(alarms), m_clock(*services.clock), m_computerWakeup(services.computerWakeup),
      m_sharedWakeups(services.wakeups)
{
    for (int i = 0; i < m_alarms.count(); ++i)
        watch(m_alarms.at(i));
    connect(&m_alarms, &AlarmList::added, this, &AlarmWatch::watch);
    connect(&m_alarms, &AlarmList::removing, this, &AlarmWatch::forget);
    if (m_computerWakeup)
        m_computerWakeup->onAnswer = [this](bool willWake) {
            m_computerWakes = willWake;
            emit computerWakeupChanged();
        };
}

void AlarmWatch::watch(AlarmModel &alarm)
{
    TimeCheckWakeups *wakeups = m_sharedWakeups.make();
    m_wakeupShares[&alarm] = wakeups;
    auto timeCheck = std::make_unique<TimeCheck>(alarm, m_clock, wakeups, this);
    if (m_paused)
        timeCheck->pause();
    connect(timeCheck.get(), &TimeCheck::fellDue, this,
            [this, &alarm](const TimeReached &due) { fallDueOrWait(alarm, due); });
    connect(timeCheck.get(), &TimeCheck::snoozeEnded, this, [this, &alarm] { fallDueOrWait(alarm, std::nullopt); });
    connect(timeCheck.get(), &TimeCheck::rangUnanswered, this, [this, &alarm] { emit rangUnanswered(alarm); });
    connect(timeCheck.get(), &TimeCheck::nextDueChanged, this, &AlarmWatch::nextDueChanged);
    m_checks[&alarm] = std::move(timeCheck);
}

void AlarmWatch::forget(AlarmModel &alarm)
{
    if (m_line.removeIf([&alarm](const InLine &waiting) { return waiting.alarm == &alarm; }) > 0)
        emit lineChanged();
    m_checks.erase(&alarm);
    // After its check, which the wake-up wakes, has gone.
    if (const auto found = m_wakeupShares.find(&alarm); found != m_wakeupShares.end()) {
        m_sharedWakeups.forget(found->second);
        m_wakeupShares.erase(found);
    }
}

void AlarmWatch::follow(AlarmModel &alarm, AlarmModel::Changes what)
{
    if (const auto found = m_checks.find(&alarm); found != m_checks.end())
        found->second->follow(what);
}

// In the list's order, here and as the checks resume or start: alarms due in one minute ring in the order the
// menu lists them, whatever their places in memory.
void AlarmWatch::look()
{
    for (int i = 0; i < m_alarms.count(); ++i)
        check(m_alarms.at(i)).look();
}

QList<MissedAlarm> AlarmWatch::lookFrom(const QDateTime &launched)
{
    for (int i = 0; i < m_alarms.count(); ++i)
        check(m_alarms.at(i)).lookFrom(launched);
    QList<MissedAlarm> missed;
    for (int i = 0; i < m_alarms.count(); ++i) {
        AlarmModel &alarm = m_alarms.at(i);
        if (alarm.snoozed()) {
            const QDateTime snoozeEnd = alarm.snoozedUntil();
            if (snoozeEnd.msecsTo(launched) > kMissedGraceMs)
                missed.append({&alarm, {snoozeEnd, alarm.progress().dealtThrough}});
        } else if (const std::optional<QTime> time = alarm.time(); time && alarm.isSet()) {
            const std::optional<TimeReached> passed =
                ringTimes(*time, alarm.dueDays(), alarm.progress(), QDateTime(), launched).passed;
            if (passed && passed->instant.msecsTo(launched) > kMissedGraceMs)
                missed.append({&alarm, *passed});
        }
    }
    return missed;
}

void AlarmWatch::pause()
{
    m_paused = true;
    for (const auto &[alarm, timeCheck] : m_checks)
        timeCheck->pause();
}

void AlarmWatch::resume()
{
    m_paused = false;
    for (int i = 0; i < m_alarms.count(); ++i)
        check(m_alarms.at(i)).resume();
}

const QDateTime &AlarmWatch::nextDue(const AlarmModel &alarm) const
{
    return check(alarm).nextDue();
}

QList<const AlarmModel *> AlarmWatch::setAlarmsBySoonest() const
{
    QList<const AlarmModel *> set;
    for (int i = 0; i < m_alarms.count(); ++i)
        if (m_alarms.at(i).isSet())
            set << &m_alarms.at(i);
    // Equals keep the list's order.
    std::stable_sort(set.begin(), set.end(), [this](const AlarmModel *a, const AlarmModel *b) {
        const QDateTime &dueA = nextDue(*a), &dueB = nextDue(*b);
        return dueA.isValid() && (!dueB.isValid() || dueA < dueB);
    });
    return set;
}

bool AlarmWatch::anyRinging() const
{
    for (int i = 0; i < m_alarms.count(); ++i)
        if (m_alarms.at(i).ringing())
            return true;
    return false;
}

void AlarmWatch::fallDueOrWait(AlarmModel &alarm, const std::optional<TimeReached> &due)
{
    const bool anotherRings = anyRinging() && !alarm.ringing();
    if (anotherRings || !m_line.isEmpty()) {
        m_line.append({&alarm, due});
        emit lineChanged();
        return;
    }
    emit turnToRing(alarm, due);
}

// The next one in line rings, late if it is; the loop ends as soon as one rings.
void AlarmWatch::ringNextInLine()
{
    if (m_line.isEmpty() || anyRinging())
        return;
    while (!m_line.isEmpty() && !anyRinging()) {
        const InLine next = m_line.takeFirst();
        if (stillToRing(next))
            emit turnToRing(*next.alarm, next.due);
    }
    emit lineChanged();
}

// One cancelled meanwhile, or whose snooze no longer runs, has nothing left to ring.
bool AlarmWatch::stillToRing(const InLine &waiting)
{
    return waiting.alarm->isSet() && (waiting.due || waiting.alarm->snoozed());
}

void AlarmWatch::forgetTheLine()
{
    if (m_line.isEmpty())
        return;
    m_line.clear();
    emit lineChanged();
}

QList<const AlarmModel *> AlarmWatch::inLine() const
{
    QList<const AlarmModel *> alarms;
    for (const InLine &waiting : m_line)
        if (stillToRing(waiting))
            alarms << waiting.alarm;
    return alarms;
}

void AlarmWatch::followWithComputerWakeup()
{
    if (!m_computerWakeup)
        return;
    QDateTime due;
    for (const auto &[alarm, timeCheck] : m_checks)
        if (timeCheck->nextDue().isValid() && (!due.isValid() || timeCheck->nextDue() < due))
            due = timeCheck->nextDue();
    if (due == m_wakeFor)
        return;
    m_wakeFor = due;
    m_computerWakes.reset();
    emit computerWakeupChanged(); // what was said of the instant before no longer holds
    if (!due.isValid()) {
        m_computerWakeup->withdraw();
        return;
    }
    // An alarm due within the minute wakes the computer at its own instant: one woken earlier than now would not
    // wake at all.
    const QDateTime early = due.addSecs(-kWakeAheadSecs);
    m_computerWakeup->wakeAt(early > m_clock.now() ? early : due);
}
