#include "core/TimeCheck.h"

#include <algorithm>

namespace {
// The longest the time check sleeps between two looks: a change of the clock or of its time zone that nothing
// signals is seen within this.
constexpr qint64 kLongestSleepMs = 60 * 1000;
} // namespace

TimeCheck::TimeCheck(AlarmModel &model, Clock &clock, TimeCheckWakeups *wakeups, QObject *parent)
    : QObject(parent), m_model(model), m_clock(clock), m_wakeups(wakeups)
{
    m_timer.setObjectName(QStringLiteral("Timer1")); // its design name
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TimeCheck::look);
    if (m_wakeups)
        m_wakeups->onWake = [this] {
            if (!m_paused && m_model.isSet())
                look();
        };
}

void TimeCheck::follow(AlarmModel::Changes what)
{
    if ((what & AlarmModel::SetAnew) || !m_model.isSet())
        m_lastLook = QDateTime();
    if (!m_model.isSet()) {
        stop();
        setNextDue(QDateTime());
        return;
    }
    constexpr AlarmModel::Changes kWhen = AlarmModel::StateChange | AlarmModel::TimeChange | AlarmModel::DaysChange |
                                          AlarmModel::ProgressChange | AlarmModel::SetAnew |
                                          AlarmModel::StopRingingChange | AlarmModel::CalendarChange;
    if (m_inLook || !(what & kWhen))
        return;
    if (m_paused)
        sleepUntilNextLook(m_clock.now());
    else
        look();
}

void TimeCheck::look()
{
    if (m_paused || !m_model.isSet()) {
        stop();
        return;
    }
    const QDateTime now = m_clock.now();
    const QDateTime since = m_lastLook;
    m_lastLook = now.toUTC(); // an instant, whatever the time zone becomes
    m_inLook = true;
    // First the ringing that has lasted long enough, so that a due time that came after it (a computer asleep
    // meanwhile) rings anew.
    if (const QDateTime quietAt = m_model.goesQuietAt(); quietAt.isValid() && now >= quietAt)
        emit rangUnanswered();
    if (m_model.snoozed()) {
        if (now >= m_model.snoozedUntil())
            emit snoozeEnded();
    } else if (const std::optional<QTime> time = m_model.time(); time && m_model.isSet()) {
        if (const std::optional<TimeReached> passed =
                ringTimes(*time, m_model.dueDays(), m_model.progress(), since, now).passed)
            emit fellDue(*passed);
    }
    m_model.followClock(now);
    m_inLook = false;
    sleepUntilNextLook(now);
}

void TimeCheck::lookFrom(const QDateTime &instant)
{
    if (!m_model.progress().dealtUntil.isValid())
        m_lastLook = instant.toUTC();
}

void TimeCheck::pause()
{
    m_paused = true;
    stop();
}

// The first look after a pause (or start-up) comes as soon as the program is back in its event loop.
void TimeCheck::resume()
{
    m_paused = false;
    if (m_model.isSet())
        m_timer.start(0);
}

// The next look comes as the alarm next falls due (the wake-ups' timer waits for that instant on the real clock,
// which a clock change or a resume also wakes), and a minute from now at the latest (the check's own timer). While
// paused, only the next due time is worked out, for those who follow it.
void TimeCheck::sleepUntilNextLook(const QDateTime &now)
{
    QDateTime due;
    if (m_model.snoozed())
        due = m_model.snoozedUntil();
    else if (const std::optional<QTime> time = m_model.time())
        if (const std::optional<TimeReached> next =
                ringTimes(*time, m_model.dueDays(), m_model.progress(), now, now).next)
            due = next->instant;
    setNextDue(due);
    if (m_paused || !m_model.isSet())
        return;
    QDateTime wake = due;
    if (const QDateTime quietAt = m_model.goesQuietAt(); quietAt.isValid() && (!wake.isValid() || quietAt < wake))
        wake = quietAt;
    const qint64 sleepMs = wake.isValid() ? now.msecsTo(wake) : kLongestSleepMs;
    m_timer.start(int(std::clamp<qint64>(sleepMs, 0, kLongestSleepMs)));
    if (!m_wakeups)
        return;
    if (wake.isValid())
        m_wakeups->wakeAt(wake);
    else
        m_wakeups->stop();
}

void TimeCheck::setNextDue(const QDateTime &due)
{
    if (due == m_nextDue)
        return;
    m_nextDue = due.toUTC();
    emit nextDueChanged(due);
}

void TimeCheck::stop()
{
    m_timer.stop();
    if (m_wakeups)
        m_wakeups->stop();
}

class SharedWakeups::Share : public TimeCheckWakeups {
public:
    explicit Share(SharedWakeups &shared) : m_shared(shared) {}
    void wakeAt(const QDateTime &instant) override
    {
        wanted = instant;
        m_shared.follow();
    }
    void stop() override
    {
        wanted = QDateTime();
        m_shared.follow();
    }
    QDateTime wanted; // invalid: no wake-up wanted

private:
    SharedWakeups &m_shared;
};

SharedWakeups::SharedWakeups(TimeCheckWakeups *wakeups) : m_wakeups(wakeups)
{
    if (!m_wakeups)
        return;
    m_wakeups->onWake = [this] {
        // A check woken may change what the others want: each is woken from a copy of the list as it was.
        std::vector<Share *> shares;
        for (const auto &share : m_shares)
            shares.push_back(share.get());
        for (Share *share : shares)
            if (share->onWake)
                share->onWake();
    };
}

SharedWakeups::~SharedWakeups()
{
    if (m_wakeups)
        m_wakeups->onWake = nullptr;
}

TimeCheckWakeups *SharedWakeups::make()
{
    if (!m_wakeups)
        return nullptr;
    m_shares.push_back(std::make_unique<Share>(*this));
    return m_shares.back().get();
}

void SharedWakeups::forget(TimeCheckWakeups *wakeups)
{
    std::erase_if(m_shares, [wakeups](const auto &share) { return share.get() == wakeups; });
    if (m_wakeups)
        follow();
}

void SharedWakeups::follow()
{
    QDateTime soonest;
    for (const auto &share : m_shares)
        if (share->wanted.isValid() && (!soonest.isValid() || share->wanted < soonest))
            soonest = share->wanted;
    if (soonest.isValid())
        m_wakeups->wakeAt(soonest);
    else
        m_wakeups->stop();
}
