#include "platform/SingleInstance.h"

#include <QCoreApplication>

#include "core/Paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The one request a later start sends.
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
// Between tries while the running alarm is starting or ending.
constexpr int kRetryMs = 100;
// How many later starts may wait to be taken while the running alarm is busy.
constexpr int kWaitingConnections = 50;

// Why a folder is not one that only this user can use (nothing when it is): it must be the folder itself, not a
// symbolic link, which another user could point elsewhere; the user's own; and mode 0700, as the XDG rules ask of
// the runtime folder. They look at the folder as opened, so a link swapped in for it cannot pass; and once checked
// it stays the same folder, as the folders it can be in (/run/user, the user's home) are not others' to change.
QString whyNotPrivate(const QString &folder)
{
    const int opened = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0) {
        if (errno == ELOOP)
            return QCoreApplication::translate("SingleInstance", "%1 is a symbolic link").arg(folder);
        if (errno == ENOTDIR)
            return QCoreApplication::translate("SingleInstance", "%1 is not a folder").arg(folder);
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat status {};
    const bool known = ::fstat(opened, &status) == 0;
    ::close(opened);
    if (!known)
        return QCoreApplication::translate("SingleInstance", "%1 cannot be examined").arg(folder);
    if (status.st_uid != ::geteuid())
        return QCoreApplication::translate("SingleInstance", "%1 belongs to another user").arg(folder);
    if ((status.st_mode & 0777) != 0700)
        return QCoreApplication::translate("SingleInstance", "%1 has mode 0%2, not 0700")
            .arg(folder, QString::number(status.st_mode & 0777, 8));
    return {};
}

// The user's runtime folder, XDG_RUNTIME_DIR, where it is private; the XDG rules say to treat one that is not as
// absent. Else a folder of Alarm's in the user's state folder ($XDG_STATE_HOME, ~/.local/state), made with mode
// 0700: no other user can make a name in the user's home first, as one can in the shared temporary folder, and
// every start of the same user finds it there. Empty, with the reason, when neither is private.
QString privateRuntimeFolder(QString *reason)
{
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (session.startsWith(QLatin1Char('/')) && whyNotPrivate(session).isEmpty())
        return session;
    const QString state = xdgUserFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    if (state.isEmpty()) {
        *reason = QCoreApplication::translate("SingleInstance",
                                              "there is no runtime folder (XDG_RUNTIME_DIR) and no home folder");
        return {};
    }
    const QString own = inFolder(state, QStringLiteral("alarm"));
    QDir().mkpath(state);
    ::mkdir(QFile::encodeName(own).constData(), 0700); // one made before is checked below
    *reason = whyNotPrivate(own);
    return reason->isEmpty() ? own : QString();
}

// The same name for every spelling of the folder.
QString nameFromFolder(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
    return QStringLiteral("alarm-") +
           QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

bool fromThisUser(int peer)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::geteuid();
}

// The address of the socket at a path; false where the path is too long for one.
bool socketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

// The folder's lock: a file held with flock(), which the system lets go of with the holder's last descriptor, so
// the lock of a program that ended in any way (a crash, kill -9, a zombie not yet reaped) is free at once, whatever
// the file still says, and a living holder keeps it however old the file is. The file says who holds it, in the
// words Qt's QLockFile uses, and is not synced to disk: only the held lock counts, and a sync would hold start-up
// for as long as the disk takes.
class FolderLock {
public:
    enum class Outcome { Taken, Held, Failed };

    explicit FolderLock(QString path) : m_path(std::move(path)) {}
    // The file goes with the lock, removed while still held: a later start finds it held, or makes it anew.
    ~FolderLock()
    {
        if (m_fd < 0)
            return;
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    Outcome tryLock()
    {
        const QByteArray path = QFile::encodeName(m_path);
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            return Outcome::Failed;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? Outcome::Held : Outcome::Failed;
        }
        // A holder that was ending may have removed the file between the open and the lock: the lock is then on a
        // file no other start can find, so it counts as held, and the next try makes the file anew.
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) != 0 || ::stat(path.constData(), &named) != 0 || opened.st_dev != named.st_dev ||
            opened.st_ino != named.st_ino) {
            ::close(fd);
            return Outcome::Held;
        }
        const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                  QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                                  QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                                  QSysInfo::bootUniqueId() + '\n';
        // The lock is held all the same where the words cannot be written: they are for people and older versions.
        [[maybe_unused]] const bool described =
            ::ftruncate(fd, 0) == 0 && ::pwrite(fd, holder.constData(), std::size_t(holder.size()), 0) == holder.size();
        m_fd = fd;
        return Outcome::Taken;
    }

private:
    const QString m_path;
    int m_fd = -1;
};

// The socket a later start reaches the running alarm through, with the connections it has open. Plain system calls
// watched by the event loop: Qt's local sockets would bring in Qt Network, whose libraries (Kerberos, libproxy and
// their own) took a few milliseconds to load and over a megabyte of memory, for one five-byte request.
class RequestListener {
public:
    RequestListener(int fd, QString path, std::function<void()> showRequested)
        : m_fd(fd), m_path(std::move(path)), m_showRequested(std::move(showRequested)),
          m_waiting(fd, QSocketNotifier::Read)
    {
        QObject::connect(&m_waiting, &QSocketNotifier::activated, &m_waiting, [this] { accept(); });
    }
    ~RequestListener()
    {
        m_waiting.setEnabled(false);
        ::close(m_fd);
        ::unlink(QFile::encodeName(m_path).constData());
    }
    RequestListener(const RequestListener &) = delete;
    RequestListener &operator=(const RequestListener &) = delete;

private:
    // One later start's connection: it sends its request and is closed, or is closed after kAnswerWaitMs.
    class Connection : public QObject {
    public:
        Connection(int fd, QObject *parent) : QObject(parent), m_fd(fd), m_readable(fd, QSocketNotifier::Read) {}
        ~Connection() override { close(); }

        int fd() const { return m_fd; }
        QSocketNotifier &readable() { return m_readable; }
        QByteArray received;

        // Ends the connection now, and the object once its slot has returned.
        void drop()
        {
            close();
            deleteLater();
        }

    private:
        void close()
        {
            if (m_fd < 0)
                return;
            m_readable.setEnabled(false);
            ::close(std::exchange(m_fd, -1));
        }

        int m_fd;
        QSocketNotifier m_readable;
    };

    void accept()
    {
        for (;;) {
            const int peer = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (peer < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                return; // none left waiting
            }
            if (!fromThisUser(peer)) {
                ::close(peer);
                continue;
            }
            auto *connection = new Connection(peer, &m_waiting);
            QObject::connect(&connection->readable(), &QSocketNotifier::activated, connection,
                             [this, connection] { read(connection); });
            // A peer that keeps quiet is not kept.
            QTimer::singleShot(SingleInstance::kAnswerWaitMs, connection, [connection] { connection->drop(); });
        }
    }

    // Only the request itself, in the first bytes, brings the window to the front; after any other start of a
    // line, or the peer's end, the connection is closed.
    void read(Connection *connection)
    {
        char bytes[64];
        const ssize_t got = ::read(connection->fd(), bytes, sizeof bytes);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got <= 0) {
            connection->drop();
            return;
        }
        connection->received.append(bytes, got);
        if (connection->received.size() < kShowRequest.size() && !connection->received.contains('\n'))
            return; // more to come
        if (connection->received.startsWith(kShowRequest))
            m_showRequested();
        connection->drop();
    }

    const int m_fd;
    const QString m_path;
    const std::function<void()> m_showRequested;
    QSocketNotifier m_waiting; // parent of the open connections
};

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent)
    : QObject(parent), m_programFolder(programFolder), m_baseName(nameFromFolder(programFolder))
{
    m_runtimeFolder = privateRuntimeFolder(&m_runtimeProblem);
    if (m_runtimeFolder.isEmpty())
        return;
    m_lock = std::make_unique<FolderLock>(lockPath());
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() const
{
    return m_runtimeFolder.isEmpty() ? QString() : m_runtimeFolder + QLatin1Char('/') + m_baseName + ".lock";
}

QString SingleInstance::serverName() const
{
    return m_runtimeFolder.isEmpty() ? QString() : m_runtimeFolder + QLatin1Char('/') + m_baseName + ".socket";
}

SingleInstance::Outcome SingleInstance::claim(Arrival arrival)
{
    const QString unguarded =
        QCoreApplication::translate("SingleInstance", "cannot make sure that only one alarm runs from %1: %2");
    if (!m_lock) {
        m_problem = unguarded.arg(m_programFolder, m_runtimeProblem);
        return Outcome::Run;
    }
    // The holder may be ending, or starting and not yet listening: try both ways until the time is up.
    const QDeadlineTimer deadline(kAnswerWaitMs);
    for (;;) {
        const FolderLock::Outcome lock = m_lock->tryLock();
        if (lock == FolderLock::Outcome::Taken) {
            listen();
            return Outcome::Run;
        }
        if (lock == FolderLock::Outcome::Failed) {
            m_problem = unguarded.arg(
                m_programFolder, QCoreApplication::translate("SingleInstance", "cannot create %1").arg(lockPath()));
            return Outcome::Run;
        }
        if (reachRunning(deadline, arrival))
            return Outcome::Forwarded;
        if (deadline.hasExpired()) {
            m_problem =
                QCoreApplication::translate("SingleInstance",
                                            "the alarm of %1 is running but does not answer; not starting a second one")
                    .arg(m_programFolder);
            return Outcome::Unanswered;
        }
        QThread::msleep(std::min<qint64>(kRetryMs, deadline.remainingTime()));
    }
}

void SingleInstance::listen()
{
    const QString cannotBeReached =
        QCoreApplication::translate("SingleInstance", "a second start from %1 cannot reach this one: %2");
    sockaddr_un address{};
    if (!socketAddress(serverName(), address)) {
        m_problem = cannotBeReached.arg(m_programFolder, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)));
        return;
    }
    // What is there is a socket left by a holder that died: the folder is this start's now.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Only the user may connect, as the folder it is in already makes sure.
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(fd, kWaitingConnections) != 0) {
        m_problem = cannotBeReached.arg(m_programFolder, systemError());
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_listener = std::make_unique<RequestListener>(fd, serverName(), [this] { requestFront(); });
}

bool SingleInstance::reachRunning(const QDeadlineTimer &deadline, Arrival arrival)
{
    sockaddr_un address{};
    if (!socketAddress(serverName(), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A running alarm with a full queue of waiting connections keeps the connect waiting, and the send then, at
    // most until the deadline.
    const qint64 ms = std::max<qint64>(1, deadline.remainingTime());
    const timeval bound{ms / 1000, suseconds_t((ms % 1000) * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    int connected;
    do
        connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    while (connected != 0 && errno == EINTR);
    // It listens, and so runs: a quiet start asks nothing more.
    bool reached = connected == 0;
    if (reached && arrival == Arrival::BringToFront)
        reached =
            ::send(fd, kShowRequest.constData(), std::size_t(kShowRequest.size()), MSG_NOSIGNAL) == kShowRequest.size();
    ::close(fd);
    return reached;
}

void SingleInstance::setFrontHandler(std::function<void()> handler)
{
    m_frontHandler = std::move(handler);
    if (m_frontPending && m_frontHandler) {
        m_frontPending = false;
        m_frontHandler();
    }
}

void SingleInstance::requestFront()
{
    if (m_frontHandler)
        m_frontHandler();
    else
        m_frontPending = true;
}
