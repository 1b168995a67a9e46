#pragma once
// A client's connection to a local (Unix domain) stream socket whose blocking calls all end by one deadline: a
// server whose queue of connections waiting to be taken is full keeps a connect waiting, and a hung one never
// answers. Plain system calls, usable before the application is made.

#include <QByteArray>
#include <QDeadlineTimer>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>

// Where a local socket is: a path in the file system, or a name in Linux's abstract namespace (no file holds it, it
// lasts as long as its socket, and anyone may take a name first).
struct LocalAddress {
    sockaddr_un address{};
    socklen_t length = 0;

    // Nothing where the path or name is empty or too long for an address.
    static std::optional<LocalAddress> atPath(const QByteArray &path);
    static std::optional<LocalAddress> abstract(const QByteArray &name);

    const sockaddr *data() const { return reinterpret_cast<const sockaddr *>(&address); }
};

// Whether the process at the other end of a connected local socket runs as this process's user, as the kernel
// saw it when that end connected or listened.
bool peerIsThisUser(int fd);

class DeadlineSocket {
public:
    enum class Result {
        Done,
        TimedOut, // the deadline passed first, or had passed already
        Failed,   // refused, or another error, with errno set
    };

    explicit DeadlineSocket(const QDeadlineTimer &deadline);
    ~DeadlineSocket();
    DeadlineSocket(const DeadlineSocket &) = delete;
    DeadlineSocket &operator=(const DeadlineSocket &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    Result connect(const LocalAddress &to);
    Result send(const QByteArray &bytes);
    // Waits for the server to say something: Done at its first byte, or when it ends or breaks the connection.
    Result awaitAnswer();
    bool peerIsThisUser() const { return ::peerIsThisUser(m_fd); }

private:
    // Lets the next blocking call wait until the deadline at the most; false once it has passed, as a time-out of
    // zero would wait for ever.
    bool boundBy(int option) const;

    const QDeadlineTimer m_deadline;
    int m_fd = -1;
};
