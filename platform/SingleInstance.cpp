#include "platform/SingleInstance.h"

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

// Why a folder is not one that only this user can change (nothing when it is). A symbolic link is refused, as
// another user could point it elsewhere.
QString whyNotPrivate(const QString &folder)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (status.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user").arg(folder);
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("other users can write in %1").arg(folder);
    return {};
}

// The user's runtime folder, XDG_RUNTIME_DIR, or else a folder of the user's own in the temporary folder, made
// with mode 0700. Empty, with the reason, when neither is private.
QString privateRuntimeFolder(QString *reason)
{
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(session) && whyNotPrivate(session).isEmpty())
        return session;
    const QString own = QDir::tempPath() + QStringLiteral("/alarm-runtime-") + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700); // an existing one is checked below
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
    return ::getsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) ==
               0 &&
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

SingleInstance::Outcome SingleInstance::claim()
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
        if (askRunningToFront(deadline))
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

bool SingleInstance::askRunningToFront(const QDeadlineTimer &deadline)
{
    const auto remainingMs = [&deadline] { return static_cast<int>(std::max<qint64>(1, deadline.remainingTime())); };
    QLocalSocket running;
    running.connectToServer(serverName());
    if (!running.waitForConnected(remainingMs()))
        return false;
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
