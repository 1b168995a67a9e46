// One alarm for each program folder: a second start is refused and brings the first to the front, another folder
// is another alarm, a lock left by a killed program is taken over, the socket takes only the one request and only
// from the user, and none of it depends on the session's runtime folder.
#include "TestSupport.h"

#include "platform/LocalSocket.h"
#include "platform/SingleInstance.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Outcome = SingleInstance::Outcome;

// Connects to the running alarm's socket as any program could, with system calls alone (so that a forked child
// can use it too), sends bytes and closes its side.
class RawClient {
public:
    explicit RawClient(const QByteArray &serverName) : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const std::optional<LocalAddress> address = LocalAddress::abstract(serverName);
        m_connected = address && ::connect(m_fd, address->data(), address->length) == 0;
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

// A home of the test's own.
class UserHome {
public:
    QString stateFolder() const { return home.path() + "/.local/state/alarm"; }

    QTemporaryDir home;
    ScopedEnvironment homeVariable{"HOME", QFile::encodeName(home.path())};
    ScopedEnvironment stateVariable{"XDG_STATE_HOME", QByteArray()};
};

class SingleInstanceTest : public testing::Test {
protected:
    // Each test has a home and a runtime folder of its own, as a session gives one to each user; the guard uses
    // neither.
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

// The real program holds the folder, is killed with SIGKILL (no clean-up at all, its lock file stays), and the next
// start takes the folder over.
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
    EXPECT_EQ(lock, folder.file("alarm.lock")) << "the lock is beside alarm.dat";
    // The program writes where it listens once it does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ProgramDir::readFile(lock).contains("\nalarm-"); }, 10000))
        << "the program never listened";
    {
        SingleInstance second(folder.path());
        EXPECT_EQ(second.claim(), Outcome::Forwarded) << "a running program keeps its folder";
    }
    program.kill();
    ASSERT_TRUE(program.waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(lock)) << "a killed program leaves its lock file behind";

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

// The lock is held, but no one can be reached: a holder that has not said where it listens, or names a socket
// that no one listens on.
TEST_F(SingleInstanceTest, HolderThatDoesNotAnswerEndsTheSecondStartWithinTheBound)
{
    for (const QByteArray &words :
         {QByteArray(), QByteArray("1\nalarm\nhost\nalarm-0123456789abcdef0123456789abcdef\n")}) {
        SCOPED_TRACE(words.toStdString());
        QFile lock(SingleInstance(folder.path()).lockPath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(lock.write(words), words.size());
        lock.flush();
        ASSERT_EQ(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
        SingleInstance second(folder.path());
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(second.claim(), Outcome::Unanswered);
        EXPECT_LT(waited.elapsed(), SingleInstance::kAnswerWaitMs + 2000);
        EXPECT_TRUE(second.problem().contains("does not answer")) << second.problem().toStdString();
        EXPECT_TRUE(second.problem().contains(folder.path())) << second.problem().toStdString();
    }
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

// Anyone can connect to a name in the abstract namespace: a request of another user is dropped.
TEST_F(SingleInstanceTest, RequestOfAnotherUserIsDropped)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to send as another user";
    const auto first = runningAlarm();
    const QByteArray server = first->serverName();
    const pid_t child = ::fork();
    if (child == 0) {
        // System calls alone from here: the child is a copy of a Qt program. It ends once the server has ended
        // the connection, which the server does before it reads a byte when it drops a peer: so soon, on a busy
        // machine, that the request finds the connection ended (a broken pipe, not a signal that ends the child).
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        ::signal(SIGPIPE, SIG_IGN);
        RawClient stranger(server);
        if (!stranger.connected())
            ::_exit(4);
        stranger.send("show\n");
        ::_exit(stranger.endedByServer(5000) ? 0 : 5);
    }
    ASSERT_GT(child, 0);
    int status = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child was not dropped, status " << status;
    EXPECT_EQ(frontRequests, 0);
    startAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
}

// Another user listens on the name the lock file gives, as one could who read it and took the name after its holder
// let it go: a second start tells it nothing and says the alarm does not answer.
TEST_F(SingleInstanceTest, SocketOfAnotherUserUnderTheHoldersNameIsNotTrusted)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    const QByteArray name = "alarm-" + QByteArray(32, 'e');
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const std::optional<LocalAddress> address = LocalAddress::abstract(name);
    const pid_t child = ::fork();
    if (child == 0) {
        // Listens as nobody, says so, and ends with 0 once a connection has come and sent nothing.
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 || ::bind(listener, address->data(), address->length) != 0 ||
            ::listen(listener, 5) != 0 || ::write(ready[1], "r", 1) != 1)
            ::_exit(3);
        const int peer = ::accept(listener, nullptr, nullptr);
        if (peer < 0)
            ::_exit(4);
        pollfd readable{peer, POLLIN, 0};
        char byte;
        ::_exit(::poll(&readable, 1, 5000) == 1 && ::read(peer, &byte, 1) == 0 ? 0 : 5);
    }
    ASSERT_GT(child, 0);
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the other user's socket did not listen";
    ::close(ready[0]);

    QFile lock(SingleInstance(folder.path()).lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("1\nalarm\nhost\n" + name + "\n");
    lock.flush();
    ASSERT_EQ(::flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
    SingleInstance second(folder.path());
    EXPECT_EQ(second.claim(), Outcome::Unanswered);
    EXPECT_TRUE(second.problem().contains("does not answer")) << second.problem().toStdString();
    int status = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the other user was sent something, status " << status;
}

// With no descriptor to spare, the running alarm cannot take a later start's connection: it looks again now and
// then, not at every turn of the event loop, and answers once it can.
TEST_F(SingleInstanceTest, NoDescriptorToSpareDoesNotKeepTheEventLoopBusy)
{
#ifdef __SANITIZE_ADDRESS__
    // UBSan, built in with AddressSanitizer, opens a pipe to look at an object it has not seen before; with no
    // descriptor to spare it finds none and reports the object as invalid. The normal build runs this test.
    GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    const auto first = runningAlarm();
    // The event loop's look at the listening socket, each time it finds a connection waiting.
    struct SocketLooks : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::SockAct;
            return false;
        }
    } looks;
    RawClient client(first->serverName()); // before the table is full: it needs a descriptor of its own
    ASSERT_TRUE(client.connected());
    QCoreApplication::instance()->installEventFilter(&looks);
    // A limit just above the descriptors open now, so that the table fills after a few.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const int next = ::dup(STDERR_FILENO);
    ASSERT_GE(next, 0);
    ::close(next);
    const rlimit lowered{rlim_t(next) + 8, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> filling;
    for (int fd; (fd = ::dup(STDERR_FILENO)) >= 0;)
        filling.push_back(fd);
    ASSERT_EQ(errno, EMFILE);
    ASSERT_TRUE(client.send("show\n"));
    QTest::qWait(1500);
    for (const int fd : filling)
        ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    QCoreApplication::instance()->removeEventFilter(&looks);
    EXPECT_LE(looks.count, 10) << "the event loop turned on the waiting connection again and again";
    EXPECT_EQ(frontRequests, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000)) << "the request is taken once it can be";
}

// The guard needs nothing of the session's: whatever the runtime folder is, or the state folder where a lock was
// once kept, the first start runs with nothing to say and a second start brings it to the front.
TEST(SingleInstanceRuntimeFolder, IsNotNeeded)
{
    const UserHome user;
    QTemporaryDir session;
    const QByteArray sessionPath = QFile::encodeName(session.path());
    // Longer than a socket's path can be.
    const QByteArray longFolder = sessionPath + '/' + QByteArray(100 - sessionPath.size() - 1, 'r');
    ASSERT_EQ(longFolder.size(), 100);
    ASSERT_EQ(::mkdir(longFolder.constData(), 0700), 0);
    // As GNU Stow makes the state folder: a link to the folder in a package of the user's dotfiles.
    const QString linkedState = user.home.filePath("dotfiles/alarm");
    struct Case {
        const char *what;
        QByteArray xdgRuntimeDir;
        mode_t mode;
        bool stateFolderLinked;
    };
    const QList<Case> cases{
        {"the session's folder", sessionPath, 0700, false},
        {"100 characters long", longFolder, 0700, false},
        {"unset", QByteArray(), 0700, false},
        {"unset, with the state folder a link", QByteArray(), 0700, true},
        {"empty", "", 0700, false},
        {"relative", "run/user", 0700, false},
        {"writable by others", sessionPath, 0777, false},
        {"readable by others", sessionPath, 0755, false},
        {"not a folder", sessionPath + "/file", 0700, false},
        {"a link to the session's folder", sessionPath + "/link", 0700, false},
    };
    QFile(session.filePath("file")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(session.path(), session.filePath("link")));
    ProgramDir folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(sessionPath.constData(), c.mode);
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", c.xdgRuntimeDir);
        if (c.stateFolderLinked) {
            ASSERT_TRUE(QDir().mkpath(linkedState) && QDir().mkpath(user.home.filePath(".local/state")));
            ASSERT_TRUE(QFile::link(linkedState, user.stateFolder()));
        }
        SingleInstance first(folder.path());
        EXPECT_EQ(first.claim(), Outcome::Run);
        EXPECT_EQ(first.problem(), QString());
        EXPECT_EQ(first.lockPath(), folder.file("alarm.lock"));
        int frontRequests = 0;
        first.setFrontHandler([&] { ++frontRequests; });
        SingleInstance second(folder.path());
        EXPECT_EQ(second.claim(), Outcome::Forwarded) << second.problem().toStdString();
        EXPECT_EQ(second.problem(), QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
    }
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

// The guard holds whatever another user made first: the first start runs, says nothing and keeps its lock beside
// alarm.dat; a second start is refused and brings the first to the front.
TEST_P(TrappedRuntimeFolderTest, SecondStartIsStillRefused)
{
    const auto first = runningAlarm();
    EXPECT_EQ(first->lockPath(), folder.file("alarm.lock"));
    startAgain();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frontRequests == 1; }, 5000));
}

INSTANTIATE_TEST_SUITE_P(SingleInstance, TrappedRuntimeFolderTest,
                         testing::Combine(testing::ValuesIn(kTraps), testing::Bool()), [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AndSessionFolder" : "NoSessionFolder");
                         });

// Something other than a file where the lock file goes is never opened through, and holds nothing up: the alarm
// runs, unguarded, and says why.
TEST(SingleInstanceLockFile, ThatIsNotAFileIsNotUsed)
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target");
    struct Case {
        const char *what;
        std::function<void(const QByteArray &lock)> make;
        QString reason; // %1: the lock file, %2: the system's reason
        int error;
    };
    const QList<Case> cases{
        {"a link to a file elsewhere",
         [&](const QByteArray &lock) {
             QFile file(target);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not the alarm's");
             file.close();
             ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), lock.constData()), 0);
         },
         "%1 is a symbolic link", 0},
        {"a dangling link",
         [](const QByteArray &lock) { ASSERT_EQ(::symlink("/nonexistent/lock", lock.constData()), 0); },
         "%1 is a symbolic link", 0},
        {"a named pipe", [](const QByteArray &lock) { ASSERT_EQ(::mkfifo(lock.constData(), 0600), 0); },
         "cannot create %1: %2", EEXIST},
        {"a folder", [](const QByteArray &lock) { ASSERT_EQ(::mkdir(lock.constData(), 0700), 0); },
         "cannot create %1: %2", EISDIR},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ProgramDir folder;
        const QString lock = folder.file("alarm.lock");
        ASSERT_NO_FATAL_FAILURE(c.make(QFile::encodeName(lock)));
        SingleInstance instance(folder.path());
        EXPECT_EQ(instance.claim(), Outcome::Run);
        const QString reason =
            c.error ? c.reason.arg(lock, QString::fromLocal8Bit(std::strerror(c.error))) : c.reason.arg(lock);
        EXPECT_EQ(instance.problem(),
                  "cannot make sure that only one alarm runs from " + folder.path() + ": " + reason);
    }
    EXPECT_EQ(ProgramDir::readFile(target), "not the alarm's") << "the link's target is untouched";
    EXPECT_FALSE(QFileInfo::exists("/nonexistent/lock"));
}

} // namespace
