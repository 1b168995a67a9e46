#pragma once
// Folders the program makes and writes in: opened by handle, made with mode 0700, and never made in a folder
// that belongs to another user (the program run as root with a user's HOME leaves that home alone).

#include <QByteArray>
#include <QString>

#include <utility>

// Why a system call failed, in the words of the C library.
QString systemReason(int error);

// A file descriptor that closes itself.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor();
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Why the program must not make or write anything in the open folder: it belongs to another user. Empty when it
// is this user's own.
QString anotherUsersFolder(int folder, const QByteArray &path);

enum class Making { None, Missing };

// Opens a folder by its path, following links as a path does, as a handle to make, look at and rename files in.
// With Making::Missing, each missing folder is made, with mode 0700 as the XDG rules ask, and only in a folder of
// this user's own. Without, a folder that is not there (or a file in its place) gives a closed handle with no
// problem. Otherwise problem says why it could not be opened.
Descriptor openFolder(const QString &folder, Making making, QString *problem);
