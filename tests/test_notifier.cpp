// The desktop notification of a ringing alarm, against a notification server of the test's own on a private
// session bus: what is asked for, a ringing that replaces the one shown instead of piling up, the actions,
// signals that are not the server's or not for this notification, calls made before the server's answer, and
// a desktop with no server or no bus at all, where nothing may wait.
#include "platform/DesktopNotifier.h"
#include "tests/TestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kServerName = QStringLiteral("org.freedesktop.Notifications");
const QString kServerPath = QStringLiteral("/org/freedesktop/Notifications");

// Waits, within a bound, until the condition holds.
bool eventually(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 5000);
}

// A dbus-daemon of the test's own. It starts no service on demand, so that the only notification server on it
// is the one the test registers.
class PrivateBus {
public:
    PrivateBus()
    {
        if (!m_dir.isValid())
            return;
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(QStringLiteral(
                         "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                         "<busconfig>\n"
                         "  <type>session</type>\n"
                         "  <listen>unix:dir=%1</listen>\n"
                         "  <auth>EXTERNAL</auth>\n"
                         "  <policy context=\"default\">\n"
                         "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                         "    <allow eavesdrop=\"true\"/>\n"
                         "    <allow own=\"*\"/>\n"
                         "  </policy>\n"
                         "</busconfig>\n")
                         .arg(m_dir.path())
                         .toUtf8());
        config.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (m_address.isEmpty())
            m_problem = m_daemon.errorString() + QLatin1Char(' ') +
                        QString::fromLocal8Bit(m_daemon.readAllStandardError());
    }
    ~PrivateBus()
    {
        for (const QString &name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    bool running() const { return !m_address.isEmpty(); }
    // Why the daemon did not start (scripts/deps.sh test installs it).
    std::string problem() const { return ("dbus-daemon did not start: " + m_problem).toStdString(); }

    // A connection of its own to the bus, as another program would have.
    QDBusConnection connect(const QString &who)
    {
        static int count = 0;
        const QString name = QStringLiteral("notifier-test-%1-%2").arg(who).arg(++count);
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_problem;
    QStringList m_connections;
};

// A notification server as desktops have one: it shows, replaces and closes notifications by id, and tells of
// an action or a closing by signal. Every call is written down in order; it can hold back its answers.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notification {
        QString appName;
        uint replacesId;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout;
    };

    explicit NotificationServer(const QDBusConnection &bus) : m_bus(bus)
    {
        registered = m_bus.registerObject(kServerPath, this,
                                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
                     m_bus.registerService(kServerName);
    }
    ~NotificationServer() override
    {
        m_bus.unregisterService(kServerName);
        m_bus.unregisterObject(kServerPath);
    }

    // Answers the Notify calls held back, and answers the next ones at once.
    void answerHeld()
    {
        holdAnswers = false;
        for (const QDBusMessage &answer : std::as_const(m_heldAnswers))
            m_bus.send(answer);
        m_heldAnswers.clear();
    }
    // What a server does when its user chooses an action, or closes the notification.
    void invoke(uint id, const QString &action) { emit ActionInvoked(id, action); }
    void dismiss(uint id)
    {
        shown.remove(id);
        emit NotificationClosed(id, 2);
    }

    bool registered = false;
    bool holdAnswers = false;
    QList<Notification> notified;
    QStringList log; // "Notify replacing ID: SUMMARY" and "Close ID", in order
    QSet<uint> shown;
    uint lastId = 0;

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout,
                const QDBusMessage &message)
    {
        notified << Notification{appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout};
        log << QStringLiteral("Notify replacing %1: %2").arg(replacesId).arg(summary);
        lastId = shown.contains(replacesId) ? replacesId : ++m_lastGiven;
        shown.insert(lastId);
        if (holdAnswers) {
            message.setDelayedReply(true);
            m_heldAnswers << message.createReply(QVariant::fromValue(lastId));
        }
        return lastId;
    }
    void CloseNotification(uint id)
    {
        log << QStringLiteral("Close %1").arg(id);
        if (shown.remove(id))
            emit NotificationClosed(id, 3);
    }

signals:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QList<QDBusMessage> m_heldAnswers;
    uint m_lastGiven = 0;
};

// Every line Qt's message handler receives while it lives, from any thread.
class PrintedLines {
public:
    PrintedLines()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(record);
    }
    ~PrintedLines()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    static void record(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        QMutexLocker lock(&s_current->m_mutex);
        s_current->m_lines << text;
    }
    static inline PrintedLines *s_current = nullptr;
    QtMessageHandler m_previous;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

class NotifierTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.running()) << bus.problem();
        ASSERT_TRUE(notifierSide.isConnected()) << notifierSide.lastError().message().toStdString();
        server.emplace(bus.connect(QStringLiteral("server")));
        ASSERT_TRUE(server->registered);
        notifier.emplace(notifierSide);
        notifier->onCancel = [this] { ++cancels; };
        notifier->onActivate = [this] { ++activations; };
    }

    void ring(const QString &time = QStringLiteral("07:30"))
    {
        notifier->showRinging(time, QStringLiteral("Wake up"), {});
    }
    bool serverGot(qsizetype calls)
    {
        return eventually([&] { return server->log.size() >= calls; });
    }
    // Rings and waits until the notifier has the server's id: a click on the notification then reaches it.
    uint ringAndWaitForTheId(const QString &time = QStringLiteral("07:30"))
    {
        const qsizetype calls = server->log.size();
        ring(time);
        EXPECT_TRUE(serverGot(calls + 1));
        const int before = activations;
        server->invoke(server->lastId, QStringLiteral("default"));
        EXPECT_TRUE(eventually([&] { return activations == before + 1; }));
        activations = before;
        return server->lastId;
    }
    // The server's log once the notifier has dealt with every answer: a ringing for 23:59, the last entry, is
    // sent only after them.
    QStringList logAfterOneMoreRinging()
    {
        ring(QStringLiteral("23:59"));
        EXPECT_TRUE(eventually([&] { return !server->log.isEmpty() && server->log.last().endsWith("23:59"); }));
        return server->log;
    }

    PrivateBus bus;
    QDBusConnection notifierSide = bus.connect(QStringLiteral("notifier"));
    std::optional<NotificationServer> server;
    std::optional<DesktopNotifier> notifier;
    int cancels = 0;
    int activations = 0;
};

TEST_F(NotifierTest, AsksForACriticalNotificationOfTheProgramWithItsTwoActions)
{
    ring();
    ASSERT_TRUE(serverGot(1));
    const NotificationServer::Notification &asked = server->notified.first();
    EXPECT_EQ(asked.appName, "Alarm");
    EXPECT_EQ(asked.replacesId, 0u);
    EXPECT_EQ(asked.appIcon, "net.halvane.Alarm");
    EXPECT_EQ(asked.actions, QStringList({"default", "Show Alarm", "cancel", "Cancel Alarm"}));
    EXPECT_EQ(asked.expireTimeout, 0) << "a critical notification stays until dealt with";
    EXPECT_EQ(asked.hints.value("desktop-entry"), QVariant(QStringLiteral("net.halvane.Alarm")));
    // Servers read the urgency only as a byte.
    const QVariant urgency = asked.hints.value("urgency");
    EXPECT_EQ(urgency.metaType(), QMetaType::fromType<uchar>()) << urgency.metaType().name();
    EXPECT_EQ(urgency.toInt(), 2);
}

struct TextCase {
    const char *name;
    const char *alarmTime;
    const char *message;
    const char *lateNote;
    const char *summary;
    const char *body;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

class NotificationTextTest : public NotifierTest, public testing::WithParamInterface<TextCase> {};

TEST_P(NotificationTextTest, SummaryHasTheTimeAndBodyTheMessagesFirstLineAsText)
{
    const TextCase &c = GetParam();
    notifier->showRinging(c.alarmTime, QString::fromUtf8(c.message), QString::fromUtf8(c.lateNote));
    ASSERT_TRUE(serverGot(1));
    EXPECT_EQ(server->notified.first().summary, QString::fromUtf8(c.summary));
    EXPECT_EQ(server->notified.first().body, QString::fromUtf8(c.body));
}

const TextCase kTexts[] = {
    {"on_time", "07:30", "Wake up", "", "Alarm 07:30", "Wake up"},
    {"first_line_only", "07:30", "Dentist at nine\nbring the card", "", "Alarm 07:30", "Dentist at nine"},
    {"first_line_of_a_windows_text", "07:30", "Dentist\r\nat nine", "", "Alarm 07:30", "Dentist"},
    {"markup_shows_as_typed", "12:00", "Tea & <b>toast</b> \"now\"", "", "Alarm 12:00",
     "Tea &amp; &lt;b&gt;toast&lt;/b&gt; &quot;now&quot;"},
    {"late", "06:05", "Bins out", "Late: it was due at 06:05.", "Alarm 06:05 (late)",
     "Bins out\nLate: it was due at 06:05."},
    {"no_message", "23:00", "", "", "Alarm 23:00", ""},
    {"late_without_message", "23:00", "", "Late: it was due at 23:00.", "Alarm 23:00 (late)",
     "Late: it was due at 23:00."},
    {"non_latin_text", "08:15", "Frühstück ☕ 朝ご飯", "", "Alarm 08:15", "Frühstück ☕ 朝ご飯"},
};
INSTANTIATE_TEST_SUITE_P(Notifier, NotificationTextTest, testing::ValuesIn(kTexts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NotifierTest, RingingAgainReplacesTheNotificationAndWithdrawClosesIt)
{
    const uint id = ringAndWaitForTheId(QStringLiteral("07:30"));
    ring(QStringLiteral("07:45"));
    ASSERT_TRUE(serverGot(2));
    notifier->withdraw();
    ASSERT_TRUE(serverGot(3));
    EXPECT_TRUE(server->shown.isEmpty());
    notifier->withdraw(); // nothing shown any more: no call
    // The closed notification is forgotten: the next ringing replaces nothing.
    EXPECT_EQ(logAfterOneMoreRinging(), QStringList({QStringLiteral("Notify replacing 0: Alarm 07:30"),
                                                     QStringLiteral("Notify replacing %1: Alarm 07:45").arg(id),
                                                     QStringLiteral("Close %1").arg(id),
                                                     QStringLiteral("Notify replacing 0: Alarm 23:59")}));
}

TEST_F(NotifierTest, CancelAlarmCancelsAndAClickShowsTheAlarmEachOnce)
{
    // Ringing twice must not have the notifier listen twice.
    ringAndWaitForTheId(QStringLiteral("07:30"));
    const uint id = ringAndWaitForTheId(QStringLiteral("07:45"));
    server->invoke(id, QStringLiteral("cancel"));
    server->invoke(id, QStringLiteral("default"));
    // Signals arrive in the order sent: once the click is seen, a second call of the cancel would have been too.
    ASSERT_TRUE(eventually([&] { return activations == 1; }));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(activations, 1);
}

struct IgnoredSignal {
    const char *name;
    void (*send)(NotificationServer &server, uint id, const QDBusConnection &rogue, const QString &notifier);
};

void PrintTo(const IgnoredSignal &c, std::ostream *os)
{
    *os << c.name;
}

class IgnoredSignalTest : public NotifierTest, public testing::WithParamInterface<IgnoredSignal> {};

TEST_P(IgnoredSignalTest, DoesNotCancelTheAlarm)
{
    const uint id = ringAndWaitForTheId();
    const QDBusConnection rogue = bus.connect(QStringLiteral("rogue"));
    GetParam().send(*server, id, rogue, notifierSide.baseService());
    // Signals reach the notifier in the order sent: once a click sent after it has arrived, so has the signal.
    ringAndWaitForTheId(QStringLiteral("07:45"));
    EXPECT_EQ(cancels, 0);
}

const IgnoredSignal kIgnoredSignals[] = {
    {"from_another_program_than_the_server",
     [](NotificationServer &, uint id, const QDBusConnection &rogue, const QString &notifier) {
         QDBusMessage forged = QDBusMessage::createTargetedSignal(notifier, kServerPath, kServerName,
                                                                  QStringLiteral("ActionInvoked"));
         forged << id << QStringLiteral("cancel");
         ASSERT_TRUE(rogue.send(forged));
         // Answered by the bus only once it has passed on the signal sent before.
         ASSERT_TRUE(rogue.interface()->isServiceRegistered(kServerName).value());
     }},
    {"for_another_notification",
     [](NotificationServer &server, uint id, const QDBusConnection &, const QString &) {
         server.invoke(id + 1, QStringLiteral("cancel"));
     }},
    {"after_the_server_closed_it",
     [](NotificationServer &server, uint id, const QDBusConnection &, const QString &) {
         server.dismiss(id);
         server.invoke(id, QStringLiteral("cancel"));
     }},
    {"for_an_action_not_offered",
     [](NotificationServer &server, uint id, const QDBusConnection &, const QString &) {
         server.invoke(id, QStringLiteral("snooze"));
     }},
};
INSTANTIATE_TEST_SUITE_P(Notifier, IgnoredSignalTest, testing::ValuesIn(kIgnoredSignals),
                         [](const auto &info) { return std::string(info.param.name); });

// While the server has not yet answered the first Notify, the notifier does not know which notification is its
// own: what comes meanwhile is done once the answer is there, with its id.
struct BeforeTheAnswer {
    const char *name;
    const char *calls; // r: rings again (07:45), w: withdraw
    QStringList log;   // after the first Notify, ending with one more ringing at 23:59
};

void PrintTo(const BeforeTheAnswer &c, std::ostream *os)
{
    *os << c.name;
}

class BeforeTheAnswerTest : public NotifierTest, public testing::WithParamInterface<BeforeTheAnswer> {};

TEST_P(BeforeTheAnswerTest, IsDoneOnceTheIdArrives)
{
    server->holdAnswers = true;
    ring();
    ASSERT_TRUE(serverGot(1));
    for (const char *call = GetParam().calls; *call; ++call) {
        if (*call == 'r')
            ring(QStringLiteral("07:45"));
        else
            notifier->withdraw();
    }
    server->answerHeld();
    // What the answer set off has reached the server before the ringing at 23:59 is sent: a ringing while the
    // notifier still waits would take the place of the one it is to send.
    ASSERT_TRUE(serverGot(GetParam().log.size()));
    EXPECT_EQ(logAfterOneMoreRinging().mid(1), GetParam().log);
    EXPECT_EQ(server->shown.size(), 1) << "one notification, the last ringing";
}

const BeforeTheAnswer kBeforeTheAnswer[] = {
    {"withdrawn", "w", {"Close 1", "Notify replacing 0: Alarm 23:59"}},
    {"rings_again", "r", {"Notify replacing 1: Alarm 07:45", "Notify replacing 1: Alarm 23:59"}},
    {"withdrawn_then_rings_again", "wr", {"Notify replacing 1: Alarm 07:45", "Notify replacing 1: Alarm 23:59"}},
    {"rings_again_then_withdrawn", "rw", {"Close 1", "Notify replacing 0: Alarm 23:59"}},
};
INSTANTIATE_TEST_SUITE_P(Notifier, BeforeTheAnswerTest, testing::ValuesIn(kBeforeTheAnswer),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NotifierTest, TheProgramsEndTakesItsNotificationAway)
{
    const uint id = ringAndWaitForTheId();
    notifier.reset();
    ASSERT_TRUE(serverGot(2));
    EXPECT_EQ(server->log.last(), QStringLiteral("Close %1").arg(id));
}

// A blocking call would wait for the bus's timeout of 25 seconds, and the alarm with it.
constexpr qint64 kAtOnceMs = 3000;

TEST_F(NotifierTest, AServerThatNeverAnswersHoldsNothingUp)
{
    PrintedLines printed;
    server->holdAnswers = true;
    QElapsedTimer clock;
    clock.start();
    ring();
    ring(QStringLiteral("07:45"));
    notifier->withdraw();
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    ASSERT_TRUE(serverGot(1));
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    EXPECT_EQ(printed.lines(), QStringList());
}

TEST(NotifierWithoutServer, RingsOnWithOneWarningAndUsesAServerThatComesLater)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.running()) << bus.problem();
    const QDBusConnection notifierSide = bus.connect(QStringLiteral("notifier"));
    DesktopNotifier notifier(notifierSide);
    PrintedLines printed;
    QElapsedTimer clock;
    clock.start();
    notifier.showRinging(QStringLiteral("07:30"), QStringLiteral("Wake up"), {});
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    ASSERT_TRUE(eventually([&] { return !printed.lines().isEmpty(); })) << "the bus's refusal never came";
    const QString warning = printed.lines().first();
    EXPECT_TRUE(warning.startsWith("Alarm shows no desktop notification: ")) << warning.toStdString();

    // Refused again, and withdrawn while the refusal is on its way; then a server starts.
    notifier.showRinging(QStringLiteral("07:30"), QStringLiteral("Wake up"), {});
    notifier.withdraw();
    // The bus answers this only once it has refused the Notify sent before on the same connection.
    ASSERT_FALSE(notifierSide.interface()->isServiceRegistered(kServerName).value());
    NotificationServer server(bus.connect(QStringLiteral("server")));
    ASSERT_TRUE(server.registered);
    notifier.showRinging(QStringLiteral("07:45"), QStringLiteral("Wake up"), {});
    ASSERT_TRUE(eventually([&] { return !server.log.isEmpty(); }));
    EXPECT_EQ(server.log, QStringList({"Notify replacing 0: Alarm 07:45"}));
    EXPECT_EQ(printed.lines().size(), 1) << printed.lines().join('\n').toStdString();
}

TEST(NotifierWithoutBus, RingsOnWithOneWarning)
{
    QTemporaryDir nowhere;
    const QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=") + nowhere.filePath(QStringLiteral("no-bus")), QStringLiteral("notifier-no-bus"));
    ASSERT_FALSE(noBus.isConnected());
    {
        PrintedLines printed;
        DesktopNotifier notifier(noBus);
        QElapsedTimer clock;
        clock.start();
        notifier.showRinging(QStringLiteral("07:30"), QStringLiteral("Wake up"), {});
        notifier.showRinging(QStringLiteral("07:30"), QStringLiteral("Wake up"), {});
        notifier.withdraw();
        EXPECT_LT(clock.elapsed(), kAtOnceMs);
        EXPECT_EQ(printed.lines().size(), 1) << printed.lines().join('\n').toStdString();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("notifier-no-bus"));
}

} // namespace

#include "test_notifier.moc"
