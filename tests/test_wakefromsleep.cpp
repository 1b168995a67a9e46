// Waking the computer from suspend: the order in which the ways are tried and what is said when none is left;
// the program's own alarm timer and the helper alarm-wake, both as the kernel holds their timers
// (/proc/PID/fdinfo); and Plasma's power service, played on a private session bus by a stand-in for it.
#include "platform/PlasmaWakeup.h"
#include "platform/WakeFromSleep.h"
#include "platform/WakeHelper.h"
#include "platform/wake-helper/WakeRules.h"
#include "tests/PrintedLines.h"
#include "tests/PrivateBus.h"
#include "tests/TestSupport.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/timerfd.h>
#include <unistd.h>

#include <optional>

namespace {

// The alarm timers (CLOCK_REALTIME_ALARM, clock 8) a process holds, as seconds until each expires; 0 for one
// that is not set.
QList<double> alarmTimersOf(qint64 pid)
{
    static const QRegularExpression remaining(QStringLiteral("^it_value: \\((\\d+), (\\d+)\\)$"),
                                              QRegularExpression::MultilineOption);
    QList<double> timers;
    const QDir fdinfo(QStringLiteral("/proc/%1/fdinfo").arg(pid));
    for (const QString &fd : fdinfo.entryList(QDir::Files)) {
        const QString info = QString::fromLatin1(ProgramDir::readFile(fdinfo.filePath(fd)));
        const QRegularExpressionMatch value = remaining.match(info);
        if (info.contains(QStringLiteral("\nclockid: 8\n")) && value.hasMatch())
            timers << value.captured(1).toDouble() + value.captured(2).toDouble() / 1e9;
    }
    return timers;
}

// Whether this test may hold an alarm timer itself (CAP_WAKE_ALARM: as root).
bool mayHoldAlarmTimers()
{
    const int fd = ::timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The helpers this test started, by process id.
QList<qint64> helperProcesses()
{
    QList<qint64> found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        const QByteArray stat = ProgramDir::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        // "PID (NAME) STATE PPID ...": the name may hold spaces, so the fields after it are read from its end.
        const qsizetype nameEnd = stat.lastIndexOf(')');
        const QList<QByteArray> after = stat.mid(nameEnd + 2).split(' ');
        if (stat.contains("(alarm-wake)") && after.size() > 1 && after[1].toLongLong() == ::getpid())
            found << pid.toLongLong();
    }
    return found;
}

const QString kHelper = QFileInfo(QStringLiteral(ALARM_PROGRAM_PATH)).dir().filePath(QStringLiteral("alarm-wake"));

// Every answer a way gives, in order.
struct Answers {
    explicit Answers(WakeWay &way)
    {
        QObject::connect(&way, &WakeWay::answered, [this](qint64 epochSeconds, bool armed, const QString &reason) {
            given.append({epochSeconds, armed, reason});
        });
    }
    struct Answer {
        qint64 epochSeconds;
        bool armed;
        QString reason;
    };
    bool cameFor(qsizetype count)
    {
        return eventually([&] { return given.size() >= count; });
    }
    QList<Answer> given;
};

// ---- The order of the ways ----------------------------------------------------------------------------------

// A way that arms, refuses, or holds its answer until the test gives it; every call written down in one log.
class ScriptedWay : public WakeWay {
public:
    enum class Reply { Arms, Refuses, Holds };
    ScriptedWay(const QString &name, Reply reply, QStringList &log) : m_name(name), m_reply(reply), m_log(log) {}

    QString name() const override { return m_name; }
    // A, B and C stand for the three ways in their order.
    ComputerWakeup::Way way() const override { return ComputerWakeup::Way(m_name[0].unicode() - u'A'); }
    void wakeAt(qint64 epochSeconds) override
    {
        m_log << QStringLiteral("%1 wakeAt %2").arg(m_name).arg(epochSeconds);
        if (m_reply != Reply::Holds)
            answer(epochSeconds, m_reply == Reply::Arms);
    }
    void withdraw() override { m_log << m_name + QStringLiteral(" withdraw"); }
    void answer(qint64 epochSeconds, bool armed)
    {
        emit answered(epochSeconds, armed, armed ? QString() : QStringLiteral("refused by ") + m_name);
    }

private:
    QString m_name;
    Reply m_reply;
    QStringList &m_log;
};

class WayOrderTest : public testing::Test {
protected:
    // The ways, named A, B, ... in order, replying as given.
    void makeWays(std::initializer_list<ScriptedWay::Reply> replies)
    {
        std::vector<std::unique_ptr<WakeWay>> ways;
        for (const ScriptedWay::Reply reply : replies) {
            auto way = std::make_unique<ScriptedWay>(QString(QChar(u'A' + int(ways.size()))), reply, log);
            scripted << way.get();
            ways.push_back(std::move(way));
        }
        wakeup.emplace(std::move(ways));
        wakeup->onAnswer = [this](bool willWake) { answers << willWake; };
    }
    // The instants are years ahead (4000000000 is in 2096), far enough for any wake-up.
    static QDateTime instant(qint64 epochSeconds) { return QDateTime::fromSecsSinceEpoch(epochSeconds); }

    QStringList log;
    QList<ScriptedWay *> scripted;
    QList<bool> answers;
    std::optional<WakeFromSleep> wakeup;
};

TEST_F(WayOrderTest, AWayThatRefusesIsPassedOverForTheNextOneForTheRestOfTheRun)
{
    using Reply = ScriptedWay::Reply;
    makeWays({Reply::Refuses, Reply::Arms, Reply::Arms});
    PrintedLines printed;
    wakeup->wakeAt(instant(4000000000));
    EXPECT_EQ(log, QStringList({"A wakeAt 4000000000", "A withdraw", "B wakeAt 4000000000"}));
    EXPECT_EQ(answers, QList<bool>({true}));
    EXPECT_EQ(wakeup->wayInUse(), ComputerWakeup::Way::PowerService) << "the way that armed it";
    log.clear();
    wakeup->wakeAt(instant(4000000060));
    wakeup->withdraw();
    EXPECT_EQ(log, QStringList({"B wakeAt 4000000060", "B withdraw"}));
    EXPECT_EQ(answers, QList<bool>({true, true}));
    EXPECT_EQ(wakeup->wayInUse(), std::nullopt) << "withdrawn";
    EXPECT_EQ(printed.lines(), QStringList()) << "the computer wakes: nothing to say";
}

// The way in use refusing later (a helper that ended) hands the wake-up on to the next.
TEST_F(WayOrderTest, AWayThatFailsLaterHandsTheWakeupOnToTheNext)
{
    using Reply = ScriptedWay::Reply;
    makeWays({Reply::Holds, Reply::Arms});
    wakeup->wakeAt(instant(4000000000));
    scripted[0]->answer(4000000000, true);
    scripted[0]->answer(4000000000, false);
    EXPECT_EQ(log, QStringList({"A wakeAt 4000000000", "A withdraw", "B wakeAt 4000000000"}));
    EXPECT_EQ(answers, QList<bool>({true, true}));
}

TEST_F(WayOrderTest, WhenEveryWayRefusesOneLineSaysWhyAndLaterWakeupsAreRefusedAtOnce)
{
    using Reply = ScriptedWay::Reply;
    makeWays({Reply::Refuses, Reply::Refuses});
    PrintedLines printed;
    wakeup->wakeAt(instant(4000000000));
    EXPECT_EQ(answers, QList<bool>({false}));
    EXPECT_EQ(wakeup->wayInUse(), std::nullopt);
    ASSERT_EQ(printed.lines().size(), 1);
    EXPECT_TRUE(printed.lines()[0].contains("A: refused by A; B: refused by B")) << qPrintable(printed.lines()[0]);
    log.clear();
    wakeup->wakeAt(instant(4000000060));
    EXPECT_EQ(answers, QList<bool>({false, false}));
    EXPECT_EQ(log, QStringList()) << "no way is asked again";
    EXPECT_EQ(printed.lines().size(), 1) << "said once";
}

// An answer for an instant that is no longer wanted says nothing of the one that is, and a refusal of a wake-up
// withdrawn meanwhile passes over no way.
TEST_F(WayOrderTest, AnswersForWakeupsNoLongerWantedArePassedOver)
{
    using Reply = ScriptedWay::Reply;
    makeWays({Reply::Holds, Reply::Arms});
    wakeup->wakeAt(instant(4000000000));
    wakeup->wakeAt(instant(4000000060));
    scripted[0]->answer(4000000000, true);
    EXPECT_EQ(answers, QList<bool>());
    scripted[0]->answer(4000000060, true);
    EXPECT_EQ(answers, QList<bool>({true}));
    wakeup->withdraw();
    scripted[0]->answer(4000000060, false);
    EXPECT_EQ(answers, QList<bool>({true}));
    EXPECT_FALSE(log.contains("B wakeAt 4000000060"));
}

// An instant a few seconds away needs no wake-up: the one asked for before is withdrawn, and no way is asked for it,
// nor is anything said. One in the past is the same.
TEST_F(WayOrderTest, AnInstantTooNearNeedsNoWakeup)
{
    using Reply = ScriptedWay::Reply;
    makeWays({Reply::Arms, Reply::Arms});
    PrintedLines printed;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const qint64 near : {now + 5, now - 60}) {
        wakeup->wakeAt(instant(now + 600));
        wakeup->wakeAt(instant(near));
        EXPECT_EQ(log, QStringList({QStringLiteral("A wakeAt %1").arg(now + 600), "A withdraw"})) << near - now;
        EXPECT_EQ(answers, QList<bool>({true})) << "no answer for the near one";
        log.clear();
        answers.clear();
    }
    wakeup->wakeAt(instant(now + 60));
    EXPECT_EQ(log, QStringList({QStringLiteral("A wakeAt %1").arg(now + 60)})) << "the way in use, still";
    EXPECT_EQ(printed.lines(), QStringList());
}

// ---- The program's own alarm timer ----------------------------------------------------------------------------

TEST(AlarmClockTimer, HoldsATimerThatWakesTheComputerWhereTheProgramMay)
{
    AlarmClockTimer timer;
    Answers answers(timer);
    const qint64 inAnHour = QDateTime::currentSecsSinceEpoch() + 3600;
    timer.wakeAt(inAnHour);
    ASSERT_EQ(answers.given.size(), 1);
    if (!mayHoldAlarmTimers()) {
        EXPECT_FALSE(answers.given[0].armed);
        EXPECT_EQ(answers.given[0].reason, "Operation not permitted");
        return;
    }
    EXPECT_TRUE(answers.given[0].armed);
    const QList<double> timers = alarmTimersOf(::getpid());
    ASSERT_EQ(timers.size(), 1);
    EXPECT_NEAR(timers[0], 3600, 5);
    timer.wakeAt(inAnHour + 60);
    EXPECT_NEAR(alarmTimersOf(::getpid()).value(0), 3660, 5) << "the one timer, set anew";
    timer.withdraw();
    EXPECT_EQ(alarmTimersOf(::getpid()), QList<double>()) << "gone";
}

// ---- The helper, alarm-wake -----------------------------------------------------------------------------------

// Where the helper serves this test's user: a regular user at the computer, who may hold alarm timers (as systemd
// 254 and later let such a user) and so passes that capability on to the helper. The desktop test runs it for one.
TEST(WakeHelper, HoldsTheWakeupInTheHelperUntilItIsWithdrawn)
{
    if (::getuid() == 0 || !mayHoldAlarmTimers())
        GTEST_SKIP() << "the helper serves no root, and the helper beside the build has no capability to wake the "
                        "computer, nor this test any to give it";
    ASSERT_TRUE(QFileInfo(kHelper).isExecutable()) << qPrintable(kHelper);
    WakeHelper helper(kHelper);
    Answers answers(helper);
    const qint64 inAnHour = QDateTime::currentSecsSinceEpoch() + 3600;
    helper.wakeAt(inAnHour);
    ASSERT_TRUE(answers.cameFor(1));
    EXPECT_TRUE(answers.given[0].armed) << qPrintable(answers.given[0].reason);
    const QList<qint64> helpers = helperProcesses();
    ASSERT_EQ(helpers.size(), 1);
    EXPECT_NEAR(alarmTimersOf(helpers[0]).value(0), 3600, 5);
    EXPECT_EQ(alarmTimersOf(::getpid()), QList<double>()) << "the program holds none itself";

    helper.wakeAt(inAnHour + 60);
    ASSERT_TRUE(answers.cameFor(2));
    EXPECT_TRUE(answers.given[1].armed);
    EXPECT_EQ(helperProcesses(), helpers) << "the same helper";
    EXPECT_NEAR(alarmTimersOf(helpers[0]).value(0), 3660, 5);

    helper.withdraw();
    EXPECT_TRUE(eventually([] { return helperProcesses().isEmpty(); })) << "the helper ends with its input";
    EXPECT_EQ(answers.given.size(), 2) << "its end is no refusal";
}

// Root is no user at the computer: the helper refuses it, and the program hears why.
TEST(WakeHelper, IsRefusedForRoot)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "run by a user";
    WakeHelper helper(kHelper);
    Answers answers(helper);
    helper.wakeAt(QDateTime::currentSecsSinceEpoch() + 3600);
    ASSERT_TRUE(answers.cameFor(1));
    EXPECT_FALSE(answers.given[0].armed);
    EXPECT_TRUE(answers.given[0].reason.contains("uid 0: not a regular user")) << qPrintable(answers.given[0].reason);
    EXPECT_TRUE(eventually([] { return helperProcesses().isEmpty(); })) << "the helper has ended";
}

// The program's environment does not reach the helper, a program that may hold a capability.
TEST(WakeHelper, GivesTheHelperNoneOfTheProgramsEnvironment)
{
    QTemporaryDir dir;
    const QString helperPath = dir.filePath(QStringLiteral("alarm-wake"));
    const QString seen = dir.filePath(QStringLiteral("environment"));
    {
        QFile script(helperPath);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\nenv >'%1'\nread t && echo \"$t\" && exec cat >/dev/null\n").arg(seen).toUtf8());
    }
    QFile::setPermissions(helperPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ScopedEnvironment secret("ALARM_TEST_SECRET", "kept from the helper");
    WakeHelper helper(helperPath);
    Answers answers(helper);
    helper.wakeAt(1000);
    ASSERT_TRUE(answers.cameFor(1));
    EXPECT_TRUE(answers.given[0].armed);
    EXPECT_FALSE(ProgramDir::readFile(seen).contains("ALARM_TEST_SECRET")) << ProgramDir::readFile(seen).data();
}

// Helpers that cannot hold the wake-up: each is a refusal, with the reason for the line on standard error.
struct FailingHelper {
    const char *name;
    const char *script; // the helper's shell script; null for no helper at all
    const char *reason;
};

void PrintTo(const FailingHelper &c, std::ostream *os)
{
    *os << c.name;
}

const FailingHelper kFailingHelpers[] = {
    {"missing", nullptr, "No such file or directory"},
    {"without_the_capability",
     "echo 'alarm-wake: cannot make a timer that wakes the computer: Operation not "
     "permitted' >&2; exit 1",
     "alarm-wake: cannot make a timer that wakes the computer: Operation not permitted"},
    {"ending_without_a_word", "exit 3", "ended with status 3"},
    {"never_answering", "exec cat >/dev/null", "no answer within 300 ms"},
};

class FailingHelperTest : public testing::TestWithParam<FailingHelper> {};

TEST_P(FailingHelperTest, IsARefusalWithItsReason)
{
    const FailingHelper &c = GetParam();
    QTemporaryDir dir;
    const QString helperPath = dir.filePath(QStringLiteral("alarm-wake"));
    if (c.script) {
        QFile script(helperPath);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray("#!/bin/sh\n") + c.script + '\n');
        script.close();
        QFile::setPermissions(helperPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    WakeHelper helper(helperPath, 300);
    Answers answers(helper);
    helper.wakeAt(1000);
    ASSERT_TRUE(answers.cameFor(1));
    EXPECT_FALSE(answers.given[0].armed);
    EXPECT_EQ(answers.given[0].epochSeconds, 1000);
    EXPECT_TRUE(answers.given[0].reason.contains(c.reason)) << qPrintable(answers.given[0].reason);
}

INSTANTIATE_TEST_SUITE_P(WakeHelper, FailingHelperTest, testing::ValuesIn(kFailingHelpers),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Whom the helper serves ----------------------------------------------------------------------------------

struct LoginDefsCase {
    const char *name;
    const char *text; // of /etc/login.defs
    uid_t first, last;
};

void PrintTo(const LoginDefsCase &c, std::ostream *os)
{
    *os << c.name;
}

const LoginDefsCase kLoginDefs[] = {
    {"no_file", "", 1000, 60000},
    {"debians",
     "#\n# Min/max values for automatic uid selection in useradd(8)\n#\nUID_MIN\t\t\t 1000\n"
     "UID_MAX\t\t\t60000\n# System accounts\n#SYS_UID_MIN\t\t  100\nSUB_UID_MIN\t\t   100000\n",
     1000, 60000},
    {"its_own_bounds", "UID_MIN 500\n  UID_MAX\t0x7530\n", 500, 30000},
    {"crlf_line_ends", "UID_MIN 1200\r\nUID_MAX 2000\r\n", 1200, 2000},
    {"the_last_one_holds", "UID_MIN 2000\nUID_MIN 1500\n", 1500, 60000},
    {"commented_out", "#UID_MIN 500\n  # UID_MAX 10\n", 1000, 60000},
    {"other_keys_alike", "SUB_UID_MIN 100000\nUID_MINIMUM 5\nXUID_MAX 7\nUID_MIN\n", 1000, 60000},
    {"not_uids", "UID_MIN lots\nUID_MAX -1\nUID_MIN 12abc\nUID_MAX 4294967295\n", 1000, 60000},
};

class LoginDefsTest : public testing::TestWithParam<LoginDefsCase> {};

TEST_P(LoginDefsTest, GiveTheRangeOfRegularUsers)
{
    const LoginDefsCase &c = GetParam();
    const wake::UidRange range = wake::regularUids(c.text);
    EXPECT_EQ(range.first, c.first);
    EXPECT_EQ(range.last, c.last);
}

INSTANTIATE_TEST_SUITE_P(WakeRules, LoginDefsTest, testing::ValuesIn(kLoginDefs),
                         [](const auto &info) { return std::string(info.param.name); });

// A regular user with an active session at this computer is served; root, system accounts, nobody and a user who is
// not at the computer are not. The session is asked for only for a regular user.
TEST(WakeRules, ServeOnlyARegularUserWithAnActiveLocalSession)
{
    struct {
        uid_t uid;
        bool atTheComputer;
        const char *refusal; // null: served
    } const cases[] = {
        {0, true, "not a regular user"},
        {999, true, "not a regular user"},
        {65534, true, "not a regular user"},
        {60001, true, "not a regular user"},
        {uid_t(-1), true, "not a regular user"},
        {1000, true, nullptr},
        {60000, true, nullptr},
        {1000, false, "no active session at this computer"},
    };
    for (const auto &c : cases) {
        QList<uid_t> asked;
        const char *refusal = wake::callerRefusal(c.uid, wake::UidRange{}, [&](uid_t uid) {
            asked << uid;
            return c.atTheComputer;
        });
        EXPECT_STREQ(refusal, c.refusal) << c.uid;
        const bool regular = c.uid >= 1000 && c.uid <= 60000;
        EXPECT_EQ(asked, regular ? QList<uid_t>({c.uid}) : QList<uid_t>()) << c.uid;
    }
}

// ---- Plasma's power service -----------------------------------------------------------------------------------

const QString kPowerName = QStringLiteral("org.kde.Solid.PowerManagement");
const QString kPowerPath = QStringLiteral("/org/kde/Solid/PowerManagement");

// PowerDevil's wake-up scheduling as Plasma offers it on the session bus: cookies counted from 1, and a refusal of
// an instant that has passed. Every call written down in order.
class StandInPowerService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.Solid.PowerManagement")
public:
    explicit StandInPowerService(const QDBusConnection &bus) : m_bus(bus)
    {
        registered = m_bus.registerObject(kPowerPath, this, QDBusConnection::ExportAllSlots) &&
                     m_bus.registerService(kPowerName);
    }
    ~StandInPowerService() override
    {
        m_bus.unregisterService(kPowerName);
        m_bus.unregisterObject(kPowerPath);
    }
    // Calls back the program whose wake-up it was, as the service does once the computer has woken; or, from
    // another connection to the bus, as any program could.
    void wakeUp(uint cookie) { wakeUp(cookie, m_bus); }
    void wakeUp(uint cookie, const QDBusConnection &from) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            caller, callbackPath, QStringLiteral("org.kde.PowerManagement"), QStringLiteral("wakeupCallback"));
        call << int(cookie);
        const QDBusPendingCall answer = from.asyncCall(call);
        EXPECT_TRUE(eventually([&] { return answer.isFinished(); }));
        EXPECT_FALSE(answer.isError()) << qPrintable(answer.error().message());
    }

    bool registered = false;
    bool refusesThePast = false; // every instant counts as past
    QStringList log;
    QString caller, callbackPath; // where the last wake-up is to be called back

public slots:
    uint scheduleWakeup(const QString &service, const QDBusObjectPath &path, qulonglong timestamp)
    {
        if (refusesThePast) {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("You can not schedule wakeup in past"));
            return 0;
        }
        log << QStringLiteral("schedule %1").arg(timestamp);
        caller = service;
        callbackPath = path.path();
        return ++m_lastCookie;
    }
    void clearWakeup(int cookie) { log << QStringLiteral("clear %1").arg(cookie); }

private:
    QDBusConnection m_bus;
    uint m_lastCookie = 0;
};

// A Plasma from before scheduled wake-ups: the service, without the method.
class OldPowerService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.Solid.PowerManagement")
public:
    explicit OldPowerService(const QDBusConnection &bus) : m_bus(bus)
    {
        m_bus.registerObject(kPowerPath, this, QDBusConnection::ExportAllSlots);
        m_bus.registerService(kPowerName);
    }
    ~OldPowerService() override
    {
        m_bus.unregisterService(kPowerName);
        m_bus.unregisterObject(kPowerPath);
    }
public slots:
    void refreshStatus() {}

private:
    QDBusConnection m_bus;
};

class PlasmaWakeupTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.running()) << bus.problem();
        ASSERT_TRUE(programSide.isConnected());
    }
    void TearDown() override { bus.resume(); }
    bool serviceGot(qsizetype calls)
    {
        return eventually([&] { return service && service->log.size() >= calls; });
    }
    // Well in the future, as the service wants it.
    static qint64 later(int minutes) { return QDateTime::currentSecsSinceEpoch() + 3600 + 60 * minutes; }

    PrivateBus bus;
    QDBusConnection programSide = bus.connect(QStringLiteral("program"));
    std::optional<StandInPowerService> service;
};

TEST_F(PlasmaWakeupTest, SchedulesOneWakeupAtATimeAndTakesItBack)
{
    service.emplace(bus.connect(QStringLiteral("service")));
    ASSERT_TRUE(service->registered);
    std::optional<PlasmaWakeup> wakeup(std::in_place, programSide);
    Answers answers(*wakeup);
    const qint64 first = later(0), second = later(1), third = later(2);

    wakeup->wakeAt(first);
    ASSERT_TRUE(answers.cameFor(1));
    EXPECT_TRUE(answers.given[0].armed) << qPrintable(answers.given[0].reason);
    EXPECT_EQ(service->log, QStringList({QStringLiteral("schedule %1").arg(first)}));
    EXPECT_EQ(service->caller, programSide.baseService());
    EXPECT_EQ(service->callbackPath, PlasmaWakeup::callbackPath);

    wakeup->wakeAt(second);
    ASSERT_TRUE(answers.cameFor(2));
    wakeup->withdraw();
    ASSERT_TRUE(serviceGot(4));
    EXPECT_EQ(service->log.mid(1), QStringList({"clear 1", QStringLiteral("schedule %1").arg(second), "clear 2"}));

    // A wake-up the service has used is not cleared afterwards; one still scheduled at the program's end is.
    wakeup->wakeAt(third);
    ASSERT_TRUE(answers.cameFor(3));
    service->wakeUp(3);
    wakeup->withdraw();
    wakeup->wakeAt(third);
    ASSERT_TRUE(answers.cameFor(4));
    wakeup.reset();
    ASSERT_TRUE(serviceGot(7));
    EXPECT_EQ(service->log.mid(4), QStringList({QStringLiteral("schedule %1").arg(third),
                                                QStringLiteral("schedule %1").arg(third), "clear 4"}));
}

// Another program of the user's calls the callback with the cookie, as if the computer had woken: the wake-up is
// still the program's, and cancelling the alarm still takes it back.
TEST_F(PlasmaWakeupTest, ACallbackFromAnotherConnectionIsIgnored)
{
    service.emplace(bus.connect(QStringLiteral("service")));
    PlasmaWakeup wakeup(programSide);
    Answers answers(wakeup);
    wakeup.wakeAt(later(0));
    ASSERT_TRUE(answers.cameFor(1));
    service->wakeUp(1, bus.connect(QStringLiteral("intruder")));
    wakeup.withdraw();
    ASSERT_TRUE(serviceGot(2));
    EXPECT_EQ(service->log[1], "clear 1");
}

// Asked again, or withdrawn, before the service has answered: the wake-ups it gave for instants no longer wanted
// are taken back, and only the last request is answered.
TEST_F(PlasmaWakeupTest, WakeupsNoLongerWantedWhenTheServiceAnswersAreTakenBack)
{
    service.emplace(bus.connect(QStringLiteral("service")));
    PlasmaWakeup wakeup(programSide);
    Answers answers(wakeup);
    const qint64 first = later(0), second = later(1), third = later(2);
    wakeup.wakeAt(first);
    wakeup.wakeAt(second);
    ASSERT_TRUE(answers.cameFor(1));
    EXPECT_EQ(answers.given[0].epochSeconds, second);
    ASSERT_TRUE(serviceGot(3));
    EXPECT_EQ(service->log[2], "clear 1");
    wakeup.withdraw();
    wakeup.wakeAt(third);
    wakeup.withdraw();
    ASSERT_TRUE(serviceGot(6));
    EXPECT_EQ(service->log.mid(3), QStringList({"clear 2", QStringLiteral("schedule %1").arg(third), "clear 3"}));
    EXPECT_EQ(answers.given.size(), 1);
}

// Sessions where Plasma cannot schedule the wake-up: each is a refusal, with the bus's reason.
struct PlasmaRefusal {
    const char *name;
    std::function<void(PrivateBus &, std::optional<StandInPowerService> &, std::optional<OldPowerService> &)> session;
    const char *reason;
};

void PrintTo(const PlasmaRefusal &c, std::ostream *os)
{
    *os << c.name;
}

const PlasmaRefusal kPlasmaRefusals[] = {
    {"no_plasma", [](auto &, auto &, auto &) {}, "org.kde.Solid.PowerManagement"},
    {"plasma_without_scheduled_wakeups",
     [](PrivateBus &bus, auto &, std::optional<OldPowerService> &old) {
         old.emplace(bus.connect(QStringLiteral("old")));
     },
     "scheduleWakeup"},
    {"an_instant_the_service_takes_for_past",
     [](PrivateBus &bus, std::optional<StandInPowerService> &service, auto &) {
         service.emplace(bus.connect(QStringLiteral("service")));
         service->refusesThePast = true;
     },
     "You can not schedule wakeup in past"},
    {"a_bus_that_has_stopped", [](PrivateBus &bus, auto &, auto &) { bus.stop(); }, "reply"},
};

class PlasmaRefusalTest : public PlasmaWakeupTest, public testing::WithParamInterface<PlasmaRefusal> {};

TEST_P(PlasmaRefusalTest, IsARefusalWithTheBussReason)
{
    std::optional<OldPowerService> old;
    GetParam().session(bus, service, old);
    PlasmaWakeup wakeup(programSide, 300);
    Answers answers(wakeup);
    wakeup.wakeAt(later(0));
    ASSERT_TRUE(answers.cameFor(1));
    EXPECT_FALSE(answers.given[0].armed);
    EXPECT_TRUE(answers.given[0].reason.contains(GetParam().reason)) << qPrintable(answers.given[0].reason);
    bus.resume();
}

INSTANTIATE_TEST_SUITE_P(PlasmaWakeup, PlasmaRefusalTest, testing::ValuesIn(kPlasmaRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PlasmaWakeup, WithoutASessionBusIsARefusal)
{
    PlasmaWakeup wakeup(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                      QStringLiteral("wake-test-no-bus")));
    Answers answers(wakeup);
    wakeup.wakeAt(1000);
    ASSERT_EQ(answers.given.size(), 1);
    EXPECT_FALSE(answers.given[0].armed);
    EXPECT_FALSE(answers.given[0].reason.isEmpty());
    QDBusConnection::disconnectFromBus(QStringLiteral("wake-test-no-bus"));
}

} // namespace

#include "test_wakefromsleep.moc"
