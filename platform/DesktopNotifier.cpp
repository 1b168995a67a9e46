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
    // A ringing alarm's: critical, with Snooze and Cancel Alarm. An alarm in line: critical. Else a normal note.
    enum class Kind { Ringing, InLine, Note } kind = Kind::Ringing;
};

// The program shows two notifications at most: the ringing alarm's (or a note), and the alarms in line after it.
enum class Place { Ringing, InLine };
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

    void show(Place place, const Notification &notification)
    {
        Shown &shown = m_shown[int(place)];
        if (shown.awaitingId) {
            // Sent once the id of the one on its way is known, in its place, so that the two never both show.
            shown.onceAnswered = OnceAnswered::Show;
            shown.showOnceAnswered = notification;
            return;
        }
        if (busReady())
            notify(shown, notification);
    }

    void withdraw(Place place)
    {
        Shown &shown = m_shown[int(place)];
        if (shown.awaitingId)
            shown.onceAnswered = OnceAnswered::Close;
        else if (shown.id != 0)
            close(std::exchange(shown.id, 0));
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
        const Shown *shown = fromTheServer(id, signal);
        if (!shown)
            return;
        // The alarms in line offer only to show the window: Cancel and Snooze are the ringing alarm's.
        if (action == cancelAction && shown == &m_shown[int(Place::Ringing)])
            emit cancelChosen();
        else if (action == snoozeAction && shown == &m_shown[int(Place::Ringing)])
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
        if (Shown *shown = fromTheServer(id, signal))
            shown->id = 0;
    }

private:
    // What to do once the server has answered the Notify on its way, for a show or withdraw that came before.
    enum class OnceAnswered { Nothing, Show, Close };
    // What the notifier knows of one of its notifications.
    struct Shown {
        uint id = 0; // the server's id of the notification it shows in this place; 0 for none
        QString by;  // the bus name of the server that gave the id
        bool awaitingId = false;
        OnceAnswered onceAnswered = OnceAnswered::Nothing;
        Notification showOnceAnswered;
    };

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

    // The notification a signal is about, if it is one shown and the signal comes from the program that showed
    // it: the owner of the server's name that answered the Notify. Another program cannot cancel the alarm by
    // sending the same signal.
    Shown *fromTheServer(uint id, const QDBusMessage &signal)
    {
        for (Shown &shown : m_shown)
            if (id != 0 && id == shown.id && signal.service() == shown.by)
                return &shown;
        return nullptr;
    }

    void notify(Shown &shown, const Notification &notification)
    {
        const bool critical = notification.kind != Notification::Kind::Note;
        const QVariantMap hints{
            // Critical: shown through "do not disturb", and kept until dealt with.
            {QStringLiteral("urgency"), QVariant::fromValue(uchar(critical ? 2 : 1))},
            {QStringLiteral("desktop-entry"), programEntry},
        };
        QStringList actions{activateAction, tr("Show Alarm")};
        if (notification.kind == Notification::Kind::Ringing)
            actions << snoozeAction << tr("Snooze") << cancelAction << tr("Cancel Alarm");
        QDBusMessage call = serverCall(QStringLiteral("Notify"));
        call << QStringLiteral("Alarm") << shown.id << programEntry << notification.summary << notification.body
             << actions << hints << qint32(0);
        shown.awaitingId = true;
        auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call, int(m_answerBound.count())), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, &shown](QDBusPendingCallWatcher *answered) { notifyAnswered(shown, answered); });
    }

    void notifyAnswered(Shown &shown, QDBusPendingCallWatcher *watcher)
    {
        watcher->deleteLater();
        shown.awaitingId = false;
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            // Unanswered within the bound, or refused: this ringing shows no notification.
            warnOnce(reply.error().message());
        } else {
            shown.id = reply.value();
            shown.by = reply.reply().service();
        }
        switch (std::exchange(shown.onceAnswered, OnceAnswered::Nothing)) {
        case OnceAnswered::Show:
            notify(shown, shown.showOnceAnswered);
            break;
        case OnceAnswered::Close:
            if (shown.id != 0)
                close(std::exchange(shown.id, 0));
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
    Shown m_shown[2];          // by Place
    QString m_activationToken; // from the server, for the action that follows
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
        link->withdraw(Place::Ringing);
        link->withdraw(Place::InLine);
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

namespace {
void showOn(NotificationLink *link, Place place, const Notification &notification)
{
    QMetaObject::invokeMethod(link, [link, place, notification] { link->show(place, notification); });
}

void withdrawOn(NotificationLink *link, Place place)
{
    if (link) // else nothing was ever shown
        QMetaObject::invokeMethod(link, [link, place] { link->withdraw(place); });
}
} // namespace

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
    showOn(link(), Place::Ringing,
           {lateNote.isEmpty() ? tr("Alarm %1").arg(alarmTime) : tr("Alarm %1 (late)").arg(alarmTime),
            lines.join(QLatin1Char('\n'))});
}

void DesktopNotifier::showMissed(const QString &alarmTime, const QString &note)
{
    showOn(link(), Place::Ringing,
           {tr("Alarm %1 missed").arg(alarmTime), note.toHtmlEscaped(), Notification::Kind::Note});
}

void DesktopNotifier::withdraw()
{
    withdrawOn(m_link, Place::Ringing);
}

void DesktopNotifier::showInLine(const QStringList &alarmTimes, const QString &firstMessage)
{
    if (alarmTimes.isEmpty()) {
        withdrawOn(m_link, Place::InLine);
        return;
    }
    QStringList lines;
    if (const QString line = firstLine(firstMessage); !line.isEmpty())
        lines << line.toHtmlEscaped();
    lines << tr("Rings after the alarm ringing now is cancelled or snoozed.");
    showOn(link(), Place::InLine,
           {tr("Also due: %1").arg(alarmTimes.join(QStringLiteral(", "))), lines.join(QLatin1Char('\n')),
            Notification::Kind::InLine});
}

#include "DesktopNotifier.moc"
