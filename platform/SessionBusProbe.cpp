#include "platform/SessionBusProbe.h"

#include "platform/LocalSocket.h"

#include <QByteArrayList>
#include <QDeadlineTimer>

#include <optional>

namespace {
// Where a silent bus is set aside to: no socket can be made there, so the bus library fails at once. The name
// says why, in the line the notifier writes when it finds no bus.
constexpr char setAsideAddress[] = "unix:path=/nonexistent/session-bus-did-not-answer";

enum class AddressKind {
    Unix,     // a socket this probe can open
    Unusable, // one the bus library cannot connect to either (no path or abstract name, too long): it goes on
              // to the next address
    Other,    // another transport (tcp, launchd...)
};

AddressKind readUnixAddress(const QByteArray &entry, std::optional<LocalAddress> &socket)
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
        socket = key == "abstract" ? LocalAddress::abstract(name) : LocalAddress::atPath(name);
        return socket ? AddressKind::Unix : AddressKind::Unusable;
    }
    return AddressKind::Unusable;
}

// Connects and begins the handshake, as the bus library's own blocking connect does.
BusProbe probeSocket(const LocalAddress &address, const QDeadlineTimer &deadline)
{
    using Result = DeadlineSocket::Result;
    DeadlineSocket socket(deadline);
    if (!socket.isOpen())
        return BusProbe::CannotTell;
    if (const Result connected = socket.connect(address); connected != Result::Done)
        return connected == Result::TimedOut ? BusProbe::Silent : BusProbe::Absent; // or refused, or no socket
    // A client opens with a nul byte; AUTH without a mechanism asks which ones the bus takes, and a bus answers
    // with a line (REJECTED and its mechanisms).
    static constexpr char opening[] = "\0AUTH\r\n";
    if (const Result sent = socket.send(QByteArray::fromRawData(opening, sizeof opening - 1)); sent != Result::Done)
        return sent == Result::TimedOut ? BusProbe::Silent : BusProbe::Answers;
    // Any answer ends the bus library's wait at once, even the connection closed or broken.
    return socket.awaitAnswer() == Result::TimedOut ? BusProbe::Silent : BusProbe::Answers;
}
} // namespace

BusProbe probeBusAddress(const QByteArray &address, std::chrono::milliseconds bound)
{
    const QDeadlineTimer deadline(bound);
    // The bus library takes the first address it can connect to.
    for (const QByteArray &entry : address.split(';')) {
        if (entry.isEmpty())
            continue;
        std::optional<LocalAddress> socket;
        switch (readUnixAddress(entry, socket)) {
        case AddressKind::Other:
            return BusProbe::CannotTell;
        case AddressKind::Unusable:
            continue;
        case AddressKind::Unix:
            if (const BusProbe answer = probeSocket(*socket, deadline); answer != BusProbe::Absent)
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
