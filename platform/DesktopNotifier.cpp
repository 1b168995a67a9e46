#include "platform/DesktopNotifier.h"

#include "platform/Desktop.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QRegularExpression>
#include <QThread>

#include <utility>

namespace {
const QString serverName = QStringLiteral("org.freedesktop.Notifications");
const QString serverPath = QStringLiteral("/org/freedesktop/Notifications");
const QString serverInterface = QStringLiteral("org.freedesktop.Notifications");
const QString programEntry = QStringLiteral("net.halvane.Alarm"); // the desktop entry, also the icon's name
const QString cancelAction = QStringLiteral("cancel");
const QString snoozeAction = QStringLiteral("snooze");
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

struct Notification {
    QString summary;
    QString body;
    bool ringing = true; // a ringing alarm's: critical, with Snooze and Cancel Alarm; else a normal note
};
} // namespace

// The notifier's side on its own thread: everything that touches the bus, and what the notifier knows of the
// server's notification.
class NotificationLink : public QObject {
    Q_OBJECT
public:
    NotificationLink(std::optional<QDBusConnection> bus, std::chrono::milliseconds answerBound)
        : m_bus(std::move(bus)), m_answerBound(answerBound)
    {
    }

    void show(const Notification &notification)
    {
        if (m_awaitingId) {
            // Sent once the id of the one on its way is known, in its place, so that the two never both show.
            m_onceAnswered = OnceAnswered::Show;
            m_showOnceAnswered = notification;
            return;
        }
        if (busReady())
            notify(notification);
    }

    void withdraw()
    {
        if (m_awaitingId)
            m_onceAnswered = OnceAnswered::Close;
        else if (m_shownId != 0)
            close(std::exchange(m_shownId, 0));
    }

signals:
    void cancelChosen();
    void snoozeChosen();
    // activationToken: what the server handed out for the click, with which the desktop lets the window come
    // forward; empty when it gave none.
    void activateChosen(const QString &activationToken);

private slots:
    void actionInvoked(uint id, const QString &action, const QDBusMessage &signal)
    {
        if (!fromTheServer(id, signal))
            return;
        if (action == cancelAction)
            emit cancelChosen();
        else if (action == snoozeAction)
            emit snoozeChosen();
        else if (action == activateAction)
            emit activateChosen(m_activationToken);
        m_activationToken.clear(); // good for the one action it came with
    }

    // Sent by the server just before the action it goes with.
    void activationTokenGiven(uint id, const QString &token, const QDBusMessage &signal)
    {
        if (fromTheServer(id, signal))
            m_activationToken = token;
    }

    void notificationClosed(uint id, uint, const QDBusMessage &signal)
    {
        if (fromTheServer(id, signal))
            m_shownId = 0;
    }

private:
    // What to do once the server has answered the Notify on its way, for a show or withdraw that came before.
    enum class OnceAnswered { Nothing, Show, Close };

    bool busReady()
    {
        if (!m_bus)
            m_bus = QDBusConnection::sessionBus();
        if (!m_bus->isConnected()) {
            warnOnce(m_bus->lastError().message());
            return false;
        }
        // Hooked up for any sender, and the sender checked on arrival: naming the server here would have Qt ask
        // the bus for the name's owner and wait for the answer.
        if (!m_listening)
            m_listening = m_bus->connect(QString(), serverPath, serverInterface, QStringLiteral("ActionInvoked"), this,
                                         SLOT(actionInvoked(uint, QString, QDBusMessage))) &&
                          m_bus->connect(QString(), serverPath, serverInterface, QStringLiteral("NotificationClosed"),
                                         this, SLOT(notificationClosed(uint, uint, QDBusMessage))) &&
                          m_bus->connect(QString(), serverPath, serverInterface, QStringLiteral("ActivationToken"),
                                         this, SLOT(activationTokenGiven(uint, QString, QDBusMessage)));
        return true;
    }

    // Whether a signal is about the notification shown and comes from the program that showed it: the owner of
    // the server's name that answered the Notify. Another program cannot cancel the alarm by sending the same
    // signal.
    bool fromTheServer(uint id, const QDBusMessage &signal) const
    {
        return id != 0 && id == m_shownId && signal.service() == m_shownBy;
    }

    void notify(const Notification &notification)
    {
        const QVariantMap hints{
            // Critical: shown through "do not disturb", and kept until dealt with.
            {QStringLiteral("urgency"), QVariant::fromValue(uchar(notification.ringing ? 2 : 1))},
            {QStringLiteral("desktop-entry"), programEntry},
        };
        QStringList actions{activateAction, tr("Show Alarm")};
        if (notification.ringing)
            actions << snoozeAction << tr("Snooze") << cancelAction << tr("Cancel Alarm");
        QDBusMessage call = serverCall(QStringLiteral("Notify"));
        call << QStringLiteral("Alarm") << m_shownId << programEntry << notification.summary << notification.body
             << actions << hints << qint32(0);
        m_awaitingId = true;
        auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call, int(m_answerBound.count())), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, &NotificationLink::notifyAnswered);
    }

    void notifyAnswered(QDBusPendingCallWatcher *watcher)
    {
        watcher->deleteLater();
        m_awaitingId = false;
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            // Unanswered within the bound, or refused: this ringing shows no notification.
            warnOnce(reply.error().message());
        } else {
            m_shownId = reply.value();
            m_shownBy = reply.reply().service();
        }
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

    void close(uint id)
    {
        QDBusMessage call = serverCall(QStringLiteral("CloseNotification"));
        call << id;
        // A server that has gone away is not started again to close what it showed. Sent without waiting for
        // an answer, which does not matter.
        call.setAutoStartService(false);
        m_bus->send(call);
    }

    // Without a notification service the alarm rings all the same: one line says why none shows, once.
    void warnOnce(const QString &reason)
    {
        if (std::exchange(m_warned, true))
            return;
        qWarning().noquote() << "Alarm shows no desktop notification:"
                             << (reason.isEmpty() ? QStringLiteral("no session bus") : reason.simplified());
    }

    std::optional<QDBusConnection> m_bus;
    const std::chrono::milliseconds m_answerBound;
    bool m_listening = false;
    uint m_shownId = 0;        // the server's id of the notification it shows for this program; 0 for none
    QString m_activationToken; // from the server, for the action that follows
    QString m_shownBy;         // the bus name of the server that gave m_shownId
    bool m_awaitingId = false;
    OnceAnswered m_onceAnswered = OnceAnswered::Nothing;
    Notification m_showOnceAnswered;
    bool m_warned = false;
};

DesktopNotifier::DesktopNotifier() : DesktopNotifier(std::nullopt, defaultAnswerBound)
{
}

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, std::chrono::milliseconds answerBound)
    : DesktopNotifier(std::optional(bus), answerBound)
{
}

DesktopNotifier::DesktopNotifier(std::optional<QDBusConnection> bus, std::chrono::milliseconds answerBound)
    : m_bus(std::move(bus)), m_answerBound(answerBound)
{
}

NotificationLink *DesktopNotifier::link()
{
    if (m_link)
        return m_link;
    m_link = new NotificationLink(std::exchange(m_bus, std::nullopt), m_answerBound);
    std::promise<void> done;
    m_threadDone = done.get_future();
    m_thread = QThread::create([link = m_link, done = std::move(done)]() mutable {
        QEventLoop().exec(); // until the notifier's end quits it
        // On its own thread, where its pending calls and the bus's hooks to it are undone.
        delete link;
        done.set_value();
    });
    m_thread->setObjectName(QStringLiteral("notifier"));
    m_link->moveToThread(m_thread);
    // Queued to the notifier's own thread, the window's.
    connect(m_link, &NotificationLink::cancelChosen, this, [this] {
        if (onCancel)
            onCancel();
    });
    connect(m_link, &NotificationLink::snoozeChosen, this, [this] {
        if (onSnooze)
            onSnooze();
    });
    connect(m_link, &NotificationLink::activateChosen, this, [this](const QString &activationToken) {
        if (!onActivate)
            return;
        const ActivationTokenInUse inUse(activationToken);
        onActivate();
    });
    m_thread->start();
    return m_link;
}

DesktopNotifier::~DesktopNotifier()
{
    if (!m_link)
        return; // nothing was ever shown
    // The thread ends itself after the close, so that the close is never skipped by the end of its loop.
    QMetaObject::invokeMethod(m_link, [link = m_link] {
        link->withdraw();
        QThread::currentThread()->quit();
    });
    if (m_threadDone.wait_for(exitBound) == std::future_status::ready) {
        m_thread->wait(); // what is left is Qt's own short end of a thread
        delete m_thread;
        return;
    }
    // A QThread may not be destroyed while it runs: the thread, and the link on it, stay until the process ends.
    qWarning().noquote() << "Alarm ends without waiting further for its notification's thread: the session bus"
                         << "has held it for over" << exitBound.count() << "ms";
}

void DesktopNotifier::showRinging(const QString &alarmTime, const QString &message, const QString &lateNote,
                                  const QString &soundNote)
{
    // The body is read as markup by most servers: the user's text is escaped so that it shows as typed.
    QStringList lines;
    if (const QString line = firstLine(message); !line.isEmpty())
        lines << line.toHtmlEscaped();
    for (const QString &note : {lateNote, soundNote})
        if (!note.isEmpty())
            lines << note.toHtmlEscaped();
    const Notification notification{lateNote.isEmpty() ? tr("Alarm %1").arg(alarmTime)
                                                       : tr("Alarm %1 (late)").arg(alarmTime),
                                    lines.join(QLatin1Char('\n'))};
    NotificationLink *const linkOnThread = link();
    QMetaObject::invokeMethod(linkOnThread, [linkOnThread, notification] { linkOnThread->show(notification); });
}

void DesktopNotifier::showMissed(const QString &alarmTime, const QString &note)
{
    const Notification notification{tr("Alarm %1 missed").arg(alarmTime), note.toHtmlEscaped(), false};
    NotificationLink *const linkOnThread = link();
    QMetaObject::invokeMethod(linkOnThread, [linkOnThread, notification] { linkOnThread->show(notification); });
}

void DesktopNotifier::withdraw()
{
    if (!m_link)
        return; // nothing was ever shown
    QMetaObject::invokeMethod(m_link, [link = m_link] { link->withdraw(); });
}

#include "DesktopNotifier.moc"
