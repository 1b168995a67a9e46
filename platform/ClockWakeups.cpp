/*
 * Arms a non-blocking timerfd on the real clock at an absolute instant and turns its readiness
 * into calls of onWake. The constructor makes the descriptor and a read notifier on it, wakeAt
 * rearms it, stop disarms it, and readable drains it. Without a descriptor, wakeAt and stop do
 * nothing.
 */
#include "platform/ClockWakeups.h"

#include <QDebug>
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

ClockWakeups::ClockWakeups() : m_fd(::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0) {
        qWarning().noquote() << "Alarm cannot watch the clock for changes:" << std::strerror(errno);
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClockWakeups::readable);
}

ClockWakeups::~ClockWakeups()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void ClockWakeups::wakeAt(const QDateTime &instant)
{
    if (m_fd < 0)
        return;
    const qint64 ms = std::max<qint64>(instant.toMSecsSinceEpoch(), 1); // 0 would disarm the timer
    itimerspec when{};
    // Splits milliseconds since the epoch: 1700000000123 gives tv_sec 1700000000 and tv_nsec
    // 123000000.
    when.it_value.tv_sec = ms / 1000;
    when.it_value.tv_nsec = (ms % 1000) * 1000000;
    if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) != 0)
        qWarning().noquote() << "Alarm cannot set its clock timer:" << std::strerror(errno);
}

void ClockWakeups::stop()
{
    if (m_fd < 0)
        return;
    const itimerspec disarmed{};
    ::timerfd_settime(m_fd, 0, &disarmed, nullptr);
}

// The timer expired (a count of expiries), or the clock changed (ECANCELED): either way the time check looks.
void ClockWakeups::readable()
{
    std::uint64_t expiries = 0;
    // Reading empties the expiry count, so the notifier stops firing until the next expiry. A
    // failed read other than EAGAIN, such as ECANCELED after the clock is stepped, still counts as
    // a wake.
    const ssize_t got = ::read(m_fd, &expiries, sizeof expiries);
    // The descriptor is non-blocking: EAGAIN means nothing was pending, so there is no wake to
    // pass on.
    if (got < 0 && errno == EAGAIN)
        return;
    if (onWake)
        onWake();
}
