#include "platform/SingleInstance.h"

#include "core/Paths.h"
#include "core/RecordFile.h"
#include "platform/LocalSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The one request a later start sends.
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
// Between tries while the running alarm is starting or ending.
constexpr int kRetryMs = 100;
// How many later starts may wait to be taken while the running alarm is busy.
constexpr int kWaitingConnections = 50;
// The socket's name: this and 32 hexadecimal digits, 128 bits at random that no one can guess before the name is
// taken. It is the lock file's last line.
const QByteArray kSocketNamePrefix = QByteArrayLiteral("alarm-");
constexpr qsizetype kSocketNameDigits = 32;
// The holder writes a few short lines.
constexpr qint64 kLockFileMaxBytes = 4096;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray randomSocketName()
{
    quint32 bits[kSocketNameDigits / 8];
    QRandomGenerator::system()->fillRange(bits);
    return kSocketNamePrefix + QByteArray(reinterpret_cast<const char *>(bits), sizeof bits).toHex();
}

bool isSocketName(const QByteArray &line)
{
    return line.size() == kSocketNamePrefix.size() + kSocketNameDigits && line.startsWith(kSocketNamePrefix) &&
           std::all_of(line.begin() + kSocketNamePrefix.size(), line.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The name of the socket the holder of a lock file listens on; empty while it has not written it (it is starting)
// or where it could not listen.
QByteArray holdersSocketName(const QString &lockPath)
{
    const RecordFile::FileBytes file = RecordFile::readRegularFile(lockPath, kLockFileMaxBytes);
    const QList<QByteArray> lines = file.bytes.split('\n');
    const auto name = std::find_if(lines.begin(), lines.end(), isSocketName);
    return name == lines.end() ? QByteArray() : *name;
}
} // namespace

// The folder's lock: a file beside alarm.dat held with flock(), which the system lets go of with the holder's last
// descriptor, so the lock of a program that ended in any way (a crash, kill -9, a zombie not yet reaped) is free at
// once, whatever the file still says, and a living holder keeps it however old the file is. The file says who holds
// it and the name of its socket, for the user alone to read; it is not synced to disk: only the held lock counts,
// and a sync would hold start-up for as long as the disk takes.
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

    // Failed with the reason in problem where there can be no lock file: a link or something other than a file
    // is never opened through, and a folder that cannot be written takes none.
    Outcome tryLock(QString *problem)
    {
        const QByteArray path = QFile::encodeName(m_path);
        // Held open for reading only: a file open for writing would keep the folder's file system from being
        // made read-only while the alarm runs.
        const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                              S_IRUSR | S_IWUSR);
        if (fd < 0)
            return failed(errno, problem);
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            const int error = S_ISREG(opened.st_mode) ? errno : EEXIST;
            ::close(fd);
            return failed(error, problem);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Outcome::Held : failed(error, problem);
        }
        // A holder that was ending may have removed the file between the open and the lock: the lock is then on a
        // file no other start can find, so it counts as held, and the next try makes the file anew.
        struct stat named {};
        if (::lstat(path.constData(), &named) != 0 || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
            ::close(fd);
            return Outcome::Held;
        }
        m_fd = fd;
        return Outcome::Taken;
    }

    // Writes who holds the lock and, where it listens, the name of its socket, for a later start to reach it by.
    void describe(const QByteArray &socketName)
    {
        const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                  QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                                  QSysInfo::machineHostName().toUtf8() + '\n' +
                                  (socketName.isEmpty() ? QByteArray() : socketName + '\n');
        // The lock is held all the same where the words cannot be written: a later start then says that this one
        // does not answer. The words go into the held file alone, never through a second name of another file.
        const int fd =
            ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat held {};
        struct stat opened {};
        if (::fstat(m_fd, &held) == 0 && ::fstat(fd, &opened) == 0 && held.st_dev == opened.st_dev &&
            held.st_ino == opened.st_ino && opened.st_nlink == 1 && ::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const bool written =
                ::pwrite(fd, holder.constData(), std::size_t(holder.size()), 0) == holder.size();
        }
        ::close(fd);
    }

private:
    Outcome failed(int error, QString *problem) const
    {
        *problem = error == ELOOP ? QCoreApplication::translate("SingleInstance", "%1 is a symbolic link").arg(m_path)
                                  : QCoreApplication::translate("SingleInstance", "cannot create %1").arg(m_path) +
                                        QStringLiteral(": ") + systemError(error);
        return Outcome::Failed;
    }

    const QString m_path;
    int m_fd = -1;
};

// The socket a later start reaches the running alarm through, with the connections it has open. Plain system calls
// watched by the event loop: Qt's local sockets would bring in Qt Network, whose libraries (Kerberos, libproxy and
// their own) took a few milliseconds to load and over a megabyte of memory, for one five-byte request.
class RequestListener {
public:
    RequestListener(int fd, QByteArray name, std::function<void()> showRequested)
        : m_fd(fd), m_name(std::move(name)), m_showRequested(std::move(showRequested)),
          m_waiting(fd, QSocketNotifier::Read)
    {
        QObject::connect(&m_waiting, &QSocketNotifier::activated, &m_waiting, [this] { accept(); });
    }
    ~RequestListener()
    {
        m_waiting.setEnabled(false);
        ::close(m_fd);
    }
    RequestListener(const RequestListener &) = delete;
    RequestListener &operator=(const RequestListener &) = delete;

    QByteArray name() const { return m_name; }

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
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    pauseTaking();
                return; // none left waiting, or none that can be taken now
            }
            // Anyone may connect to a name in the abstract namespace.
            if (!peerIsThisUser(peer)) {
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

    // The system refused to hand over a waiting connection (no descriptor or memory to spare). The connection stays
    // in the queue, so the event loop would report it again at once, for as long as the shortage lasts: look again
    // later instead.
    void pauseTaking()
    {
        m_waiting.setEnabled(false);
        QTimer::singleShot(SingleInstance::kAcceptRetryMs, &m_waiting, [this] { m_waiting.setEnabled(true); });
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
    const QByteArray m_name;
    const std::function<void()> m_showRequested;
    QSocketNotifier m_waiting; // parent of the open connections
};

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent)
    : QObject(parent), m_programFolder(programFolder), m_lock(std::make_unique<FolderLock>(lockPath()))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() const
{
    return inFolder(m_programFolder, QStringLiteral("alarm.lock"));
}

QByteArray SingleInstance::serverName() const
{
    return m_listener ? m_listener->name() : QByteArray();
}

SingleInstance::Outcome SingleInstance::claim(Arrival arrival)
{
    // The holder may be ending, or starting and not yet listening: try both ways until the time is up.
    const QDeadlineTimer deadline(kAnswerWaitMs);
    for (;;) {
        QString whyNoLock;
        switch (m_lock->tryLock(&whyNoLock)) {
        case FolderLock::Outcome::Taken:
            listen();
            m_lock->describe(serverName());
            return Outcome::Run;
        case FolderLock::Outcome::Failed:
            m_problem =
                QCoreApplication::translate("SingleInstance", "cannot make sure that only one alarm runs from %1: %2")
                    .arg(m_programFolder, whyNoLock);
            return Outcome::Run;
        case FolderLock::Outcome::Held:
            break;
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
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    QByteArray name;
    int bound = -1;
    // A name in use already (by chance, or by another user who read an older lock file) is passed over for another.
    for (int tries = 0; fd >= 0 && tries < 3; ++tries) {
        name = randomSocketName();
        const std::optional<LocalAddress> address = LocalAddress::abstract(name);
        bound = ::bind(fd, address->data(), address->length);
        if (bound == 0 || errno != EADDRINUSE)
            break;
    }
    if (bound != 0 || ::listen(fd, kWaitingConnections) != 0) {
        m_problem = QCoreApplication::translate("SingleInstance", "a second start from %1 cannot reach this one: %2")
                        .arg(m_programFolder, systemError(errno));
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_listener = std::make_unique<RequestListener>(fd, name, [this] { requestFront(); });
}

bool SingleInstance::reachRunning(const QDeadlineTimer &deadline, Arrival arrival)
{
    const std::optional<LocalAddress> address = LocalAddress::abstract(holdersSocketName(lockPath()));
    if (!address)
        return false; // the holder has not said where it listens yet
    DeadlineSocket socket(deadline);
    if (socket.connect(*address) != DeadlineSocket::Result::Done)
        return false;
    // Someone else's socket under the name, taken after the holder let it go: not the alarm, and not told anything.
    if (!socket.peerIsThisUser())
        return false;
    // It listens, and so runs: a quiet start asks nothing more.
    return arrival == Arrival::Quiet || socket.send(kShowRequest) == DeadlineSocket::Result::Done;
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
