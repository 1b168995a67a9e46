#include "platform/SingleInstance.h"

#include "core/Paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The one request a later start sends.
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
// Between tries while the running alarm is starting or ending.
constexpr int kRetryMs = 100;
// A lock file older than this whose holder has gone is taken over: one whose process is dead (a crash, kill -9),
// and also one whose process is a zombie not yet reaped, or whose contents were never written. A living holder
// keeps its lock whatever its age: Qt removes a stale lock file only under its own native lock, which the holder
// keeps for as long as it holds the file.
constexpr int kStaleLockMs = 1000;

// Why a folder is not one that only this user can use (nothing when it is): it must be the folder itself, not a
// symbolic link, which another user could point elsewhere; the user's own; and mode 0700, as the XDG rules ask of
// the runtime folder. They look at the folder as opened, so a link swapped in for it cannot pass; and once checked
// it stays the same folder, as the folders it can be in (/run/user, the user's home) are not others' to change.
QString whyNotPrivate(const QString &folder)
{
    const int opened = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0) {
        if (errno == ELOOP)
            return QStringLiteral("%1 is a symbolic link").arg(folder);
        if (errno == ENOTDIR)
            return QStringLiteral("%1 is not a folder").arg(folder);
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat status {};
    const bool known = ::fstat(opened, &status) == 0;
    ::close(opened);
    if (!known)
        return QStringLiteral("%1 cannot be examined").arg(folder);
    if (status.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user").arg(folder);
    if ((status.st_mode & 0777) != 0700)
        return QStringLiteral("%1 has mode 0%2, not 0700").arg(folder, QString::number(status.st_mode & 0777, 8));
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
        *reason = QStringLiteral("there is no runtime folder (XDG_RUNTIME_DIR) and no home folder");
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

bool fromThisUser(const QLocalSocket &peer)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::geteuid();
}

// Ends a peer's connection, now or once its slot has returned.
void drop(QLocalSocket *peer)
{
    peer->abort();
    peer->deleteLater();
}
} // namespace

SingleInstance::SingleInstance(const QString &programFolder, QObject *parent)
    : QObject(parent), m_programFolder(programFolder), m_baseName(nameFromFolder(programFolder))
{
    m_runtimeFolder = privateRuntimeFolder(&m_runtimeProblem);
    if (m_runtimeFolder.isEmpty())
        return;
    m_lock = std::make_unique<QLockFile>(lockPath());
    m_lock->setStaleLockTime(kStaleLockMs);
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
    const QString unguarded = QStringLiteral("cannot make sure that only one alarm runs from %1: %2");
    if (!m_lock) {
        m_problem = unguarded.arg(m_programFolder, m_runtimeProblem);
        return Outcome::Run;
    }
    // The holder may be ending, or starting and not yet listening: try both ways until the time is up.
    const QDeadlineTimer deadline(kAnswerWaitMs);
    for (;;) {
        if (m_lock->tryLock(0)) {
            listen();
            return Outcome::Run;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            m_problem = unguarded.arg(m_programFolder, QStringLiteral("cannot create %1").arg(lockPath()));
            return Outcome::Run;
        }
        if (reachRunning(deadline, arrival))
            return Outcome::Forwarded;
        if (deadline.hasExpired()) {
            m_problem = QStringLiteral("the alarm of %1 is running but does not answer; not starting a second one")
                            .arg(m_programFolder);
            return Outcome::Unanswered;
        }
        QThread::msleep(std::min<qint64>(kRetryMs, deadline.remainingTime()));
    }
}

void SingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // What is there is a socket left by a holder that died: the folder is this start's now.
    QLocalServer::removeServer(serverName());
    if (!m_server->listen(serverName())) {
        m_problem = QStringLiteral("a second start from %1 cannot reach this one: %2")
                        .arg(m_programFolder, m_server->errorString());
        return;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptRequests);
}

bool SingleInstance::reachRunning(const QDeadlineTimer &deadline, Arrival arrival)
{
    const auto remainingMs = [&deadline] { return static_cast<int>(std::max<qint64>(1, deadline.remainingTime())); };
    QLocalSocket running;
    running.connectToServer(serverName());
    if (!running.waitForConnected(remainingMs()))
        return false;
    if (arrival == Arrival::Quiet) {
        running.disconnectFromServer(); // it listens, and so runs: nothing more to ask
        return true;
    }
    running.write(kShowRequest);
    const bool sent = running.waitForBytesWritten(remainingMs());
    running.disconnectFromServer();
    return sent;
}

void SingleInstance::acceptRequests()
{
    while (QLocalSocket *peer = m_server->nextPendingConnection()) {
        if (!fromThisUser(*peer)) {
            drop(peer);
            continue;
        }
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readRequest(peer); });
        // A peer that keeps quiet is not kept.
        QTimer::singleShot(kAnswerWaitMs, peer, [peer] { drop(peer); });
    }
}

void SingleInstance::readRequest(QLocalSocket *peer)
{
    if (peer->bytesAvailable() < kShowRequest.size() && !peer->canReadLine())
        return; // more to come
    if (peer->read(kShowRequest.size()) == kShowRequest)
        requestFront();
    drop(peer);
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
