#include "platform/PlasmaWakeup.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDateTime>

#include <algorithm>
#include <utility>

namespace {
const QString serviceName = QStringLiteral("org.kde.Solid.PowerManagement");
const QString servicePath = QStringLiteral("/org/kde/Solid/PowerManagement");
const QString serviceInterface = QStringLiteral("org.kde.Solid.PowerManagement");

// Sent only to a service that runs: one that has gone is not started again for it.
QDBusMessage serviceCall(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, servicePath, serviceInterface, method);
    call.setAutoStartService(false);
    return call;
}
} // namespace

PlasmaWakeup::PlasmaWakeup() = default;

PlasmaWakeup::PlasmaWakeup(const QDBusConnection &bus, int answerBoundMs) : m_bus(bus), m_answerBoundMs(answerBoundMs)
{
}

PlasmaWakeup::~PlasmaWakeup()
{
    if (m_cookie != 0)
        clear(m_cookie);
    if (m_listening)
        m_bus->unregisterObject(callbackPath);
}

bool PlasmaWakeup::busReady()
{
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected())
        return false;
    // Without the callback the wake-up works all the same; the service's call back then finds no one.
    if (!m_listening)
        m_listening = m_bus->registerObject(callbackPath, this, QDBusConnection::ExportScriptableSlots);
    return true;
}

void PlasmaWakeup::wakeAt(qint64 epochSeconds)
{
    m_wanted = epochSeconds;
    if (!busReady()) {
        const QString why = m_bus->lastError().message();
        emit answered(epochSeconds, false, why.isEmpty() ? QStringLiteral("no session bus") : why);
        return;
    }
    if (m_cookie != 0)
        clear(std::exchange(m_cookie, 0));
    // The service refuses an instant that has passed: one due this second is asked for the next.
    const qint64 notPast = std::max(epochSeconds, QDateTime::currentSecsSinceEpoch() + 1);
    QDBusMessage call = serviceCall(QStringLiteral("scheduleWakeup"));
    call << m_bus->baseService() << QVariant::fromValue(QDBusObjectPath(callbackPath)) << qulonglong(notPast);
    auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call, m_answerBoundMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, epochSeconds](QDBusPendingCallWatcher *watcher) { scheduled(watcher, epochSeconds); });
}

void PlasmaWakeup::scheduled(QDBusPendingCallWatcher *watcher, qint64 epochSeconds)
{
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    const bool wanted = m_wanted == epochSeconds;
    if (reply.isError()) {
        if (wanted)
            emit answered(epochSeconds, false, reply.error().message());
        return;
    }
    if (!wanted) {
        clear(reply.value()); // withdrawn, or replaced, while the service answered
        return;
    }
    if (m_cookie != 0)
        clear(m_cookie); // the same instant asked for twice keeps one wake-up
    m_cookie = reply.value();
    m_scheduledBy = reply.reply().service();
    emit answered(epochSeconds, true, QString());
}

void PlasmaWakeup::withdraw()
{
    m_wanted.reset();
    if (m_cookie != 0)
        clear(std::exchange(m_cookie, 0));
}

void PlasmaWakeup::clear(uint cookie)
{
    QDBusMessage call = serviceCall(QStringLiteral("clearWakeup"));
    call << int(cookie);
    m_bus->send(call); // its answer does not matter
}

// Forgets the cookie, so that a later withdrawal does not clear a wake-up that the service has already used. Any
// program on the session bus may call this: one that is not the service would have a cancelled alarm keep its
// wake-up, and is not heard.
void PlasmaWakeup::wakeupCallback(int cookie)
{
    if (!calledFromDBus() || message().service() != m_scheduledBy)
        return;
    if (uint(cookie) == m_cookie)
        m_cookie = 0;
}
