#pragma once
// Waking the computer from suspend for the alarm, by the first of three ways that the system allows: a timer of the
// program's own on the clock that wakes the computer, Plasma's power service, or the helper alarm-wake that the
// package installs with that one capability. A way that refuses is not asked again in this run; where none is
// left, one line on standard error says why each refused, and the alarm rings only while the computer is awake.
// An instant less than a quarter of a minute ahead needs no wake-up: any asked for before is withdrawn, no way is
// asked and no answer comes, as the computer is awake now.

#include "core/Services.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// One way of waking the computer at an instant. Every request is answered, at once or later, through answered: a
// refusal means that this way cannot wake the computer in this run.
class WakeWay : public QObject {
    Q_OBJECT
public:
    // How the line on standard error names the way.
    virtual QString name() const = 0;
    // Which of the ways it is, as the program tells the user.
    virtual ComputerWakeup::Way way() const = 0;
    // One wake-up at the instant, in seconds since the epoch, in place of one asked for before.
    virtual void wakeAt(qint64 epochSeconds) = 0;
    // No wake-up; the answer to one on its way is not given.
    virtual void withdraw() = 0;

signals:
    // The answer for the wake-up asked for at epochSeconds: armed, or refused for the reason given.
    void answered(qint64 epochSeconds, bool armed, const QString &reason);
};

// A timer of the program's own on CLOCK_REALTIME_ALARM, which wakes the computer at its instant. Making one needs
// the capability CAP_WAKE_ALARM: root has it, and systemd 254 and later give it to the user of a local seat.
class AlarmClockTimer : public WakeWay {
    Q_OBJECT
public:
    ~AlarmClockTimer() override;
    QString name() const override { return QStringLiteral("a timer of its own"); }
    ComputerWakeup::Way way() const override { return ComputerWakeup::Way::OwnTimer; }
    void wakeAt(qint64 epochSeconds) override;
    void withdraw() override;

private:
    int m_fd = -1; // made for a wake-up, closed when it is withdrawn
};

class WakeFromSleep : public QObject, public ComputerWakeup {
    Q_OBJECT
public:
    // The three ways, in order: AlarmClockTimer, PlasmaWakeup, WakeHelper.
    WakeFromSleep();
    // The ways given, tried in this order.
    explicit WakeFromSleep(std::vector<std::unique_ptr<WakeWay>> ways);
    ~WakeFromSleep() override;

    void wakeAt(const QDateTime &instant) override;
    void withdraw() override;
    std::optional<Way> wayInUse() const override { return m_armedBy; }

private:
    void wayAnswered(WakeWay *way, qint64 epochSeconds, bool armed, const QString &reason);

    std::vector<std::unique_ptr<WakeWay>> m_ways;
    size_t m_current = 0;           // the way in use: the first that has not refused
    std::optional<qint64> m_wanted; // the instant asked for, while a wake-up is wanted
    std::optional<Way> m_armedBy;   // the way that armed the wake-up wanted
    QStringList m_refusals;         // why each way refused, for the line said when none is left
};
