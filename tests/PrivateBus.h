#pragma once
// A session bus of the test's own, for the tests of what the program does over the bus.

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <csignal>
#include <functional>
#include <string>

// Waits until the condition holds, within a bound generous enough for a busy machine.
inline bool eventually(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 20000);
}

// A dbus-daemon of the test's own, set up as the desktop tests' private bus is (ALARM_SESSION_BUS_CONFIG). It
// starts no service on demand, so that the only servers on it are those the test registers.
class PrivateBus {
public:
    PrivateBus()
    {
        if (!m_dir.isValid())
            return;
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=" ALARM_SESSION_BUS_CONFIG),
                        QStringLiteral("--address=unix:dir=") + m_dir.path(), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (m_address.isEmpty())
            m_problem =
                m_daemon.errorString() + QLatin1Char(' ') + QString::fromLocal8Bit(m_daemon.readAllStandardError());
    }
    ~PrivateBus()
    {
        resume(); // a stopped daemon would not end
        for (const QString &name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    bool running() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    // Stops the daemon as a hung desktop session would: connections stay open, nothing is answered or passed on.
    void stop() { signalDaemon(SIGSTOP); }
    void resume() { signalDaemon(SIGCONT); }
    // Why the daemon did not start (scripts/deps.sh test installs it).
    std::string problem() const { return ("dbus-daemon did not start: " + m_problem).toStdString(); }

    // A connection of its own to the bus, as another program would have.
    QDBusConnection connect(const QString &who)
    {
        static int count = 0;
        const QString name = QStringLiteral("bus-test-%1-%2").arg(who).arg(++count);
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    void signalDaemon(int signal)
    {
        if (const qint64 pid = m_daemon.processId(); pid > 0)
            ::kill(pid_t(pid), signal);
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_problem;
    QStringList m_connections;
};
