#pragma once
// The ringing alarm as a desktop notification, through the session bus (org.freedesktop.Notifications). Nothing
// here waits for the notification server: every call is sent and its answer handled when it comes.

#include "core/Services.h"

#include <QDBusConnection>
#include <QObject>

#include <optional>

class QDBusPendingCallWatcher;

class DesktopNotifier : public QObject, public AlarmNotifier {
    Q_OBJECT
public:
    // Talks to the session bus, connected when the first notification is shown.
    explicit DesktopNotifier(QObject *parent = nullptr);
    // Talks to the given bus.
    explicit DesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);
    // Takes away a notification still shown: once the program has ended, its Cancel Alarm would do nothing.
    ~DesktopNotifier() override;

    void showRinging(const QString &alarmTime, const QString &message, const QString &lateNote) override;
    void withdraw() override;

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    struct Notification {
        QString summary;
        QString body;
    };
    // What to do once the server has answered the Notify on its way, for a show or withdraw that came before.
    enum class OnceAnswered { Nothing, Show, Close };

    bool busReady();
    void notify(const Notification &notification);
    void notifyAnswered(QDBusPendingCallWatcher *watcher);
    void close(uint id);
    void warnOnce(const QString &reason);

    std::optional<QDBusConnection> m_bus;
    bool m_listening = false;
    uint m_shownId = 0; // the server's id of the notification it shows for this program; 0 for none
    bool m_awaitingId = false;
    OnceAnswered m_onceAnswered = OnceAnswered::Nothing;
    Notification m_showOnceAnswered;
    bool m_warned = false;
};
