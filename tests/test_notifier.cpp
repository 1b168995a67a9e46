// The desktop notification of a ringing alarm, against a notification server of the test's own on a private
// session bus: what is asked for, a ringing that replaces the one shown instead of piling up, the actions,
// signals that are not the server's or not for this notification, calls made before the server's answer, and
// a desktop with no server, no bus at all, or a bus that has stopped (a hung session), where nothing may wait.
// Last, the look at the session bus before start-up, which tells a silent bus from one that answers or is not
// there, within its bound.
#include "platform/DesktopNotifier.h"
#include "platform/SessionBusProbe.h"
#include "tests/PrintedLines.h"
#include "tests/PrivateBus.h"
#include "tests/TestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

namespace {

const QString kServerName = QStringLiteral("org.freedesktop.Notifications");
const QString kServerPath = QStringLiteral("/org/freedesktop/Notifications");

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
    // A click on the notification as a server that hands out activation tokens tells of it.
    void clickWithToken(uint id, const QString &token)
    {
        emit ActivationToken(id, token);
        emit ActionInvoked(id, QStringLiteral("default"));
    }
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
    void ActivationToken(uint id, const QString &activationToken);

private:
    QDBusConnection m_bus;
    QList<QDBusMessage> m_heldAnswers;
    uint m_lastGiven = 0;
};

class NotifierTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.running()) << bus.problem();
        ASSERT_TRUE(notifierSide.isConnected()) << notifierSide.lastError().message().toStdString();
        server.emplace(bus.connect(QStringLiteral("server")));
        ASSERT_TRUE(server->registered);
        makeNotifier(DesktopNotifier::defaultAnswerBound);
    }
    // Also after a test that stopped the daemon and failed before it resumed it: the server's end asks the bus.
    void TearDown() override { bus.resume(); }

    void makeNotifier(std::chrono::milliseconds answerBound)
    {
        notifier.reset();
        notifier.emplace(notifierSide, answerBound);
        notifier->onCancel = [this] { ++cancels; };
        notifier->onActivate = [this] {
            ++activations;
            tokensSeen << qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
        };
    }

    void ring(const QString &time = QStringLiteral("07:30"))
    {
        notifier->showRinging(time, QStringLiteral("Wake up"), {}, {});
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
    QStringList tokensSeen; // XDG_ACTIVATION_TOKEN as each activation found it
};

TEST_F(NotifierTest, AsksForACriticalNotificationOfTheProgramWithItsTwoActions)
{
    ring();
    ASSERT_TRUE(serverGot(1));
    const NotificationServer::Notification &asked = server->notified.first();
    EXPECT_EQ(asked.appName, "Alarm");
    EXPECT_EQ(asked.replacesId, 0u);
    EXPECT_EQ(asked.appIcon, "net.halvane.Alarm");
    EXPECT_EQ(asked.actions, QStringList({"default", "Show Alarm", "snooze", "Snooze", "cancel", "Cancel Alarm"}));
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
    const char *soundNote;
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
    notifier->showRinging(c.alarmTime, QString::fromUtf8(c.message), QString::fromUtf8(c.lateNote),
                          QString::fromUtf8(c.soundNote));
    ASSERT_TRUE(serverGot(1));
    EXPECT_EQ(server->notified.first().summary, QString::fromUtf8(c.summary));
    EXPECT_EQ(server->notified.first().body, QString::fromUtf8(c.body));
}

const TextCase kTexts[] = {
    {"on_time", "07:30", "Wake up", "", "", "Alarm 07:30", "Wake up"},
    {"first_line_only", "07:30", "Dentist at nine\nbring the card", "", "", "Alarm 07:30", "Dentist at nine"},
    {"first_line_of_a_windows_text", "07:30", "Dentist\r\nat nine", "", "", "Alarm 07:30", "Dentist"},
    {"markup_shows_as_typed", "12:00", "Tea & <b>toast</b> \"now\"", "", "", "Alarm 12:00",
     "Tea &amp; &lt;b&gt;toast&lt;/b&gt; &quot;now&quot;"},
    {"late", "06:05", "Bins out", "Late: it was due at 06:05.", "", "Alarm 06:05 (late)",
     "Bins out\nLate: it was due at 06:05."},
    {"sound_not_played", "07:30", "Wake up", "", "No sound (output gone).", "Alarm 07:30",
     "Wake up\nNo sound (output gone)."},
    {"late_and_not_played", "06:05", "Bins out", "Late: it was due at 06:05.", "No sound <now>.", "Alarm 06:05 (late)",
     "Bins out\nLate: it was due at 06:05.\nNo sound &lt;now&gt;."},
    {"no_message", "23:00", "", "", "", "Alarm 23:00", ""},
    {"late_without_message", "23:00", "", "Late: it was due at 23:00.", "", "Alarm 23:00 (late)",
     "Late: it was due at 23:00."},
    {"non_latin_text", "08:15", "Frühstück ☕ 朝ご飯", "", "", "Alarm 08:15", "Frühstück ☕ 朝ご飯"},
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
    EXPECT_EQ(logAfterOneMoreRinging(),
              QStringList({QStringLiteral("Notify replacing 0: Alarm 07:30"),
                           QStringLiteral("Notify replacing %1: Alarm 07:45").arg(id),
                           QStringLiteral("Close %1").arg(id), QStringLiteral("Notify replacing 0: Alarm 23:59")}));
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

// The alarms in line show beside the ringing one, in a notification of their own that only shows the window: its
// Cancel and Snooze are the ringing alarm's, never sent for the one in line.
TEST_F(NotifierTest, AlarmsInLineShowBesideTheRingingOneAndOnlyShowTheWindow)
{
    const uint ringingId = ringAndWaitForTheId(QStringLiteral("07:30"));
    notifier->showInLine({QStringLiteral("07:30"), QStringLiteral("07:31")}, QStringLiteral("Tablets\nand water"));
    ASSERT_TRUE(serverGot(2));
    const NotificationServer::Notification &inLine = server->notified.last();
    EXPECT_EQ(inLine.replacesId, 0u) << "not in place of the ringing one";
    EXPECT_EQ(inLine.summary, "Also due: 07:30, 07:31");
    EXPECT_TRUE(inLine.body.startsWith("Tablets\n")) << qPrintable(inLine.body);
    EXPECT_EQ(inLine.actions, QStringList({"default", "Show Alarm"}));
    const uint inLineId = server->lastId;
    EXPECT_NE(inLineId, ringingId);

    server->invoke(inLineId, QStringLiteral("cancel"));
    server->invoke(inLineId, QStringLiteral("default"));
    ASSERT_TRUE(eventually([&] { return activations == 1; }));
    EXPECT_EQ(cancels, 0);

    notifier->showInLine({}, {});
    ASSERT_TRUE(serverGot(3));
    EXPECT_EQ(server->log.last(), QStringLiteral("Close %1").arg(inLineId));
    EXPECT_EQ(server->shown, QSet<uint>({ringingId})) << "the ringing one stays";
}

// The token the server gives with a click is there for the window's activation request, for that one click only.
TEST_F(NotifierTest, AClickWithAnActivationTokenHandsItToTheWindowOnce)
{
    const uint id = ringAndWaitForTheId();
    tokensSeen.clear();
    server->clickWithToken(id, QStringLiteral("token-1"));
    server->invoke(id, QStringLiteral("default")); // a click without one
    emit server->ActivationToken(id, QStringLiteral("token-2"));
    server->invoke(id, QStringLiteral("snooze")); // not offered: the token goes with it
    server->invoke(id, QStringLiteral("default"));
    ASSERT_TRUE(eventually([&] { return activations == 3; }));
    EXPECT_EQ(tokensSeen, QStringList({QStringLiteral("token-1"), QString(), QString()}));
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) << "left for programs started later";
}

TEST_F(NotifierTest, AnActivationTokenFromAnotherProgramIsNotUsed)
{
    const uint id = ringAndWaitForTheId();
    tokensSeen.clear();
    const QDBusConnection rogue = bus.connect(QStringLiteral("rogue"));
    QDBusMessage forged = QDBusMessage::createTargetedSignal(notifierSide.baseService(), kServerPath, kServerName,
                                                             QStringLiteral("ActivationToken"));
    forged << id << QStringLiteral("forged");
    ASSERT_TRUE(rogue.send(forged));
    // Answered by the bus only once it has passed on the signal sent before.
    ASSERT_TRUE(rogue.interface()->isServiceRegistered(kServerName).value());
    server->invoke(id, QStringLiteral("default"));
    ASSERT_TRUE(eventually([&] { return activations == 1; }));
    EXPECT_EQ(tokensSeen, QStringList({QString()}));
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
         QDBusMessage forged =
             QDBusMessage::createTargetedSignal(notifier, kServerPath, kServerName, QStringLiteral("ActionInvoked"));
         forged << id << QStringLiteral("cancel");
         ASSERT_TRUE(rogue.send(forged));
         // Answered by the bus only once it has passed on the signal sent before.
         ASSERT_TRUE(rogue.interface()->isServiceRegistered(kServerName).value());
     }},
    {"for_another_notification", [](NotificationServer &server, uint id, const QDBusConnection &,
                                    const QString &) { server.invoke(id + 1, QStringLiteral("cancel")); }},
    {"after_the_server_closed_it",
     [](NotificationServer &server, uint id, const QDBusConnection &, const QString &) {
         server.dismiss(id);
         server.invoke(id, QStringLiteral("cancel"));
     }},
    {"for_an_action_not_offered", [](NotificationServer &server, uint id, const QDBusConnection &,
                                     const QString &) { server.invoke(id, QStringLiteral("snooze")); }},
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

// A blocking call would wait for the bus's timeout of 25 seconds, and the alarm with it.
constexpr qint64 kAtOnceMs = 3000;

// The end of the program takes the notification away, also on a bus that has stopped (a hung session), where the
// close is sent once the bus goes on and the end does not wait for it.
class TheProgramsEndTest : public NotifierTest, public testing::WithParamInterface<bool> {};

TEST_P(TheProgramsEndTest, TakesItsNotificationAway)
{
    const bool stopped = GetParam();
    const uint id = ringAndWaitForTheId();
    PrintedLines printed;
    if (stopped)
        bus.stop();
    QElapsedTimer clock;
    clock.start();
    notifier.reset();
    EXPECT_LT(clock.elapsed(), DesktopNotifier::exitBound.count());
    EXPECT_EQ(printed.lines(), QStringList()) << "the notifier's thread ended in time";
    bus.resume();
    ASSERT_TRUE(serverGot(2));
    EXPECT_EQ(server->log.last(), QStringLiteral("Close %1").arg(id));
}

INSTANTIATE_TEST_SUITE_P(Notifier, TheProgramsEndTest, testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "bus_stopped" : "bus_running"); });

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

// A hung desktop session: the bus daemon stops before the alarm rings. Nothing the window asks of the notifier
// waits for it (the signals' hook-up used to wait 25 s for the bus to name the server's owner); once the bus
// goes on, the notification shows, the last ringing in place of the first, and its actions reach the alarm.
TEST_F(NotifierTest, AStoppedBusHoldsNothingUpAndTheNotificationShowsWhenItGoesOn)
{
    constexpr qint64 kReturnsAtOnceMs = 200;
    const auto msTaken = [](const std::function<void()> &call) {
        QElapsedTimer clock;
        clock.start();
        call();
        return clock.elapsed();
    };
    PrintedLines printed;
    bus.stop();
    EXPECT_LT(msTaken([&] { ring(); }), kReturnsAtOnceMs) << "the ringing";
    EXPECT_LT(msTaken([&] { notifier->withdraw(); }), kReturnsAtOnceMs) << "the cancel";
    EXPECT_LT(msTaken([&] { ring(QStringLiteral("07:45")); }), kReturnsAtOnceMs) << "ringing again";
    bus.resume();
    ASSERT_TRUE(serverGot(2));
    EXPECT_EQ(server->log, QStringList({"Notify replacing 0: Alarm 07:30", "Notify replacing 1: Alarm 07:45"}));
    server->invoke(server->lastId, QStringLiteral("cancel"));
    EXPECT_TRUE(eventually([&] { return cancels == 1; }));
    EXPECT_EQ(printed.lines(), QStringList());
}

// A bus stopped for longer than the server may take to answer: that ringing's notification is dropped with one
// line, and the alarm goes on. Once the bus goes on, the server still gets the dropped one, whose id the
// notifier never learns; the next ringing shows in a notification of its own, whose actions work.
TEST_F(NotifierTest, ANotificationTheStoppedBusHoldsTooLongIsDroppedWithOneLine)
{
    makeNotifier(std::chrono::milliseconds(300));
    PrintedLines printed;
    bus.stop();
    ring();
    ASSERT_TRUE(eventually([&] { return !printed.lines().isEmpty(); })) << "never given up";
    EXPECT_TRUE(printed.lines().first().startsWith("Alarm shows no desktop notification: "))
        << printed.lines().first().toStdString();
    bus.resume();
    ASSERT_TRUE(serverGot(1));
    const uint id = ringAndWaitForTheId(QStringLiteral("07:45"));
    EXPECT_EQ(server->log.last(), "Notify replacing 0: Alarm 07:45");
    server->invoke(id, QStringLiteral("cancel"));
    EXPECT_TRUE(eventually([&] { return cancels == 1; }));
    EXPECT_EQ(printed.lines().size(), 1) << printed.lines().join('\n').toStdString();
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
    notifier.showRinging(QStringLiteral("07:30"), QStringLiteral("Wake up"), {}, {});
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    ASSERT_TRUE(eventually([&] { return !printed.lines().isEmpty(); })) << "the bus's refusal never came";
    const QString warning = printed.lines().first();
    EXPECT_TRUE(warning.startsWith("Alarm shows no desktop notification: ")) << warning.toStdString();

    // Rung again and withdrawn, then a server starts: the notifier's thread may send that Notify before or after
    // the server is there. Either way the ringing after it shows alone, in place of or after the withdrawn one.
    notifier.showRinging(QStringLiteral("07:30"), QStringLiteral("Wake up"), {}, {});
    notifier.withdraw();
    NotificationServer server(bus.connect(QStringLiteral("server")));
    ASSERT_TRUE(server.registered);
    notifier.showRinging(QStringLiteral("07:45"), QStringLiteral("Wake up"), {}, {});
    ASSERT_TRUE(eventually([&] { return !server.log.isEmpty() && server.log.last().endsWith("Alarm 07:45"); }))
        << server.log.join('\n').toStdString();
    EXPECT_EQ(server.shown.size(), 1) << server.log.join('\n').toStdString();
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
        std::optional<DesktopNotifier> notifier(std::in_place, noBus);
        QElapsedTimer clock;
        clock.start();
        notifier->showRinging(QStringLiteral("07:30"), QStringLiteral("Wake up"), {}, {});
        notifier->showRinging(QStringLiteral("07:30"), QStringLiteral("Wake up"), {}, {});
        notifier->withdraw();
        notifier.reset(); // all it was asked is done once its thread has ended
        EXPECT_LT(clock.elapsed(), kAtOnceMs);
        EXPECT_EQ(printed.lines().size(), 1) << printed.lines().join('\n').toStdString();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("notifier-no-bus"));
}

// A unix socket that takes connections and never answers, as a hung bus daemon's does: the kernel completes a
// connect while its queue has room, and nobody takes it from there. With a full queue, a connect waits.
class SilentSocket {
public:
    // name: a path, or with abstract a name in the abstract namespace.
    SilentSocket(const QByteArray &name, bool abstract, bool fullQueue = false)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t start = abstract ? 1 : 0;
        std::memcpy(address.sun_path + start, name.constData(), std::size_t(name.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + start + std::size_t(name.size()));
        const auto *socketAddress = reinterpret_cast<const sockaddr *>(&address);
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ready = ::bind(m_listener, socketAddress, length) == 0 && ::listen(m_listener, 0) == 0;
        if (!ready || !fullQueue)
            return;
        // Connections that nobody takes, until one is refused for want of room: the next connect would wait.
        ready = false;
        while (!ready && m_waiting.size() < 100) {
            m_waiting.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
            ready = ::connect(m_waiting.back(), socketAddress, length) != 0 && errno == EAGAIN;
        }
    }
    ~SilentSocket()
    {
        for (const int fd : m_waiting)
            ::close(fd);
        ::close(m_listener);
    }
    SilentSocket(const SilentSocket &) = delete;
    SilentSocket &operator=(const SilentSocket &) = delete;

    bool ready = false; // listening, and with a full queue where asked

private:
    int m_listener = -1;
    std::vector<int> m_waiting;
};

// Addresses written with the fixture's sockets: {running} a bus daemon's (with its guid), {silent} a path in a
// folder named with a space, a comma and a semicolon, escaped as addresses escape them, {runtime} the same
// socket as the user's bus in that runtime folder, {abstract} an abstract name, {full} a socket whose queue is
// full, {missing} a path with no socket, {file} a plain file.
struct ProbeCase {
    const char *name;
    const char *address;
    bool daemonStopped;
    BusProbe expected;
};

void PrintTo(const ProbeCase &c, std::ostream *os)
{
    *os << c.name;
}

void PrintTo(BusProbe answer, std::ostream *os)
{
    constexpr const char *names[] = {"Answers", "Silent", "Absent", "CannotTell"};
    *os << names[int(answer)];
}

class BusProbeTest : public testing::TestWithParam<ProbeCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.running()) << bus.problem();
        ASSERT_TRUE(silent.ready && abstract.ready && full.ready);
        QFile plain(folder.filePath(QStringLiteral("plain")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    void TearDown() override { bus.resume(); }

    static QString madeFolder(const QTemporaryDir &parent, const QString &name)
    {
        QDir(parent.path()).mkdir(name);
        return parent.filePath(name);
    }
    QByteArray address(QByteArray pattern) const
    {
        const auto at = [](const QString &path) {
            return "unix:path=" + QFile::encodeName(path).toPercentEncoding("/");
        };
        return pattern.replace("{running}", bus.address().toUtf8())
            .replace("{silent}", at(runtimeFolder + QStringLiteral("/bus")))
            .replace("{runtime}", sessionBusAddress({}, QFile::encodeName(runtimeFolder)))
            .replace("{abstract}", "unix:abstract=" + abstractName)
            .replace("{full}", at(folder.filePath(QStringLiteral("full"))))
            .replace("{missing}", at(folder.filePath(QStringLiteral("missing"))))
            .replace("{file}", at(folder.filePath(QStringLiteral("plain"))));
    }

    PrivateBus bus;
    QTemporaryDir folder;
    // The user's runtime folder, named with characters that an address escapes.
    const QString runtimeFolder = madeFolder(folder, QStringLiteral("run, user;1"));
    const QByteArray abstractName = "alarm-test-silent-" + QByteArray::number(::getpid());
    SilentSocket silent{QFile::encodeName(runtimeFolder + QStringLiteral("/bus")), false};
    SilentSocket abstract{abstractName, true};
    SilentSocket full{QFile::encodeName(folder.filePath(QStringLiteral("full"))), false, true};
};

TEST_P(BusProbeTest, TellsASilentBusWithinItsBound)
{
    const ProbeCase &c = GetParam();
    const QByteArray probed = address(c.address);
    if (c.daemonStopped)
        bus.stop();
    QElapsedTimer clock;
    clock.start();
    const BusProbe answer = probeBusAddress(probed, std::chrono::milliseconds(300));
    EXPECT_LT(clock.elapsed(), 2000) << "the probe waits no longer than its bound";
    EXPECT_EQ(answer, c.expected) << probed.toStdString();
}

const ProbeCase kProbeCases[] = {
    {"a_running_bus", "{running}", false, BusProbe::Answers},
    {"a_stopped_bus_daemon", "{running}", true, BusProbe::Silent},
    {"a_socket_that_never_answers", "{silent}", false, BusProbe::Silent},
    {"the_users_bus_in_the_runtime_folder", "{runtime}", false, BusProbe::Silent},
    {"an_abstract_socket_that_never_answers", "{abstract}", false, BusProbe::Silent},
    {"a_socket_whose_queue_is_full", "{full}", false, BusProbe::Silent},
    {"no_socket_there", "{missing}", false, BusProbe::Absent},
    {"a_plain_file", "{file}", false, BusProbe::Absent},
    {"nothing", "", false, BusProbe::Absent},
    {"the_first_address_that_takes_the_connection_counts", "{missing};{silent};{running}", false, BusProbe::Silent},
    {"a_running_bus_after_a_missing_one", "{missing};{running}", false, BusProbe::Answers},
    {"an_address_only_a_bus_listens_on_is_passed_over", "unix:tmpdir=/tmp;{running}", false, BusProbe::Answers},
    {"another_kind_of_address", "tcp:host=127.0.0.1,port=9;{silent}", false, BusProbe::CannotTell},
};
INSTANTIATE_TEST_SUITE_P(SessionBus, BusProbeTest, testing::ValuesIn(kProbeCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

#include "test_notifier.moc"
