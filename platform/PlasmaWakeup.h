#pragma once
// A wake-up scheduled by Plasma's power service (PowerDevil) over the session bus, which holds the timer that wakes
// the computer for the programs of the session: org.kde.Solid.PowerManagement's scheduleWakeup(service, path,
// seconds since the epoch) gives a cookie, clearWakeup(cookie) takes the wake-up back, and once the computer has
// woken the service calls org.kde.PowerManagement.wakeupCallback(cookie) on the given service and path. A session
// without the service, or a Plasma too old to have the method, answers the call with an error: that is the
// refusal. The service is never started for it. Every call is sent without waiting: a bus that does not answer
// holds nothing up, and is taken for a refusal after the answer's bound.

#include "platform/WakeFromSleep.h"

#include <QDBusConnection>
#include <QDBusContext>

#include <optional>

class QDBusPendingCallWatcher;

class PlasmaWakeup : public WakeWay, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PowerManagement")
public:
    static constexpr int defaultAnswerBoundMs = 5000;
    // Where the service calls back.
    static inline const QString callbackPath = QStringLiteral("/net/halvane/Alarm/Wakeup");

    // The session bus, connected at the first wake-up.
    PlasmaWakeup();
    explicit PlasmaWakeup(const QDBusConnection &bus, int answerBoundMs = defaultAnswerBoundMs);
    // Takes back a wake-up still scheduled: the computer need not wake for a program that has ended.
    ~PlasmaWakeup() override;

    QString name() const override { return QStringLiteral("Plasma's power service"); }
    ComputerWakeup::Way way() const override { return ComputerWakeup::Way::PowerService; }
    void wakeAt(qint64 epochSeconds) override;
    void withdraw() override;

public slots:
    // The computer woke for the wake-up: its cookie is used up. Heard only from the service that gave the cookie.
    Q_SCRIPTABLE void wakeupCallback(int cookie);

private:
    bool busReady();
    void scheduled(QDBusPendingCallWatcher *watcher, qint64 epochSeconds);
    void clear(uint cookie);

    std::optional<QDBusConnection> m_bus;
    const int m_answerBoundMs = defaultAnswerBoundMs;
    bool m_listening = false;
    std::optional<qint64> m_wanted;
    uint m_cookie = 0;     // the service's cookie of the wake-up scheduled; 0 for none
    QString m_scheduledBy; // the service's own connection (its unique bus name), which answered for the cookie
};
