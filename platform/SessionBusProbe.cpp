#include "platform/SessionBusProbe.h"

#include <QByteArrayList>
#include <QDeadlineTimer>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Where a silent bus is set aside to: no socket can be made there, so the bus library fails at once. The name
// says why, in the line the notifier writes when it finds no bus.
constexpr char setAsideAddress[] = "unix:path=/nonexistent/session-bus-did-not-answer";

// The socket of one "unix:" address.
struct UnixSocket {
    sockaddr_un address{};
    socklen_t length = 0;
};

enum class AddressKind {
    Unix,     // a socket this probe can open
    Unusable, // one the bus library cannot connect to either (no path or abstract name, too long): it goes on
              // to the next address
    Other,    // another transport (tcp, launchd...)
};

AddressKind readUnixAddress(const QByteArray &entry, UnixSocket &socket)
{
    const qsizetype colon = entry.indexOf(':');
    if (colon < 0 || entry.left(colon) != "unix")
        return AddressKind::Other;
    for (const QByteArray &pair : entry.mid(colon + 1).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = pair.left(equals);
        if (equals < 0 || (key != "path" && key != "abstract"))
            continue;
        // Values escape bytes with %XX, as in a URL.
        const QByteArray name = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
        if (name.isEmpty() || std::size_t(name.size()) + 1 > sizeof socket.address.sun_path)
            return AddressKind::Unusable;
        // An abstract name is put after a nul byte; a path is ended by one.
        const std::size_t start = key == "abstract" ? 1 : 0;
        socket.address.sun_family = AF_UNIX;
        std::memcpy(socket.address.sun_path + start, name.constData(), std::size_t(name.size()));
        socket.length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(name.size()) + 1);
        return AddressKind::Unix;
    }
    return AddressKind::Unusable;
}

// Lets the socket's blocking connect (SO_SNDTIMEO) or receive (SO_RCVTIMEO) wait until the deadline at the
// most. False once the deadline has passed: a time-out of zero would wait for ever.
bool waitAtMostUntil(int fd, int option, const QDeadlineTimer &deadline)
{
    const qint64 ms = deadline.remainingTime();
    if (ms <= 0)
        return false;
    const timeval limit{ms / 1000, suseconds_t((ms % 1000) * 1000)};
    return setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit) == 0;
}

// Whether a socket call that failed ran out of time, rather than being refused.
bool timedOut()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINPROGRESS;
}

// Connects and begins the handshake on a blocking socket with time-outs, as the bus library's own connect
// blocks: a socket whose queue of connections waiting to be taken is full keeps a connect waiting.
BusProbe handshake(int fd, const UnixSocket &socket, const QDeadlineTimer &deadline)
{
    if (!waitAtMostUntil(fd, SO_SNDTIMEO, deadline))
        return BusProbe::Silent;
    int connected;
    do
        connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&socket.address), socket.length);
    while (connected != 0 && errno == EINTR);
    if (connected != 0)
        return timedOut() ? BusProbe::Silent : BusProbe::Absent; // or refused, or no socket there
    // A client opens with a nul byte; AUTH without a mechanism asks which ones the bus takes, and a bus answers
    // with a line (REJECTED and its mechanisms).
    static constexpr char opening[] = "\0AUTH\r\n";
    if (::send(fd, opening, sizeof opening - 1, MSG_NOSIGNAL) != ssize_t(sizeof opening - 1))
        return timedOut() ? BusProbe::Silent : BusProbe::Answers;
    if (!waitAtMostUntil(fd, SO_RCVTIMEO, deadline))
        return BusProbe::Silent;
    char first;
    ssize_t got;
    do
        got = ::recv(fd, &first, 1, 0);
    while (got < 0 && errno == EINTR);
    // Any answer ends the bus library's wait at once, even the connection closed (got 0) or broken.
    return got < 0 && timedOut() ? BusProbe::Silent : BusProbe::Answers;
}

BusProbe probeSocket(const UnixSocket &socket, const QDeadlineTimer &deadline)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return BusProbe::CannotTell;
    const BusProbe answer = handshake(fd, socket, deadline);
    ::close(fd);
    return answer;
}
} // namespace

BusProbe probeBusAddress(const QByteArray &address, std::chrono::milliseconds bound)
{
    const QDeadlineTimer deadline(bound);
    // The bus library takes the first address it can connect to.
    for (const QByteArray &entry : address.split(';')) {
        if (entry.isEmpty())
            continue;
        UnixSocket socket;
        switch (readUnixAddress(entry, socket)) {
        case AddressKind::Other:
            return BusProbe::CannotTell;
        case AddressKind::Unusable:
            continue;
        case AddressKind::Unix:
            if (const BusProbe answer = probeSocket(socket, deadline); answer != BusProbe::Absent)
                return answer;
        }
    }
    return BusProbe::Absent;
}

QByteArray sessionBusAddress(const QByteArray &given, const QByteArray &runtimeFolder)
{
    if (!given.isEmpty() || runtimeFolder.isEmpty())
        return given;
    return "unix:path=" + (runtimeFolder + "/bus").toPercentEncoding("/");
}

QString setAsideSilentSessionBus(std::chrono::milliseconds bound)
{
    const QByteArray address = sessionBusAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR"));
    if (probeBusAddress(address, bound) != BusProbe::Silent)
        return {};
    qputenv("DBUS_SESSION_BUS_ADDRESS", setAsideAddress);
    return QStringLiteral("the session bus at %1 did not answer within %2 ms; the program runs without it: no "
                          "desktop notification, and accessibility only through AT_SPI_BUS_ADDRESS")
        .arg(QString::fromLocal8Bit(address).simplified())
        .arg(bound.count());
}
