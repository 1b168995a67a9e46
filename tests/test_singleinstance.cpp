// One alarm for each program folder: a second start is refused and brings the first to the front, another folder
// is another alarm, a lock left by a killed program is taken over, and the socket takes only the one request.
#include "TestSupport.h"

#include "platform/SingleInstance.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Outcome = SingleInstance::Outcome;

// Sets an environment variable for the life of the object, or unsets it with a null value.
// Connects to a server socket as any program of the user could, with system calls alone (so that a forked child
// can use it too), sends bytes and closes its side.
class RawClient {
public:
    explicit RawClient(const QString &serverName) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(serverName);
        std::memcpy(address.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof address.sun_path - 1));
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(m_fd); }

    bool connected() const { return m_connected; }
    bool send(const QByteArray &bytes)
    {
        const bool sent = ::write(m_fd, bytes.constData(), bytes.size()) == bytes.size();
        ::shutdown(m_fd, SHUT_WR);
        return sent;
    }
    // Whether the server has ended the connection within waitMs: it never answers, so the end (or a reset, when
    // it left bytes unread) is all there is to read.
    bool endedByServer(int waitMs = 0)
    {
        pollfd readable{m_fd, POLLIN, 0};
        char byte;
        return ::poll(&readable, 1, waitMs) == 1 && ::read(m_fd, &byte, 1) <= 0;
    }

private:
    int m_fd;
    bool m_connected = false;
};

// A home of the test's own, as a user without a session's runtime folder has: the lock and the socket then go to
// its state folder.
class UserHome {
public:
    QString stateFolder() const { return home.path() + "/.local/state/alarm"; }

    QTemporaryDir home;
    ScopedEnvironment homeVariable{"HOME", QFile::encodeName(home.path())};
    ScopedEnvironment stateVariable{"XDG_STATE_HOME", QByteArray()};
};

class SingleInstanceTest : public testing::Test {
protected:
    // Each test has a home and a runtime folder of its own, as a session gives one to each user.
    UserHome user;
    QTemporaryDir runtime;
    ScopedEnvironment runtimeVariable{"XDG_RUNTIME_DIR", QFile::encodeName(runtime.path())};
    ProgramDir folder;

    // A SingleInstance on folder that has claimed it and counts the requests to come to the front.
    std::unique_ptr<SingleInstance> runningAlarm()
    {
        auto running = std::make_unique<SingleInstance>(folder.path());
        EXPECT_EQ(running->claim(), Outcome::Run);
        EXPECT_EQ(running->problem(), QString());
        running->setFrontHandler([this] { ++frontRequests; });
        return running;
    }

    // A second start of folder: it is forwarded, with nothing to say.
    void startAgain()
    {
        SingleInstance second(folder.path());
        EXPECT_EQ(second.claim(), Outcome::Forwarded);
        EXPECT_EQ(second.problem(), QString());
    }

    // Sends bytes to the running alarm and returns once it has dealt with them and ended the connection.
    void sendAndWaitForTheEnd(const SingleInstance &running, const QByteArray &bytes)
    {
        RawClient client(running.serverName());
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(bytes));
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.endedByServer(); }, 5000)) << "the connection stayed open";
    }

    int frontRequests = 0;
};

TEST_F(SingleInstanceTest, SecondStartOfAFolderIsRefusedAndBringsTheFirstToTheFront)
{
    const auto first = runningAlarm();
    startAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
    startAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 2; }, 5000)) << "each start asks once";
}

// The session's start while the alarm runs already (it was started by hand before the entry was read) ends as any
// second start does, but leaves the running window where it is.
TEST_F(SingleInstanceTest, QuietSecondStartIsRefusedWithoutBringingTheFirstToTheFront)
{
    const auto first = runningAlarm();
    SingleInstance quiet(folder.path());
    EXPECT_EQ(quiet.claim(SingleInstance::Arrival::Quiet), Outcome::Forwarded);
    EXPECT_EQ(quiet.problem(), QString());
    startAgain(); // a request after it is still heard, and is the only one
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(frontRequests, 1);
}

// Start-up has no window to bring to the front yet: a start in the meantime is answered once there is one.
TEST_F(SingleInstanceTest, RequestBeforeTheWindowExistsIsKeptForIt)
{
    SingleInstance first(folder.path());
    ASSERT_EQ(first.claim(), Outcome::Run);
    sendAndWaitForTheEnd(first, "show\n");
    EXPECT_EQ(frontRequests, 0);
    first.setFrontHandler([this] { ++frontRequests; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
}

TEST_F(SingleInstanceTest, ProgramInAnotherFolderIsAnotherAlarm)
{
    const auto first = runningAlarm();
    ProgramDir otherFolder;
    SingleInstance other(otherFolder.path());
    EXPECT_EQ(other.claim(), Outcome::Run);
    EXPECT_NE(other.lockPath(), first->lockPath());
    EXPECT_NE(other.serverName(), first->serverName());
    // The same folder by another spelling is the same alarm.
    SingleInstance sameFolder(folder.path() + "/./");
    EXPECT_EQ(sameFolder.claim(), Outcome::Forwarded);
}

TEST_F(SingleInstanceTest, EndedAlarmLeavesTheFolderFree)
{
    {
        const auto ended = runningAlarm();
    }
    const auto next = runningAlarm();
    EXPECT_TRUE(QFileInfo::exists(next->lockPath()));
}

// The real program holds the folder, is killed with SIGKILL (no clean-up at all, its lock file and socket stay),
// and the next start takes the folder over.
TEST_F(SingleInstanceTest, LockOfAKilledProgramIsTakenOver)
{
    folder.writeSettings();
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ALARM_PROGRAM"), folder.file("alarm")));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(folder.file("alarm"), {});
    ASSERT_TRUE(program.waitForStarted());

    const QString lock = SingleInstance(folder.path()).lockPath();
    const QString socket = SingleInstance(folder.path()).serverName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(socket).exists(); }, 10000)) << "the program never listened";
    {
        SingleInstance second(folder.path());
        EXPECT_EQ(second.claim(), Outcome::Forwarded) << "a running program keeps its folder";
    }
    program.kill();
    ASSERT_TRUE(program.waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(lock) && QFileInfo::exists(socket)) << "a killed program leaves both behind";

    const auto next = runningAlarm();
    startAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000)) << "the new holder answers";
}

// Lock files that outlived their holder's process in other ways: contents never written (killed in between),
// or a holder that has died but is not yet reaped. Their age tells them from one being made right now.
TEST_F(SingleInstanceTest, OldLockFileWithoutALivingHolderIsTakenOver)
{
    const QString lock = SingleInstance(folder.path()).lockPath();
    QFile empty(lock);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    ASSERT_TRUE(empty.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    empty.close();
    const auto taken = runningAlarm();
}

TEST_F(SingleInstanceTest, LivingHolderKeepsItsLockHoweverOld)
{
    const auto first = runningAlarm();
    QFile lock(first->lockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    lock.close();
    startAgain();
}

TEST_F(SingleInstanceTest, HolderThatDoesNotAnswerEndsTheSecondStartWithinTheBound)
{
    const auto first = runningAlarm();
    ASSERT_TRUE(QFile::remove(first->serverName())); // the lock is held, but no one can be reached
    SingleInstance second(folder.path());
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(second.claim(), Outcome::Unanswered);
    EXPECT_LT(waited.elapsed(), SingleInstance::kAnswerWaitMs + 2000);
    EXPECT_TRUE(second.problem().contains("does not answer")) << second.problem().toStdString();
    EXPECT_TRUE(second.problem().contains(folder.path())) << second.problem().toStdString();
}

// Only the request "show" brings the window to the front. After each of the others the server has ended the
// connection, and a real request is still answered.
TEST_F(SingleInstanceTest, AnythingButTheRequestIsIgnored)
{
    const auto first = runningAlarm();
    const QList<QByteArray> others{
        "garbage that goes on and on\n", "SHOW\n", "show", "sho", "\n", "", "show\r\n", QByteArray("sh\0w\n", 5),
        QByteArray(16384, 's')};
    for (const QByteArray &bytes : others) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        sendAndWaitForTheEnd(*first, bytes);
        EXPECT_EQ(frontRequests, 0);
    }
    startAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
}

TEST_F(SingleInstanceTest, PeerThatSaysNothingIsNotKept)
{
    const auto first = runningAlarm();
    RawClient quiet(first->serverName());
    ASSERT_TRUE(quiet.connected());
    EXPECT_TRUE(QTest::qWaitFor([&] { return quiet.endedByServer(); }, SingleInstance::kAnswerWaitMs + 3000));
    startAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
}

// Were the runtime folder and the socket open to everyone, a request of another user is still dropped.
TEST_F(SingleInstanceTest, RequestOfAnotherUserIsDropped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to send as another user";
    const auto first = runningAlarm();
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(first->serverName()).constData(), 0777), 0);
    const QString server = first->serverName();
    const pid_t child = ::fork();
    if (child == 0) {
        // System calls alone from here: the child is a copy of a Qt program. It ends once the server has ended
        // the connection, which the server does before it reads a byte when it drops a peer.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        RawClient stranger(server);
        if (!stranger.connected() || !stranger.send("show\n"))
            ::_exit(4);
        ::_exit(stranger.endedByServer(5000) ? 0 : 5);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not send, status " << status;
    EXPECT_EQ(frontRequests, 0);
    // Private again, so that the next start of the user finds the alarm there.
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    startAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
}

// Where the lock and the socket live: the session's runtime folder when it is the user's own with mode 0700, else a
// folder of the user's own, mode 0700, in the user's state folder.
TEST(SingleInstanceRuntimeFolder, IsPrivateToTheUser)
{
    const UserHome user;
    const QString fallback = user.stateFolder();
    QTemporaryDir session;
    struct Case {
        const char *what;
        QByteArray xdgRuntimeDir;
        mode_t mode;
        QString expected;
    };
    const QByteArray sessionPath = QFile::encodeName(session.path());
    const QList<Case> cases{
        {"the session's folder", sessionPath, 0700, session.path()},
        {"unset", QByteArray(), 0700, fallback},
        {"empty", "", 0700, fallback},
        {"relative", "run/user", 0700, fallback},
        {"writable by others", sessionPath, 0777, fallback},
        {"writable by the group", sessionPath, 0770, fallback},
        {"readable by others", sessionPath, 0755, fallback},
        {"not a folder", sessionPath + "/file", 0700, fallback},
        {"a link to the session's folder", sessionPath + "/link", 0700, fallback},
    };
    QFile(session.filePath("file")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(session.path(), session.filePath("link")));
    ProgramDir folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(sessionPath.constData(), c.mode);
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", c.xdgRuntimeDir);
        SingleInstance instance(folder.path());
        EXPECT_EQ(QFileInfo(instance.lockPath()).path(), c.expected);
        EXPECT_EQ(QFileInfo(instance.serverName()).path(), c.expected);
        EXPECT_EQ(instance.claim(), Outcome::Run);
        EXPECT_EQ(instance.problem(), QString());
    }
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// What another user can make first: at the name in the shared temporary folder that looks like Alarm's own
// (alarm-runtime-UID), or where the session's runtime folder is said to be.
struct Trap {
    const char *name;
    void (*make)(const QByteArray &path);
    bool needsRoot;
};

void PrintTo(const Trap &trap, std::ostream *os)
{
    *os << trap.name;
}

constexpr uid_t kNobody = 65534;

const Trap kTraps[] = {
    {"anotherUsersFolder",
     [](const QByteArray &path) {
         ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
         ASSERT_EQ(::chown(path.constData(), kNobody, kNobody), 0);
     },
     true},
    {"folderOpenToAll",
     [](const QByteArray &path) {
         ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
         ASSERT_EQ(::chmod(path.constData(), 0777), 0);
     },
     false},
    {"linkToElsewhere",
     [](const QByteArray &path) {
         const QByteArray elsewhere = path + ".elsewhere";
         ASSERT_EQ(::mkdir(elsewhere.constData(), 0700), 0);
         ASSERT_EQ(::symlink(elsewhere.constData(), path.constData()), 0);
     },
     false},
    {"plainFile",
     [](const QByteArray &path) { ASSERT_TRUE(QFile(QFile::decodeName(path)).open(QIODevice::WriteOnly)); }, false},
};

// A trap, and whether the session's runtime folder is said to be one too (else it is unset).
class TrappedRuntimeFolderTest : public SingleInstanceTest, public testing::WithParamInterface<std::tuple<Trap, bool>> {
protected:
    void SetUp() override
    {
        const auto [trap, sessionToo] = GetParam();
        if (trap.needsRoot && ::geteuid() != 0)
            GTEST_SKIP() << "needs root to make a name of another user";
        const QString ownLooking = temporary.filePath("alarm-runtime-" + QString::number(::geteuid()));
        ASSERT_NO_FATAL_FAILURE(trap.make(QFile::encodeName(ownLooking)));
        if (sessionToo)
            ASSERT_NO_FATAL_FAILURE(trap.make(sessionFolder));
    }

    QTemporaryDir temporary; // the shared temporary folder, where another user can make a name first
    ScopedEnvironment tmpdirVariable{"TMPDIR", QFile::encodeName(temporary.path())};
    const QByteArray sessionFolder = QFile::encodeName(temporary.filePath("session"));
    ScopedEnvironment sessionVariable{"XDG_RUNTIME_DIR", std::get<1>(GetParam()) ? sessionFolder : QByteArray()};
};

// The guard holds whatever another user made first: the first start runs, says nothing and keeps its lock in the
// user's home; a second start is refused and brings the first to the front.
TEST_P(TrappedRuntimeFolderTest, SecondStartIsStillRefused)
{
    const auto first = runningAlarm();
    EXPECT_EQ(QFileInfo(first->lockPath()).path(), user.stateFolder());
    startAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
}

INSTANTIATE_TEST_SUITE_P(SingleInstance, TrappedRuntimeFolderTest,
                         testing::Combine(testing::ValuesIn(kTraps), testing::Bool()), [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AndSessionFolder" : "NoSessionFolder");
                         });

// The fallback folder made open to others by hand is not used: the alarm runs, unguarded, and says why.
TEST(SingleInstanceRuntimeFolder, OwnFolderThatOthersCanEnterIsNotUsed)
{
    const UserHome user;
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", QByteArray());
    ASSERT_TRUE(QDir().mkpath(user.stateFolder()));
    setMode(user.stateFolder(), 0755);
    ProgramDir folder;
    SingleInstance instance(folder.path());
    EXPECT_EQ(instance.lockPath(), QString());
    EXPECT_EQ(instance.claim(), Outcome::Run);
    EXPECT_TRUE(instance.problem().contains(user.stateFolder() + " has mode 0755, not 0700"))
        << instance.problem().toStdString();
}

} // namespace
