#include "platform/DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRegularExpression>

#include <utility>

namespace {
const QString serverName = QStringLiteral("org.freedesktop.Notifications");
const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");
const QString serverInterface = QStringLiteral("org.freedesktop.Notifications");
const QString programEntry = QStringLiteral("net.halvane.Alarm"); // the desktop entry, also the icon's name
const QString cancelAction = QStringLiteral("cancel");
const QString activateAction = QStringLiteral("default"); // the server's name for a click on the notification

QDBusMessage serverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(serverName, serverPath, serverInterface, method);
}

QString firstLine(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    return text.section(lineEnd, 0, 0);
}
} // namespace

DesktopNotifier::DesktopNotifier(QObject *parent) : QObject(parent)
{
}

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
}

DesktopNotifier::~DesktopNotifier()
{
    if (m_shownId != 0)
        close(m_shownId);
}

void DesktopNotifier::showRinging(const QString &alarmTime, const QString &message, const QString &lateNote)
{
    // The body is read as markup by most servers: the user's text is escaped so that it shows as typed.
    QStringList lines;
    if (const QString line = firstLine(message); !line.isEmpty())
        lines << line.toHtmlEscaped();
    if (!lateNote.isEmpty())
        lines << lateNote.toHtmlEscaped();
    const Notification notification{lateNote.isEmpty() ? QStringLiteral("Alarm %1").arg(alarmTime)
                                                        : QStringLiteral("Alarm %1 (late)").arg(alarmTime),
                                    lines.join(QLatin1Char('\n'))};
    if (m_awaitingId) {
        // Sent once the id of the one on its way is known, in its place, so that the two never both show.
        m_onceAnswered = OnceAnswered::Show;
        m_showOnceAnswered = notification;
        return;
    }
    if (busReady())
        notify(notification);
}

void DesktopNotifier::withdraw()
{
    if (m_awaitingId)
        m_onceAnswered = OnceAnswered::Close;
    else if (m_shownId != 0)
        close(std::exchange(m_shownId, 0));
}

bool DesktopNotifier::busReady()
{
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected()) {
        warnOnce(m_bus->lastError().message());
        return false;
    }
    // Given the server's well-known name, the bus delivers only what the name's owner sends: another program
    // cannot cancel the alarm by sending the same signal.
    if (!m_listening)
        m_listening =
            m_bus->connect(serverName, serverPath, serverInterface, QStringLiteral("ActionInvoked"), this,
                           SLOT(actionInvoked(uint, QString))) &&
            m_bus->connect(serverName, serverPath, serverInterface, QStringLiteral("NotificationClosed"), this,
                           SLOT(notificationClosed(uint, uint)));
    return true;
}

void DesktopNotifier::notify(const Notification &notification)
{
    const QVariantMap hints{
        // Critical: shown through "do not disturb", and kept until dealt with.
        {QStringLiteral("urgency"), QVariant::fromValue(uchar(2))},
        {QStringLiteral("desktop-entry"), programEntry},
    };
    QDBusMessage call = serverCall(QStringLiteral("Notify"));
    call << QStringLiteral("Alarm") << m_shownId << programEntry << notification.summary << notification.body
         << QStringList{activateAction, QStringLiteral("Show Alarm"), cancelAction, QStringLiteral("Cancel Alarm")}
         << hints << qint32(0);
    m_awaitingId = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotifier::notifyAnswered);
}

void DesktopNotifier::notifyAnswered(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    m_awaitingId = false;
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError())
        warnOnce(reply.error().message());
    else
        m_shownId = reply.value();
    switch (std::exchange(m_onceAnswered, OnceAnswered::Nothing)) {
    case OnceAnswered::Show:
        notify(m_showOnceAnswered);
        break;
    case OnceAnswered::Close:
        withdraw();
        break;
    case OnceAnswered::Nothing:
        break;
    }
}

void DesktopNotifier::close(uint id)
{
    QDBusMessage call = serverCall(QStringLiteral("CloseNotification"));
    call << id;
    // A server that has gone away is not started again to close what it showed; the answer does not matter.
    call.setAutoStartService(false);
    m_bus->send(call);
}

void DesktopNotifier::actionInvoked(uint id, const QString &action)
{
    if (id == 0 || id != m_shownId)
        return;
    if (action == cancelAction && onCancel)
        onCancel();
    else if (action == activateAction && onActivate)
        onActivate();
}

void DesktopNotifier::notificationClosed(uint id, uint)
{
    if (id != 0 && id == m_shownId)
        m_shownId = 0;
}

// Without a notification service the alarm rings all the same: one line says why none shows, once.
void DesktopNotifier::warnOnce(const QString &reason)
{
    if (std::exchange(m_warned, true))
        return;
    qWarning().noquote() << "Alarm shows no desktop notification:"
                         << (reason.isEmpty() ? QStringLiteral("no session bus") : reason.simplified());
}
