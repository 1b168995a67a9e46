#pragma once
// The ringing alarm as a desktop notification, through the session bus (org.freedesktop.Notifications). All the
// bus work happens on a thread the notifier owns: the window's thread only hands it what to show and hears back
// what the user chose, so a session bus that hangs (a stopped desktop session) never holds the window. No call
// there waits for the notification server: every answer is handled when it comes, or given up after a bound. The
// thread starts with the first notification, not with the program: most starts never show one, and start-up has no
// thread to make for it.

#include "core/Services.h"

#include <QDBusConnection>
#include <QObject>

#include <chrono>
#include <future>
#include <optional>

class NotificationLink;
class QThread;

class DesktopNotifier : public QObject, public AlarmNotifier {
    Q_OBJECT
public:
    // How long the notification server may take to answer a notification before it is dropped: the bus's own
    // default, so that a bus that was only slow still tells the notifier which notification is its own.
    static constexpr std::chrono::milliseconds defaultAnswerBound{25000};
    // How long the program's end waits for the notifier's thread.
    static constexpr std::chrono::milliseconds exitBound{1000};

    // Talks to the session bus, connected when the first notification is shown.
    DesktopNotifier();
    // Talks to the given bus.
    explicit DesktopNotifier(const QDBusConnection &bus, std::chrono::milliseconds answerBound = defaultAnswerBound);
    // Takes away a notification still shown (once the program has ended, its Cancel Alarm would do nothing) and
    // ends the thread, if it was started. A thread held inside the bus library past exitBound cannot be interrupted: it is left
    // behind, said in one line, and the program ends without it.
    ~DesktopNotifier() override;

    void showRinging(const QString &alarmTime, const QString &message, const QString &lateNote,
                     const QString &soundNote) override;
    void showMissed(const QString &alarmTime, const QString &note) override;
    void withdraw() override;
    void showInLine(const QStringList &alarmTimes, const QString &firstMessage) override;

private:
    DesktopNotifier(std::optional<QDBusConnection> bus, std::chrono::milliseconds answerBound);

    // The link on its thread, both made on the first call.
    NotificationLink *link();

    std::optional<QDBusConnection> m_bus; // until the link takes it
    const std::chrono::milliseconds m_answerBound;
    NotificationLink *m_link = nullptr; // lives on m_thread, which deletes it at its end
    QThread *m_thread = nullptr;
    // Ready once the thread is done with the link and the bus. A future's bounded wait keeps to the steady clock;
    // QThread's goes through pthread_cond_timedwait, whose bound libfaketime (the desktop tests' clock) shifts by
    // its offset, so that it ends at once.
    std::future<void> m_threadDone;
};
