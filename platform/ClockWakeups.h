#pragma once
// The time check's wake-ups on Linux: a timerfd on the real clock (CLOCK_REALTIME) set to an absolute instant,
// which the kernel also wakes when the clock is set or stepped, or the machine resumes from suspend
// (TFD_TIMER_CANCEL_ON_SET). Watched by the event loop of the thread that makes it.

#include "core/Services.h"

#include <QObject>

class QSocketNotifier;

class ClockWakeups : public QObject, public TimeCheckWakeups {
    Q_OBJECT
public:
    ClockWakeups();
    ~ClockWakeups() override;

    // Whether the timer could be made; without one the time check relies on its own timer alone.
    bool isWorking() const { return m_fd >= 0; }

    void wakeAt(const QDateTime &instant) override;
    void stop() override;

private:
    void readable();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
