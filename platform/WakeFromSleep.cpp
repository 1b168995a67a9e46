#include "platform/WakeFromSleep.h"

#include "platform/PlasmaWakeup.h"
#include "platform/WakeHelper.h"
#include "platform/wake-helper/WakeRules.h"

#include <QDebug>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

AlarmClockTimer::~AlarmClockTimer()
{
    withdraw();
}

void AlarmClockTimer::wakeAt(qint64 epochSeconds)
{
    if (m_fd < 0)
        m_fd = ::timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    itimerspec when{};
    when.it_value.tv_sec = std::max<qint64>(epochSeconds, 1); // 0 would disarm the timer
    if (m_fd < 0 || ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &when, nullptr) != 0)
        emit answered(epochSeconds, false, QString::fromLocal8Bit(std::strerror(errno)));
    else
        emit answered(epochSeconds, true, QString());
}

// Closed rather than disarmed: the kernel shows a disarmed alarm timer with the time it had left
// (/proc/PID/fdinfo), which would look like a wake-up still asked for.
void AlarmClockTimer::withdraw()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

namespace {
std::vector<std::unique_ptr<WakeWay>> systemWays()
{
    std::vector<std::unique_ptr<WakeWay>> ways;
    ways.push_back(std::make_unique<AlarmClockTimer>());
    ways.push_back(std::make_unique<PlasmaWakeup>());
    ways.push_back(std::make_unique<WakeHelper>());
    return ways;
}
} // namespace

WakeFromSleep::WakeFromSleep() : WakeFromSleep(systemWays())
{
}

WakeFromSleep::WakeFromSleep(std::vector<std::unique_ptr<WakeWay>> ways) : m_ways(std::move(ways))
{
    for (const std::unique_ptr<WakeWay> &way : m_ways)
        connect(way.get(), &WakeWay::answered, this,
                [this, way = way.get()](qint64 epochSeconds, bool armed, const QString &reason) {
                    wayAnswered(way, epochSeconds, armed, reason);
                });
}

WakeFromSleep::~WakeFromSleep() = default;

void WakeFromSleep::wakeAt(const QDateTime &instant)
{
    const qint64 epochSeconds = instant.toSecsSinceEpoch();
    // The helper refuses a nearer instant than wake::kLeastSecondsAhead; a few seconds more leave it the time to
    // start and read the line. No way is asked for one that near, which no computer needs woken for.
    if (epochSeconds < QDateTime::currentSecsSinceEpoch() + wake::kLeastSecondsAhead + 5) {
        withdraw();
        return;
    }
    m_wanted = epochSeconds;
    m_armedBy.reset();
    if (m_current < m_ways.size())
        m_ways[m_current]->wakeAt(epochSeconds);
    else if (onAnswer)
        onAnswer(false);
}

void WakeFromSleep::withdraw()
{
    m_wanted.reset();
    m_armedBy.reset();
    if (m_current < m_ways.size())
        m_ways[m_current]->withdraw();
}

// An answer for an instant no longer wanted, or from a way that refused before, is stale.
void WakeFromSleep::wayAnswered(WakeWay *way, qint64 epochSeconds, bool armed, const QString &reason)
{
    if (m_current >= m_ways.size() || way != m_ways[m_current].get() || m_wanted != epochSeconds)
        return;
    if (armed) {
        m_armedBy = way->way();
        if (onAnswer)
            onAnswer(true);
        return;
    }
    m_refusals << way->name() + QStringLiteral(": ") + reason.simplified();
    way->withdraw();
    if (++m_current < m_ways.size()) {
        m_ways[m_current]->wakeAt(epochSeconds);
        return;
    }
    qWarning().noquote() << "Alarm cannot wake the computer from sleep for the alarm, which rings only while it is"
                         << "awake (" + m_refusals.join(QStringLiteral("; ")) + ")";
    if (onAnswer)
        onAnswer(false);
}
