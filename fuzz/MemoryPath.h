#pragma once
// The bytes of a fuzz input as a file that has a path, without touching the disk: a memfd reached through
// /proc/self/fd. The readers under test then open it exactly as they open a real file.

#include <QByteArray>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

class MemoryPath {
public:
    explicit MemoryPath(const QByteArray &bytes) : m_fd(memfd_create("fuzz-input", MFD_CLOEXEC))
    {
        if (m_fd < 0 || ::write(m_fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
            std::abort(); // the harness itself failed, not the code under test
    }
    ~MemoryPath() { ::close(m_fd); }
    MemoryPath(const MemoryPath &) = delete;
    MemoryPath &operator=(const MemoryPath &) = delete;

    QByteArray path() const { return "/proc/self/fd/" + QByteArray::number(m_fd); }

private:
    int m_fd;
};
