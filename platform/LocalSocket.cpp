/*
 * Builds Unix socket addresses, and a client socket whose connect, send and receive all end by one
 * deadline. Before each blocking call, boundBy sets the time still left as the socket's send or
 * receive time-out. A call that then fails is told apart as TimedOut or Failed by its errno. Calls
 * interrupted by a signal are retried, and the socket is closed when the object goes.
 */
#include "platform/LocalSocket.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <sys/time.h>
#include <unistd.h>

namespace {
// An address of the name's bytes with a nul byte before them (an abstract name) or after them (a path), which
// the length counts.
std::optional<LocalAddress> addressWith(const QByteArray &name, std::size_t nulBefore)
{
    LocalAddress local;
    // One nul byte is counted with the name: a 10-byte name takes 11 bytes of sun_path, with the
    // zeroed byte before an abstract name or after a path, and the length is sun_path's offset
    // plus 11.
    const std::size_t bytes = std::size_t(name.size()) + 1;
    if (name.isEmpty() || bytes > sizeof local.address.sun_path)
        return std::nullopt;
    local.address.sun_family = AF_UNIX;
    std::memcpy(local.address.sun_path + nulBefore, name.constData(), std::size_t(name.size()));
    local.length = socklen_t(offsetof(sockaddr_un, sun_path) + bytes);
    return local;
}

// Whether a socket call that failed ran out of time, rather than being refused.
bool timedOut()
{
    // A connect cut off by its send time-out fails with EINPROGRESS, and a send or recv with
    // EAGAIN.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINPROGRESS;
}
} // namespace

std::optional<LocalAddress> LocalAddress::atPath(const QByteArray &path)
{
    return addressWith(path, 0);
}

std::optional<LocalAddress> LocalAddress::abstract(const QByteArray &name)
{
    return addressWith(name, 1);
}

bool peerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && size == sizeof credentials &&
           credentials.uid == ::geteuid();
}

DeadlineSocket::DeadlineSocket(const QDeadlineTimer &deadline)
    : m_deadline(deadline), m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
}

DeadlineSocket::~DeadlineSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool DeadlineSocket::boundBy(int option) const
{
    const qint64 ms = m_deadline.remainingTime();
    // A remaining time of 0 means the deadline has passed.
    if (ms == 0)
        return false;
    if (ms < 0) // a deadline that never passes
        return true;
    // With 2500 ms left, the time-out is 2 seconds and 500000 microseconds.
    const timeval limit{ms / 1000, suseconds_t((ms % 1000) * 1000)};
    return ::setsockopt(m_fd, SOL_SOCKET, option, &limit, sizeof limit) == 0;
}

DeadlineSocket::Result DeadlineSocket::connect(const LocalAddress &to)
{
    if (m_fd < 0)
        return Result::Failed;
    if (!boundBy(SO_SNDTIMEO))
        return Result::TimedOut;
    int connected;
    do
        connected = ::connect(m_fd, to.data(), to.length);
    while (connected != 0 && errno == EINTR);
    if (connected == 0)
        return Result::Done;
    return timedOut() ? Result::TimedOut : Result::Failed;
}

DeadlineSocket::Result DeadlineSocket::send(const QByteArray &bytes)
{
    if (!boundBy(SO_SNDTIMEO))
        return Result::TimedOut;
    ssize_t sent;
    do
        sent = ::send(m_fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent == bytes.size())
        return Result::Done;
    // A send that stopped part way, with fewer bytes sent than asked, was cut off by the time-out.
    return sent >= 0 || timedOut() ? Result::TimedOut : Result::Failed;
}

DeadlineSocket::Result DeadlineSocket::awaitAnswer()
{
    if (!boundBy(SO_RCVTIMEO))
        return Result::TimedOut;
    char first;
    ssize_t got;
    do
        got = ::recv(m_fd, &first, 1, 0);
    while (got < 0 && errno == EINTR);
    if (got >= 0)
        return Result::Done;
    return timedOut() ? Result::TimedOut : Result::Failed;
}
